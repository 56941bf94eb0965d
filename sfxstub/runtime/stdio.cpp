// Standard output and standard error as the C library keeps them: output
// line-buffered on a terminal and fully buffered elsewhere, errors written
// at the end of every call.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

#include "sfxstub/runtime/format.h"

enum Buffering { kUndecided, kUnbuffered, kLineBuffered, kFullyBuffered };

struct Stream {
  int fd;
  Buffering buffering;
  bool sawNewline;
  size_t used;
  char* data;
};

namespace {

constexpr size_t kBufferSize = BUFSIZ;
char gOutData[kBufferSize];
char gErrorData[kBufferSize];
Stream gOut{1, kUndecided, false, 0, gOutData};
Stream gError{2, kUnbuffered, false, 0, gErrorData};

Stream* Of(FILE* file) { return reinterpret_cast<Stream*>(file); }

bool Flush(Stream* stream) {
  const char* at = stream->data;
  size_t left = stream->used;
  stream->used = 0;
  stream->sawNewline = false;
  while (left > 0) {
    const ssize_t put = write(stream->fd, at, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += put;
    left -= static_cast<size_t>(put);
  }
  return true;
}

// Ends one call's output as the stream's buffering has it.
int Finish(Stream* stream, int result) {
  const bool flush = stream->buffering == kUnbuffered ||
                     (stream->buffering == kLineBuffered && stream->sawNewline);
  if (flush && !Flush(stream)) return EOF;
  return result;
}

}  // namespace

extern "C" {
FILE* stdout = reinterpret_cast<FILE*>(&gOut);
FILE* stderr = reinterpret_cast<FILE*>(&gError);
}

void StreamPut(Stream* stream, const char* text, size_t count) {
  if (stream->buffering == kUndecided) {
    stream->buffering = isatty(stream->fd) ? kLineBuffered : kFullyBuffered;
  }
  for (size_t i = 0; i < count; ++i) {
    if (stream->used == kBufferSize) Flush(stream);
    stream->data[stream->used++] = text[i];
    if (text[i] == '\n') stream->sawNewline = true;
  }
}

extern "C" {

int isatty(int fd) __THROW {
  struct termios settings;
  return tcgetattr(fd, &settings) == 0;
}

int fflush(FILE* file) {
  if (file) return Flush(Of(file)) ? 0 : EOF;
  const bool out = Flush(&gOut);
  return Flush(&gError) && out ? 0 : EOF;
}

int fputs(const char* text, FILE* file) {
  StreamPut(Of(file), text, __builtin_strlen(text));
  return Finish(Of(file), 1);
}

int puts(const char* text) {
  StreamPut(&gOut, text, __builtin_strlen(text));
  StreamPut(&gOut, "\n", 1);
  return Finish(&gOut, 1);
}

int fputc(int c, FILE* file) {
  const char byte = static_cast<char>(c);
  StreamPut(Of(file), &byte, 1);
  return Finish(Of(file), static_cast<unsigned char>(c));
}

int putchar(int c) { return fputc(c, stdout); }

int vfprintf(FILE* file, const char* format, va_list arguments) {
  FormatOutput out;
  out.stream = Of(file);
  FormatText(out, format, arguments);
  return Finish(Of(file), static_cast<int>(out.length));
}

int fprintf(FILE* file, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = vfprintf(file, format, arguments);
  va_end(arguments);
  return result;
}

int printf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = vfprintf(stdout, format, arguments);
  va_end(arguments);
  return result;
}

int vsnprintf(char* buffer, size_t capacity, const char* format, va_list arguments) __THROWNL {
  FormatOutput out;
  out.buffer = buffer;
  out.capacity = capacity;
  FormatText(out, format, arguments);
  return static_cast<int>(out.length);
}

int snprintf(char* buffer, size_t capacity, const char* format, ...) __THROWNL {
  va_list arguments;
  va_start(arguments, format);
  const int result = vsnprintf(buffer, capacity, format, arguments);
  va_end(arguments);
  return result;
}

}  // extern "C"
