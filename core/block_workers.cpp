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

// The job's pieces are counted out through one word: the job's number, its
// piece count and the next piece. A thread takes a piece only by advancing
// that word for the job it was woken for, so one that wakes late, after its
// job, never takes a piece of the next; nobody waits for it either.
namespace {
constexpr int kPieceBits = 20;
constexpr std::uint64_t kPieceMask = (std::uint64_t{1} << kPieceBits) - 1;

std::uint64_t Ticket(unsigned job, int pieces, int next) {
  return (std::uint64_t{job} << (2 * kPieceBits)) |
         (static_cast<std::uint64_t>(pieces) << kPieceBits) | static_cast<std::uint64_t>(next);
}
}  // namespace

void BlockWorkers::TakePieces(unsigned job) {
  std::uint64_t ticket = __atomic_load_n(&ticket_, __ATOMIC_ACQUIRE);
  for (;;) {
    const int next = static_cast<int>(ticket & kPieceMask);
    const int pieces = static_cast<int>((ticket >> kPieceBits) & kPieceMask);
    if ((ticket >> (2 * kPieceBits)) != (job & 0xFFFFFFu) || next >= pieces) return;
    if (!__atomic_compare_exchange_n(&ticket_, &ticket, ticket + 1, false, __ATOMIC_ACQ_REL,
                                     __ATOMIC_ACQUIRE)) {
      continue;  // ticket now holds the word as it stands
    }
    RunShare(next);
    if (__atomic_add_fetch(&piecesDone_, 1, __ATOMIC_ACQ_REL) == pieces) {
      pthread_mutex_lock(&mutex_);
      pthread_cond_signal(&done_);
      pthread_mutex_unlock(&mutex_);
    }
    ticket = __atomic_load_n(&ticket_, __ATOMIC_ACQUIRE);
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
  unsigned seen = helper.generation;
  pthread_mutex_lock(&workers->mutex_);
  for (;;) {
    while (!workers->stopping_ && workers->generation_ == seen) {
      pthread_cond_wait(&workers->wake_, &workers->mutex_);
    }
    if (workers->stopping_) break;
    seen = workers->generation_;
    pthread_mutex_unlock(&workers->mutex_);
    workers->TakePieces(seen);
    pthread_mutex_lock(&workers->mutex_);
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
  PlanShares(count, grain, minShare, kMaxPieces);
  if (shares_ <= 1 || helpers_ == 0) {
    pthread_mutex_unlock(&mutex_);
    for (int i = 0; i < shares_; ++i) RunShare(i);
    return;
  }
  const unsigned number = ++generation_;
  __atomic_store_n(&piecesDone_, 0, __ATOMIC_RELAXED);
  __atomic_store_n(&ticket_, Ticket(number & 0xFFFFFFu, shares_, 0), __ATOMIC_RELEASE);
  pthread_cond_broadcast(&wake_);
  pthread_mutex_unlock(&mutex_);

  TakePieces(number);

  pthread_mutex_lock(&mutex_);
  while (__atomic_load_n(&piecesDone_, __ATOMIC_ACQUIRE) < shares_) {
    pthread_cond_wait(&done_, &mutex_);
  }
  pthread_mutex_unlock(&mutex_);
}

#endif
