#include "tests/support/refused_calls.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "no system-call filter for this architecture"
#endif

// The system calls behind each service; some exist on x86-64 only.
std::vector<long> SystemCalls(RefusedCall call) {
  switch (call) {
    case RefusedCall::kRemoveFile:
      return {
#ifdef SYS_unlink
          SYS_unlink, SYS_rmdir,
#endif
          SYS_unlinkat};
    case RefusedCall::kSetFileTime:
      return {
#ifdef SYS_utime
          SYS_utime, SYS_utimes, SYS_futimesat,
#endif
          SYS_utimensat};
    case RefusedCall::kUnnamedFiles:
      return {};
  }
  return {};
}

// The O_TMPFILE bits without O_DIRECTORY, which other opens use as well.
constexpr unsigned kUnnamedFlag = O_TMPFILE & ~O_DIRECTORY;

// Refuses the open calls whose flags (argument flagsArgument) ask for an
// unnamed file; the accumulator holds the call's number again afterwards.
void RefuseUnnamedOpen(std::vector<sock_filter>& program, long number, int flagsArgument) {
  const std::vector<sock_filter> block = {
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 4),
      // The flags are an int: the low half of the argument (little-endian).
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
               static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * flagsArgument)),
      BPF_STMT(BPF_ALU | BPF_AND | BPF_K, kUnnamedFlag),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kUnnamedFlag, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  program.insert(program.end(), block.begin(), block.end());
}

}  // namespace

bool RefuseCalls(const std::vector<RefusedCall>& calls) {
  std::vector<sock_filter> program = {
      // Calls of another architecture's numbering are let through untouched.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const RefusedCall call : calls) {
    if (call == RefusedCall::kUnnamedFiles) {
#ifdef SYS_open
      RefuseUnnamedOpen(program, SYS_open, 1);
#endif
      RefuseUnnamedOpen(program, SYS_openat, 2);
    }
    for (const long number : SystemCalls(call)) {
      program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1));
      program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM));
    }
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
