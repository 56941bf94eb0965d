// Preloaded into a program under test beside read_fault.c: with
// KRYVOX_REFUSE_UNNAMED=1, opening a file without a name (O_TMPFILE) fails
// with EOPNOTSUPP, as on a file system that cannot, so that the program's
// named temporaries are used instead.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/types.h>

// The O_TMPFILE bits without O_DIRECTORY, which other opens use as well.
#define UNNAMED_FLAG (O_TMPFILE & ~O_DIRECTORY)

static int Refused(int flags) {
  const char* refuse = getenv("KRYVOX_REFUSE_UNNAMED");
  return refuse != NULL && refuse[0] == '1' && (flags & UNNAMED_FLAG) == UNNAMED_FLAG;
}

typedef int (*OpenCall)(const char*, int, ...);
typedef int (*OpenatCall)(int, const char*, int, ...);

// The mode argument, present when the flags create a file.
#define MODE_OF(flags, mode)                  \
  do {                                        \
    if ((flags) & (O_CREAT | UNNAMED_FLAG)) { \
      va_list args;                           \
      va_start(args, flags);                  \
      mode = va_arg(args, mode_t);            \
      va_end(args);                           \
    }                                         \
  } while (0)

#define OPEN_CALL(name)                                         \
  int name(const char* path, int flags, ...) {                  \
    mode_t mode = 0;                                            \
    MODE_OF(flags, mode);                                       \
    if (Refused(flags)) {                                       \
      errno = EOPNOTSUPP;                                       \
      return -1;                                                \
    }                                                           \
    static OpenCall real;                                       \
    if (real == NULL) real = (OpenCall)dlsym(RTLD_NEXT, #name); \
    return real(path, flags, mode);                             \
  }

#define OPENAT_CALL(name)                                         \
  int name(int directory, const char* path, int flags, ...) {     \
    mode_t mode = 0;                                              \
    MODE_OF(flags, mode);                                         \
    if (Refused(flags)) {                                         \
      errno = EOPNOTSUPP;                                         \
      return -1;                                                  \
    }                                                             \
    static OpenatCall real;                                       \
    if (real == NULL) real = (OpenatCall)dlsym(RTLD_NEXT, #name); \
    return real(directory, path, flags, mode);                    \
  }

OPEN_CALL(open)
OPEN_CALL(open64)
OPENAT_CALL(openat)
OPENAT_CALL(openat64)
