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

// While waiting is on, a read of the terminal returns after a moment even
// without a byte.
void SetSequenceWait(int fd, bool waiting) {
  gRawSettings.c_cc[VMIN] = waiting ? 0 : 1;
  gRawSettings.c_cc[VTIME] = waiting ? kSequenceWaitTenths : 0;
  tcsetattr(fd, TCSANOW, &gRawSettings);
}

// One key from fd: a whole escape sequence ("[" parameters and a final byte,
// "O" and one byte, or one byte for Alt with a key) is kSequence. On the
// terminal an escape with nothing following at once is the Escape key alone.
int ReadOneKey(int fd, bool terminal) {
  const int c = ReadByte(fd);
  if (c != kEscape) return c;
  if (terminal) SetSequenceWait(fd, true);
  const int first = ReadByte(fd);
  if (terminal) SetSequenceWait(fd, false);
  if (first < 0) return c;
  if (first == '[') {
    for (int b = ReadByte(fd); b >= 0 && !(b >= 0x40 && b <= 0x7E); b = ReadByte(fd)) {
    }
  } else if (first == 'O') {
    ReadByte(fd);
  }
  return kSequence;
}

// One key from the terminal, read without echo.
int ReadTerminalKey(int fd) {
  EnterRaw(fd);
  const int c = ReadOneKey(fd, true);
  if (!gKeepRaw) LeaveRaw();
  return c;
}

int ReadInputKey() { return ReadOneKey(STDIN_FILENO, false); }

// The next key that is no escape sequence: a one-key answer, or with line a
// key of a typed line (a line end as '\r').
int NextKey(bool line) {
  const int fd = Terminal();
  for (;;) {
    int c;
    if (fd >= 0) {
      c = ReadTerminalKey(fd);
    } else if (!line) {
      gAfterCarriageReturn = false;
      c = ReadInputKey();
      if (c == '\n' || c == '\r') continue;
    } else {
      c = ReadInputKey();
      if (c == '\n' && gAfterCarriageReturn) c = ReadInputKey();
      gAfterCarriageReturn = c == '\r';
    }
    if (c != kSequence) return line && c == '\n' ? '\r' : c;
  }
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

int ReadKey() { return NextKey(false); }

int ReadLineKey() { return NextKey(true); }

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
