/*
 * Holds two booleans for the whole program, both false at start and changed only through the
 * setters here.
 */
#include "kvx32/base/operation_flags.h"

namespace {
bool cancelRequested = false;
bool errorsOccurred = false;
}  // namespace

void SetCancelRequested(bool requested) { cancelRequested = requested; }
bool CancelRequested() { return cancelRequested; }

void SetErrorsOccurred(bool occurred) { errorsOccurred = occurred; }
bool ErrorsOccurred() { return errorsOccurred; }
