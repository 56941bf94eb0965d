// Program start and end: the entry point the kernel jumps to, the
// constructors and destructors of static objects, exit and the environment.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "sfxstub/runtime/system_call.h"
#include "sfxstub/runtime/threads.h"

extern "C" {
char** environ;
void* __dso_handle;
}

// The program's main, under a name that C++ lets the entry point call.
int ProgramMain(int argc, char** argv) asm("main");

extern void (*__preinit_array_start[])(int, char**, char**);
extern void (*__preinit_array_end[])(int, char**, char**);
extern void (*__init_array_start[])(int, char**, char**);
extern void (*__init_array_end[])(int, char**, char**);

namespace {

struct ExitCall {
  void (*function)(void*);
  void* argument;
};
constexpr int kExitCalls = 32;
ExitCall gExitCalls[kExitCalls];
int gExitCallCount = 0;

void RunArray(void (**begin)(int, char**, char**), void (**end)(int, char**, char**), int argc,
              char** argv) {
  for (; begin != end; ++begin) (*begin)(argc, argv, environ);
}

}  // namespace

// The stack at entry holds argc, the arguments, a null, the environment and
// a null; the stack is aligned for the call below.
extern "C" [[noreturn]] void StubStart(long* stack) {
  const int argc = static_cast<int>(stack[0]);
  char** argv = reinterpret_cast<char**>(stack + 1);
  environ = argv + argc + 1;
  SetUpMainThread();
  RunArray(__preinit_array_start, __preinit_array_end, argc, argv);
  RunArray(__init_array_start, __init_array_end, argc, argv);
  exit(ProgramMain(argc, argv));
}

extern "C" [[gnu::naked, gnu::used]] void _start() {
  asm("xor %ebp, %ebp\n\t"
      "mov %rsp, %rdi\n\t"
      "and $-16, %rsp\n\t"
      "call StubStart\n\t"
      "hlt");
}

extern "C" int __cxa_atexit(void (*function)(void*), void* argument, void*) {
  if (gExitCallCount == kExitCalls) return -1;
  gExitCalls[gExitCallCount++] = {function, argument};
  return 0;
}

extern "C" void _exit(int status) {
  for (;;) RawSystemCall(SYS_exit_group, status);
}

extern "C" void exit(int status) __THROW {
  while (gExitCallCount > 0) {
    const ExitCall& call = gExitCalls[--gExitCallCount];
    call.function(call.argument);
  }
  fflush(nullptr);
  _exit(status);
}

extern "C" void abort() __THROW {
  RawSystemCall(SYS_kill, RawSystemCall(SYS_getpid), SIGABRT);
  _exit(127);
}

extern "C" [[noreturn]] void __cxa_pure_virtual() { abort(); }

extern "C" char* getenv(const char* name) __THROW {
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* n = name;
    const char* e = *entry;
    while (*n != '\0' && *n == *e) ++n, ++e;
    if (*n == '\0' && *e == '=') return const_cast<char*>(e + 1);
  }
  return nullptr;
}
