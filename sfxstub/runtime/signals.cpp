// Signal actions and masks on the kernel's own calls, which know 64 signals
// and take a return trampoline from the caller.
#include <errno.h>
#include <signal.h>
#include <string.h>

#include "sfxstub/runtime/system_call.h"

namespace {

constexpr long kKernelMaskBytes = 8;
constexpr unsigned long kRestorer = 0x04000000;  // SA_RESTORER

struct KernelAction {
  void (*handler)(int);
  unsigned long flags;
  void (*restorer)();
  unsigned long mask;
};

unsigned long& MaskWord(sigset_t* set) { return *reinterpret_cast<unsigned long*>(set); }
unsigned long MaskWord(const sigset_t* set) { return *reinterpret_cast<const unsigned long*>(set); }

}  // namespace

// A handler returns here; rt_sigreturn puts the interrupted state back.
extern "C" [[gnu::naked]] void StubSignalReturn() {
  asm("mov $15, %eax\n\t"
      "syscall");
}

extern "C" int sigaction(int number, const struct sigaction* action,
                         struct sigaction* old) __THROW {
  KernelAction next{}, previous{};
  if (action) {
    next.handler = action->sa_handler;
    next.flags = static_cast<unsigned long>(action->sa_flags) | kRestorer;
    next.restorer = StubSignalReturn;
    next.mask = MaskWord(&action->sa_mask);
  }
  if (SystemCall(SYS_rt_sigaction, number, action ? Arg(&next) : 0, Arg(&previous),
                 kKernelMaskBytes) != 0)
    return -1;
  if (old) {
    memset(old, 0, sizeof *old);
    old->sa_handler = previous.handler;
    old->sa_flags = static_cast<int>(previous.flags);
    MaskWord(&old->sa_mask) = previous.mask;
  }
  return 0;
}

// The BSD form, as the C library has it: the handler stays, calls restart.
extern "C" __sighandler_t signal(int number, __sighandler_t handler) __THROW {
  struct sigaction action, old;
  memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  return sigaction(number, &action, &old) == 0 ? old.sa_handler : SIG_ERR;
}

extern "C" int sigprocmask(int how, const sigset_t* set, sigset_t* old) __THROW {
  if (old) memset(old, 0, sizeof *old);
  return static_cast<int>(
      SystemCall(SYS_rt_sigprocmask, how, Arg(set), Arg(old), kKernelMaskBytes));
}

extern "C" int pthread_sigmask(int how, const sigset_t* set, sigset_t* old) __THROW {
  return sigprocmask(how, set, old) == 0 ? 0 : errno;
}

extern "C" int raise(int number) __THROW {
  return static_cast<int>(
      SystemCall(SYS_tgkill, RawSystemCall(SYS_getpid), RawSystemCall(SYS_gettid), number));
}

extern "C" int sigemptyset(sigset_t* set) __THROW {
  memset(set, 0, sizeof *set);
  return 0;
}

extern "C" int sigfillset(sigset_t* set) __THROW {
  memset(set, 0xff, sizeof *set);
  return 0;
}

extern "C" int sigaddset(sigset_t* set, int number) __THROW {
  MaskWord(set) |= 1ul << (number - 1);
  return 0;
}
