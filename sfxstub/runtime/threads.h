// Threads of the stub's small C library. Each thread's %fs points at its
// ThreadBlock, which holds its errno.
#pragma once

struct ThreadBlock {
  ThreadBlock* self;  // %fs:0, as the x86-64 ABI has it
  int errorNumber;
  int tid;  // cleared by the kernel when the thread ends
  void* (*start)(void*);
  void* argument;
  void* result;
  ThreadBlock* nextFree;  // a finished thread's stack, kept for the next
};

// Gives the first thread its block; before anything may set errno.
void SetUpMainThread();
