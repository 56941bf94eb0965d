#include "tests/support/refused_calls.h"

#include <errno.h>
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
  }
  return {};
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
