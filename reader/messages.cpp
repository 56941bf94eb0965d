#include "reader/messages.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/transform_progress.h"
#include "platform/console/console.h"

namespace {

MessageStyle gStyle;

// The text of the failure under way.
char gFailureText[8192];

}  // namespace

void SetMessageStyle(const MessageStyle& style) { gStyle = style; }

const MessageStyle& CurrentMessageStyle() { return gStyle; }

Status Status::FailedV(const char* format, va_list args) {
  vsnprintf(gFailureText, sizeof gFailureText, format, args);
  Status status;
  status.failed_ = true;
  return status;
}

Status Status::Failed(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Status status = FailedV(format, args);
  va_end(args);
  return status;
}

Status Status::FailedUnframed(const char* text) {
  Status status = Failed("%s", text);
  status.framed_ = false;
  return status;
}

const char* Status::message() const { return failed_ ? gFailureText : ""; }

void EndRun(const Status& failure) {
  const char* text = failure.message();
  if (gStyle.stub) {
    const size_t length = strlen(text);
    fputs(text, stdout);
    if (length == 0 || text[length - 1] != '\n') fputc('\n', stdout);
  } else {
    fflush(stdout);
    fprintf(stderr, failure.framed() ? "\n%s\n" : "%s", text);
  }
  EndProgram(1);
}

void Fatal(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Status failure = Status::FailedV(format, args);
  va_end(args);
  EndRun(failure);
}

void ErrorMessage(const char* format, ...) {
  FILE* stream = gStyle.stub ? stdout : stderr;
  if (!gStyle.stub) fflush(stdout);
  va_list args;
  va_start(args, format);
  vfprintf(stream, format, args);
  va_end(args);
}

const char* CantWriteText() { return gStyle.stub ? "Can't write " : "Can't write"; }

const char* DesFailedText(DesVariant variant) {
  switch (variant) {
    case DesVariant::kSingle:
      return "des1 failed\n";
    case DesVariant::kDouble:
      return "des2 failed\n";
    default:
      return "triciph failed\n";
  }
}

Status DesFailure(DesVariant variant, int result, int error) {
  if (result == kTransformNoMemory) ErrorMessage("Can't malloc ...\n");
  // After a failed read or write, "%m" adds the C library's explanation of
  // errno (a GNU extension that the pedantic format check refuses; strerror
  // would cost the stub an import).
  errno = result == kTransformIoError ? error : 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
  return Status::Failed(errno != 0 ? "%s%m" : "%s", DesFailedText(variant));
#pragma GCC diagnostic pop
}

Status TransformFailure(CipherMethod method, int result, int error) {
  const auto variant = MethodDesVariant(method);
  if (!variant) return Status::Failed("%s", CantWriteText());
  return DesFailure(*variant, result, error);
}
