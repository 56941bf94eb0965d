#include "kvd/reader/messages.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {
MessageStyle gStyle;
}  // namespace

void SetMessageStyle(const MessageStyle& style) { gStyle = style; }

const MessageStyle& CurrentMessageStyle() { return gStyle; }

void Fatal(const char* format, ...) {
  char text[8192];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (gStyle.stub) {
    const size_t length = strlen(text);
    fputs(text, stdout);
    if (length == 0 || text[length - 1] != '\n') fputc('\n', stdout);
  } else {
    fflush(stdout);
    fprintf(stderr, "\n%s\n", text);
  }
  exit(1);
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

const char* DesFailedText(int variant) {
  switch (variant) {
    case 1:
      return "des1 failed\n";
    case 2:
      return "des2 failed\n";
    default:
      return "triciph failed\n";
  }
}
