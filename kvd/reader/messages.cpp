#include "kvd/reader/messages.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/transform_progress.h"

namespace {

MessageStyle gStyle;

// The message of a failure whose text could not be stored.
char gOutOfMemory[] = "Can't malloc ...";

}  // namespace

void SetMessageStyle(const MessageStyle& style) { gStyle = style; }

const MessageStyle& CurrentMessageStyle() { return gStyle; }

Status::~Status() {
  if (owned_) free(text_);
}

Status::Status(Status&& other) noexcept
    : text_(other.text_), owned_(other.owned_), framed_(other.framed_) {
  other.text_ = nullptr;
  other.owned_ = false;
}

Status& Status::operator=(Status&& other) noexcept {
  if (this != &other) {
    if (owned_) free(text_);
    text_ = other.text_;
    owned_ = other.owned_;
    framed_ = other.framed_;
    other.text_ = nullptr;
    other.owned_ = false;
  }
  return *this;
}

Status Status::Failed(const char* format, ...) {
  Status status;
  va_list args;
  va_start(args, format);
  char* text = nullptr;
  if (vasprintf(&text, format, args) < 0) text = nullptr;
  va_end(args);
  status.framed_ = true;
  if (text == nullptr) {
    status.text_ = gOutOfMemory;
  } else {
    status.text_ = text;
    status.owned_ = true;
  }
  return status;
}

Status Status::FailedUnframed(const char* text) {
  Status status = Failed("%s", text);
  status.framed_ = false;
  return status;
}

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
  exit(1);
}

void Fatal(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* text = nullptr;
  if (vasprintf(&text, format, args) < 0) text = nullptr;
  va_end(args);
  const Status failure = Status::Failed("%s", text != nullptr ? text : gOutOfMemory);
  free(text);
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
  if (result != kTransformIoError || error == 0)
    return Status::Failed("%s", DesFailedText(variant));
  return Status::Failed("%s%s", DesFailedText(variant), strerror(error));
}
