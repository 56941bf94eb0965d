// Terminal settings through the kernel's own record, which has fewer
// control characters than the C library's and no separate speeds.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <errno.h>

#include "sfxstub/runtime/system_call.h"

namespace {

// The C library's record, as its header lays it out.
struct LibraryTermios {
  tcflag_t iflag, oflag, cflag, lflag;
  cc_t line;
  cc_t cc[32];
  speed_t inputSpeed, outputSpeed;
};

constexpr int kCommands[] = {TCSETS, TCSETSW, TCSETSF};  // TCSANOW, TCSADRAIN, TCSAFLUSH

}  // namespace

extern "C" {

int tcgetattr(int fd, LibraryTermios* settings) {
  struct termios kernel;
  if (SystemCall(SYS_ioctl, fd, TCGETS, Arg(&kernel)) != 0) return -1;
  *settings = LibraryTermios{};
  settings->iflag = kernel.c_iflag;
  settings->oflag = kernel.c_oflag;
  settings->cflag = kernel.c_cflag;
  settings->lflag = kernel.c_lflag;
  settings->line = kernel.c_line;
  for (int i = 0; i < NCCS; ++i) settings->cc[i] = kernel.c_cc[i];
  settings->inputSpeed = settings->outputSpeed = kernel.c_cflag & CBAUD;
  return 0;
}

int tcsetattr(int fd, int when, const LibraryTermios* settings) {
  if (when < 0 || when > 2) {
    errno = EINVAL;
    return -1;
  }
  struct termios kernel;
  kernel.c_iflag = settings->iflag;
  kernel.c_oflag = settings->oflag;
  kernel.c_cflag = settings->cflag;
  kernel.c_lflag = settings->lflag;
  kernel.c_line = settings->line;
  for (int i = 0; i < NCCS; ++i) kernel.c_cc[i] = settings->cc[i];
  return static_cast<int>(SystemCall(SYS_ioctl, fd, kCommands[when], Arg(&kernel)));
}

int tcflush(int fd, int queue) {
  return static_cast<int>(SystemCall(SYS_ioctl, fd, TCFLSH, queue));
}

}  // extern "C"
