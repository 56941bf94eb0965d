// The helper threads of the transforms: every unit done once, in whole
// grains, and no signal ever handled on a helper.
#include "core/block_workers.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <random>
#include <vector>

namespace {

// Shared by all threads of one run, hence the atomic counters. The vector gets its size in the
// constructor because atomics cannot be moved.
struct Record {
  std::vector<std::atomic<int>> hits;
  std::size_t grain = 1;
  std::atomic<int> badStarts{0};
  std::atomic<int> signalsOpen{0};
  pthread_t caller;
  explicit Record(std::size_t count) : hits(count) {}
};

void Mark(void* context, std::size_t begin, std::size_t end) {
  auto* record = static_cast<Record*>(context);
  // Each range has to start on a multiple of grain; its end is not checked, as the last grain may
  // be cut short by count.
  if (begin % record->grain != 0) ++record->badStarts;
  for (std::size_t i = begin; i < end; ++i) ++record->hits[i];
  if (!pthread_equal(pthread_self(), record->caller)) {
    sigset_t mask;
    // With a null set the call changes nothing and just reads the calling thread's mask.
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    if (!sigismember(&mask, SIGINT) || !sigismember(&mask, SIGTERM)) ++record->signalsOpen;
  }
}

TEST(BlockWorkers, EveryUnitOnceInWholeGrainsWithSignalsBlockedOnHelpers) {
  std::mt19937 rng(3);
  BlockWorkers workers(6);
  for (int round = 0; round < 40; ++round) {
    const std::size_t count = rng() % 100000;
    Record record(count);
    record.grain = 1 + rng() % 300;
    record.caller = pthread_self();
    // Run may return only when all units are done: the counts are read right after it, and record
    // dies with the round.
    workers.Run(count, record.grain, 1 + rng() % 5000, Mark, &record);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(record.hits[i].load(), 1) << i;
    EXPECT_EQ(record.badStarts.load(), 0);
    EXPECT_EQ(record.signalsOpen.load(), 0);
  }
}

}  // namespace
