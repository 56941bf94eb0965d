#include "core/block_workers.h"

#include <sched.h>
#include <signal.h>

namespace {

int gTransformThreads = 0;

// The processors this process may run on.
int UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? count : 1;
}

}  // namespace

int CreateQuietThread(pthread_t* thread, void* (*start)(void*), void* arg) {
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  const int result = pthread_create(thread, nullptr, start, arg);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return result;
}

void SetTransformThreads(int threads) { gTransformThreads = threads < 0 ? 0 : threads; }

int TransformThreads() {
  const int threads = gTransformThreads > 0 ? gTransformThreads : UsableProcessors();
  return threads < 64 ? threads : 64;
}

BlockWorkers::BlockWorkers(int threads) {
  wanted_ = threads > 0 ? threads : TransformThreads();
  if (wanted_ > 64) wanted_ = 64;
}

// How many shares of how many units a job is cut into: at most one per
// thread, each at least minShare units and a whole number of grains.
void BlockWorkers::PlanShares(std::size_t count, std::size_t grain, std::size_t minShare,
                              int threads) {
  if (grain == 0) grain = 1;
  std::size_t shares = minShare > 0 ? count / minShare : count;
  if (shares > static_cast<std::size_t>(threads)) shares = static_cast<std::size_t>(threads);
  if (shares < 1) shares = 1;
  std::size_t units = (count + shares - 1) / shares;
  units = (units + grain - 1) / grain * grain;
  count_ = count;
  shareUnits_ = units > 0 ? units : 1;
  shares_ = static_cast<int>((count + shareUnits_ - 1) / shareUnits_);
}

void BlockWorkers::RunShare(int index) {
  const std::size_t begin = static_cast<std::size_t>(index) * shareUnits_;
  if (begin >= count_) return;
  const std::size_t end = begin + shareUnits_ < count_ ? begin + shareUnits_ : count_;
  job_(context_, begin, end);
}

#ifdef __OPTIMIZE_SIZE__

// Builds for size start the helpers afresh for each job and join them at its
// end: a little slower than keeping them, and far less code.
BlockWorkers::~BlockWorkers() = default;

void* BlockWorkers::HelperMain(void* arg) {
  const Helper& helper = *static_cast<Helper*>(arg);
  helper.workers->RunShare(helper.index + 1);
  return nullptr;
}

void BlockWorkers::Run(std::size_t count, std::size_t grain, std::size_t minShare, Job job,
                       void* context) {
  job_ = job;
  context_ = context;
  PlanShares(count, grain, minShare, wanted_);
  int started = 0;
  for (int i = 0; i + 1 < shares_; ++i) {
    helperArgs_[i] = {this, i, 0};
    if (CreateQuietThread(&threads_[started], HelperMain, &helperArgs_[i]) == 0) {
      ++started;
    } else {
      RunShare(i + 1);  // no thread to be had: done here
    }
  }
  RunShare(0);
  for (int i = 0; i < started; ++i) pthread_join(threads_[i], nullptr);
}

#else

void BlockWorkers::TakePieces() {
  for (;;) {
    const int piece = __atomic_fetch_add(&nextPiece_, 1, __ATOMIC_RELAXED);
    if (piece >= shares_) break;
    RunShare(piece);
  }
}

BlockWorkers::~BlockWorkers() {
  pthread_mutex_lock(&mutex_);
  stopping_ = true;
  pthread_cond_broadcast(&wake_);
  pthread_mutex_unlock(&mutex_);
  for (int i = 0; i < helpers_; ++i) pthread_join(threads_[i], nullptr);
  pthread_cond_destroy(&wake_);
  pthread_cond_destroy(&done_);
  pthread_mutex_destroy(&mutex_);
}

bool BlockWorkers::StartHelpers() {
  started_ = true;
  for (int i = 0; i + 1 < wanted_; ++i) {
    // A helper that cannot be had leaves its shares to the others.
    helperArgs_[helpers_] = {this, helpers_, generation_};
    if (CreateQuietThread(&threads_[helpers_], HelperMain, &helperArgs_[helpers_]) != 0) {
      break;
    }
    ++helpers_;
  }
  return helpers_ > 0;
}

void* BlockWorkers::HelperMain(void* arg) {
  const Helper& helper = *static_cast<Helper*>(arg);
  BlockWorkers* workers = helper.workers;
  const int index = helper.index;
  unsigned seen = helper.generation;
  pthread_mutex_lock(&workers->mutex_);
  for (;;) {
    while (!workers->stopping_ && workers->generation_ == seen) {
      pthread_cond_wait(&workers->wake_, &workers->mutex_);
    }
    if (workers->stopping_) break;
    seen = workers->generation_;
    const bool called = index < workers->called_;
    pthread_mutex_unlock(&workers->mutex_);
    if (called) workers->TakePieces();
    pthread_mutex_lock(&workers->mutex_);
    if (called && --workers->pending_ == 0) pthread_cond_signal(&workers->done_);
  }
  pthread_mutex_unlock(&workers->mutex_);
  return nullptr;
}

void BlockWorkers::Run(std::size_t count, std::size_t grain, std::size_t minShare, Job job,
                       void* context) {
  std::size_t wanted = minShare > 0 ? count / minShare : count;
  if (wanted > 1 && !started_) StartHelpers();
  pthread_mutex_lock(&mutex_);
  job_ = job;
  context_ = context;
  // Pieces of minShare units, taken in turn by whichever thread is free: a
  // thread the system holds back delays one piece, not a whole share.
  PlanShares(count, grain, minShare, 1 << 20);
  if (shares_ <= 1 || helpers_ == 0) {
    pthread_mutex_unlock(&mutex_);
    for (int i = 0; i < shares_; ++i) RunShare(i);
    return;
  }
  nextPiece_ = 0;
  called_ = shares_ - 1 < helpers_ ? shares_ - 1 : helpers_;
  pending_ = called_;
  ++generation_;
  pthread_cond_broadcast(&wake_);
  pthread_mutex_unlock(&mutex_);

  TakePieces();

  pthread_mutex_lock(&mutex_);
  while (pending_ > 0) pthread_cond_wait(&done_, &mutex_);
  pthread_mutex_unlock(&mutex_);
}

#endif
