// pthread threads, mutexes, conditions and once-flags on clone and futex;
// the guards of function-local statics; errno per thread.
#include "sfxstub/runtime/threads.h"

#include <errno.h>
#include <limits.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include "sfxstub/runtime/system_call.h"

namespace {

constexpr unsigned long kStackSize = 8ul << 20;
constexpr int kArchSetFs = 0x1002;

ThreadBlock gMainThread;

// Waits while *word holds expected, and wakes up to count waiters on word.
// The kernel's wake at a thread's end is not a private one: waits for it
// must not be private either.
void FutexWait(int* word, int expected, bool shared = false) {
  RawSystemCall(SYS_futex, Arg(word), shared ? FUTEX_WAIT : FUTEX_WAIT_PRIVATE, expected, 0);
}

void FutexWake(int* word, int count) {
  RawSystemCall(SYS_futex, Arg(word), FUTEX_WAKE_PRIVATE, count);
}

// Stacks of joined threads: the next thread takes one instead of a fresh
// mapping, which saves the mapping and the faults of its first pages.
ThreadBlock* gFreeStacks = nullptr;
int gFreeStacksLock = 0;

void Lock(int* word);
void Unlock(int* word);

ThreadBlock* TakeStack() {
  Lock(&gFreeStacksLock);
  ThreadBlock* block = gFreeStacks;
  if (block) gFreeStacks = block->nextFree;
  Unlock(&gFreeStacksLock);
  if (block) return block;
  const long mapping = SystemCall(SYS_mmap, 0, kStackSize, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapping == -1) return nullptr;
  // The block sits at the top of its stack.
  return reinterpret_cast<ThreadBlock*>(mapping + kStackSize) - 1;
}

void KeepStack(ThreadBlock* block) {
  Lock(&gFreeStacksLock);
  block->nextFree = gFreeStacks;
  gFreeStacks = block;
  Unlock(&gFreeStacksLock);
}

// A three-state lock: 0 free, 1 held, 2 held with waiters.
void Lock(int* word) {
  int state = 0;
  if (__atomic_compare_exchange_n(word, &state, 1, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED))
    return;
  if (state != 2) state = __atomic_exchange_n(word, 2, __ATOMIC_ACQUIRE);
  while (state != 0) {
    FutexWait(word, 2);
    state = __atomic_exchange_n(word, 2, __ATOMIC_ACQUIRE);
  }
}

void Unlock(int* word) {
  if (__atomic_exchange_n(word, 0, __ATOMIC_RELEASE) == 2) FutexWake(word, 1);
}

int* Word(void* object) { return static_cast<int*>(object); }

// The new thread starts on its own stack with the block's address in rdi.
[[noreturn]] void ThreadMain(ThreadBlock* block) {
  block->result = block->start(block->argument);
  for (;;) RawSystemCall(SYS_exit, 0);
}

}  // namespace

void SetUpMainThread() {
  gMainThread.self = &gMainThread;
  RawSystemCall(SYS_arch_prctl, kArchSetFs, Arg(&gMainThread));
}

extern "C" int* __errno_location() __THROW {
  ThreadBlock* block;
  asm("mov %%fs:0, %0" : "=r"(block));
  return &block->errorNumber;
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t*, void* (*start)(void*),
                              void* argument) __THROWNL {
  ThreadBlock* block = TakeStack();
  if (!block) return EAGAIN;
  *block = ThreadBlock{};
  block->self = block;
  block->start = start;
  block->argument = argument;
  // The child's stack: the block's address and ThreadMain, taken off by the
  // code after the system call, leave it aligned for the call.
  void** top = reinterpret_cast<void**>(reinterpret_cast<unsigned long>(block) & ~15ul) - 2;
  top[0] = block;
  top[1] = reinterpret_cast<void*>(&ThreadMain);
  const long flags = CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SIGHAND | CLONE_THREAD |
                     CLONE_SYSVSEM | CLONE_SETTLS | CLONE_PARENT_SETTID | CLONE_CHILD_CLEARTID;
  register long childTid asm("r10") = Arg(&block->tid);
  register long tls asm("r8") = Arg(block);
  long result;
  asm volatile(
      "syscall\n\t"
      "test %%rax, %%rax\n\t"
      "jnz 1f\n\t"
      "xor %%ebp, %%ebp\n\t"
      "pop %%rdi\n\t"
      "pop %%rax\n\t"
      "call *%%rax\n\t"
      "hlt\n"
      "1:"
      : "=a"(result)
      : "a"(SYS_clone), "D"(flags), "S"(top), "d"(&block->tid), "r"(childTid), "r"(tls)
      : "rcx", "r11", "memory");
  if (result < 0) {
    KeepStack(block);
    return static_cast<int>(-result);
  }
  *thread = reinterpret_cast<pthread_t>(block);
  return 0;
}

