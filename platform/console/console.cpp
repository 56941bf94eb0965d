#include "platform/console/console.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include "platform/console/interrupt.h"

namespace {

int gTerminal = -2;  // -2 not yet tried, -1 none, else the /dev/tty descriptor
struct termios gSaved;
volatile int gRaw = 0;
bool gKeepRaw = false;
bool gAfterCarriageReturn = false;  // standard input: "\r\n" is one line end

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

// Non-canonical mode without echo; signals (Ctrl+C) stay enabled.
void EnterRaw(int fd) {
  if (gRaw || tcgetattr(fd, &gSaved) != 0) return;
  GuardTerminalOnInterrupt();
  struct termios raw = gSaved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  gRaw = 1;
  tcsetattr(fd, TCSANOW, &raw);
}

// One byte from the terminal, read without echo.
int ReadTerminalKey(int fd) {
  EnterRaw(fd);
  const int c = ReadByte(fd);
  if (!gKeepRaw) LeaveRaw();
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
  if (fd >= 0) return ReadTerminalKey(fd);
  gAfterCarriageReturn = false;
  for (;;) {
    const int c = ReadByte(STDIN_FILENO);
    if (c != '\n' && c != '\r') return c;
  }
}

int ReadLineKey() {
  const int fd = Terminal();
  if (fd >= 0) {
    const int c = ReadTerminalKey(fd);
    return c == '\n' ? '\r' : c;
  }
  int c = ReadByte(STDIN_FILENO);
  if (c == '\n' && gAfterCarriageReturn) c = ReadByte(STDIN_FILENO);
  gAfterCarriageReturn = c == '\r';
  return c == '\n' ? '\r' : c;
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

void ConsoleRestoreTerminal() {
  if (gRaw && gTerminal >= 0) tcsetattr(gTerminal, TCSANOW, &gSaved);
}
