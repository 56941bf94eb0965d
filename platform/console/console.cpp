#include "platform/console/console.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include "platform/console/interrupt.h"

namespace {

int gTerminal = -2;  // -2 not yet tried, -1 none, else the /dev/tty descriptor
struct termios gSaved;
struct termios gRawSettings;
volatile int gRaw = 0;
bool gKeepRaw = false;
bool gAfterCarriageReturn = false;  // standard input: "\r\n" is one line end
bool gReadTerminal = false;

constexpr int kEscape = 0x1B;
// How long the bytes after an escape may take to arrive before the escape
// counts as the Escape key alone, in tenths of a second.
constexpr int kSequenceWaitTenths = 1;

// Returned by the byte readers for a whole escape sequence.
constexpr int kSequence = -2;

int Terminal() {
  if (gTerminal == -2) gTerminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  return gTerminal;
}

// Reads one byte, retrying on interruption. -1 at end of input or on error.
int ReadByte(int fd) {
  unsigned char c;
  for (;;) {
    const ssize_t n = read(fd, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

// The rest of an escape sequence after its first byte: "[" parameters and
// a final byte (CSI), "O" and one byte (SS3), or one byte (Alt with a key).
void SkipSequenceRest(int first, int (*next)()) {
  if (first == '[') {
    for (int c = next(); c >= 0 && !(c >= 0x40 && c <= 0x7E); c = next()) {
    }
  } else if (first == 'O') {
    next();
  }
}

int NextTerminalByte() { return ReadByte(gTerminal); }

void LeaveRaw() {
  if (gRaw) tcsetattr(gTerminal, TCSANOW, &gSaved);
  gRaw = 0;
}

// Non-canonical mode without echo; signals (Ctrl+C, Ctrl+Z) stay enabled.
void EnterRaw(int fd) {
  gReadTerminal = true;
  if (gRaw || tcgetattr(fd, &gSaved) != 0) return;
  GuardTerminalOnInterrupt();
  gRawSettings = gSaved;
  gRawSettings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  gRawSettings.c_cc[VMIN] = 1;
  gRawSettings.c_cc[VTIME] = 0;
  gRaw = 1;
  tcsetattr(fd, TCSANOW, &gRawSettings);
}

// One key from the terminal, read without echo; a whole escape sequence is
// kSequence, the Escape key alone (nothing following at once) stays 0x1B.
int ReadTerminalKey(int fd) {
  EnterRaw(fd);
  int c = ReadByte(fd);
  if (c == kEscape) {
    // The next byte within a moment, or the Escape key alone.
    struct termios wait = gRawSettings;
    wait.c_cc[VMIN] = 0;
    wait.c_cc[VTIME] = kSequenceWaitTenths;
    tcsetattr(fd, TCSANOW, &wait);
    const int first = ReadByte(fd);
    tcsetattr(fd, TCSANOW, &gRawSettings);
    if (first >= 0) {
      SkipSequenceRest(first, NextTerminalByte);
      c = kSequence;
    }
  }
  if (!gKeepRaw) LeaveRaw();
  return c;
}

int NextInputByte() { return ReadByte(STDIN_FILENO); }

// One byte of standard input, an escape sequence as kSequence.
int ReadInputKey() {
  int c = NextInputByte();
  if (c == kEscape) {
    const int first = NextInputByte();
    if (first < 0) return c;
    SkipSequenceRest(first, NextInputByte);
    c = kSequence;
  }
  return c;
}

void WriteAll(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, text, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}

}  // namespace

bool ConsoleHasTerminal() { return Terminal() >= 0; }

int ReadKey() {
  const int fd = Terminal();
  for (;;) {
    int c;
    if (fd >= 0) {
      c = ReadTerminalKey(fd);
    } else {
      gAfterCarriageReturn = false;
      c = ReadInputKey();
      if (c == '\n' || c == '\r') continue;
    }
    if (c != kSequence) return c;
  }
}

int ReadLineKey() {
  const int fd = Terminal();
  for (;;) {
    int c;
    if (fd >= 0) {
      c = ReadTerminalKey(fd);
    } else {
      c = ReadInputKey();
      if (c == '\n' && gAfterCarriageReturn) c = ReadInputKey();
      gAfterCarriageReturn = c == '\r';
    }
    if (c != kSequence) return c == '\n' ? '\r' : c;
  }
}

void ScreenWrite(const char* text) {
  const int fd = Terminal();
  WriteAll(fd >= 0 ? fd : STDERR_FILENO, text, strlen(text));
}

void ScreenWriteChar(char c) {
  const int fd = Terminal();
  WriteAll(fd >= 0 ? fd : STDERR_FILENO, &c, 1);
}

void ConsoleKeepRaw(bool keep) {
  gKeepRaw = keep;
  if (!keep) {
    LeaveRaw();
  } else if (Terminal() >= 0) {
    EnterRaw(gTerminal);
  }
}

void EndProgram(int status) {
  // Input typed ahead is discarded, so that it never reaches the shell.
  if (gReadTerminal && gTerminal >= 0) tcflush(gTerminal, TCIFLUSH);
  exit(status);
}

void ConsoleRestoreTerminal() {
  if (gRaw && gTerminal >= 0) tcsetattr(gTerminal, TCSANOW, &gSaved);
}

void ConsoleResumeRaw() {
  if (gRaw && gTerminal >= 0) tcsetattr(gTerminal, TCSANOW, &gRawSettings);
}