extern "C" int pthread_join(pthread_t thread, void** result) {
  ThreadBlock* block = reinterpret_cast<ThreadBlock*>(thread);
  for (int tid; (tid = __atomic_load_n(&block->tid, __ATOMIC_ACQUIRE)) != 0;) {
    FutexWait(&block->tid, tid, true);
  }
  if (result) *result = block->result;
  KeepStack(block);
  return 0;
}

extern "C" int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) __THROW {
  *Word(mutex) = 0;
  return 0;
}

extern "C" int pthread_mutex_destroy(pthread_mutex_t*) __THROW { return 0; }

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) __THROWNL {
  Lock(Word(mutex));
  return 0;
}

extern "C" int pthread_mutex_unlock(pthread_mutex_t* mutex) __THROWNL {
  Unlock(Word(mutex));
  return 0;
}

// A condition is a sequence number that every signal advances; a waiter
// sleeps while it stands where it was before the mutex was let go. Waiters
// check their own condition again, as with any condition variable.
extern "C" int pthread_cond_init(pthread_cond_t* cond, const pthread_condattr_t*) __THROW {
  *Word(cond) = 0;
  return 0;
}

extern "C" int pthread_cond_destroy(pthread_cond_t*) __THROW { return 0; }

extern "C" int pthread_cond_wait(pthread_cond_t* cond, pthread_mutex_t* mutex) {
  const int sequence = __atomic_load_n(Word(cond), __ATOMIC_ACQUIRE);
  Unlock(Word(mutex));
  FutexWait(Word(cond), sequence);
  Lock(Word(mutex));
  return 0;
}

extern "C" int pthread_cond_signal(pthread_cond_t* cond) __THROWNL {
  __atomic_add_fetch(Word(cond), 1, __ATOMIC_RELEASE);
  FutexWake(Word(cond), 1);
  return 0;
}

extern "C" int pthread_cond_broadcast(pthread_cond_t* cond) __THROWNL {
  __atomic_add_fetch(Word(cond), 1, __ATOMIC_RELEASE);
  FutexWake(Word(cond), INT_MAX);
  return 0;
}

// Once-flags and static guards: 0 not yet, 1 running, 2 done; a thread
// that finds one running sleeps until it is done.
namespace {

bool BeginOnce(int* state) {
  for (;;) {
    int seen = 0;
    if (__atomic_compare_exchange_n(state, &seen, 1, false, __ATOMIC_ACQUIRE, __ATOMIC_ACQUIRE))
      return true;
    if (seen == 2) return false;
    FutexWait(state, 1);
  }
}

void EndOnce(int* state) {
  __atomic_store_n(state, 2, __ATOMIC_RELEASE);
  FutexWake(state, INT_MAX);
}

}  // namespace

extern "C" int pthread_once(pthread_once_t* once, void (*routine)()) {
  if (__atomic_load_n(once, __ATOMIC_ACQUIRE) == 2) return 0;
  if (BeginOnce(once)) {
    routine();
    EndOnce(once);
  }
  return 0;
}

// The compiler's guard is 64 bits whose first byte it reads itself.
extern "C" int __cxa_guard_acquire(long long* guard) {
  if (__atomic_load_n(reinterpret_cast<char*>(guard), __ATOMIC_ACQUIRE)) return 0;
  return BeginOnce(Word(guard) + 1) ? 1 : 0;
}

extern "C" void __cxa_guard_release(long long* guard) {
  __atomic_store_n(reinterpret_cast<char*>(guard), 1, __ATOMIC_RELEASE);
  EndOnce(Word(guard) + 1);
}

extern "C" int sched_getaffinity(pid_t pid, size_t size, cpu_set_t* set) __THROW {
  const long written = SystemCall(SYS_sched_getaffinity, pid, static_cast<long>(size), Arg(set));
  if (written < 0) return -1;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(set);
  for (size_t i = static_cast<size_t>(written); i < size; ++i) bytes[i] = 0;
  return 0;
}

extern "C" int __sched_cpucount(size_t size, const cpu_set_t* set) __THROW {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(set);
  int count = 0;
  for (size_t i = 0; i < size; ++i) count += __builtin_popcount(bytes[i]);
  return count;
}
