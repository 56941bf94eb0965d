/*
 * Sorts the errno value of a failed call into one of four DOS numbers, with 31 for whatever is not
 * listed.
 */
#include "install/engine/dos_errors.h"

#include <cerrno>

int DosErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return kDosPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
      return kDosAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return kDosWriteFault;
    default:
      return kDosGeneralFailure;
  }
}
