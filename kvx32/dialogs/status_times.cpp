#include "kvx32/dialogs/status_times.h"

#include <algorithm>

namespace {

// Products of a byte count and a duration are formed in 128 bits.
__extension__ typedef __int128 Wide;

}  // namespace

void StatusTimes::StartOperation() { operationStart_ = fileStart_ = now_(); }

void StatusTimes::StartFile() { fileStart_ = now_(); }

void StatusTimes::Pause() {
  if (pauses_++ == 0) pausedAt_ = now_();
}

void StatusTimes::Resume() {
  if (pauses_ == 0 || --pauses_ > 0) return;
  // The starts move on by the pause, so that it counts for nothing.
  const Clock::duration paused = now_() - pausedAt_;
  operationStart_ += paused;
  fileStart_ += paused;
}

StatusTimes::Figures StatusTimes::OfOperation(std::int64_t whole, std::int64_t done) const {
  return Since(operationStart_, whole, done);
}

StatusTimes::Figures StatusTimes::OfFile(std::int64_t whole, std::int64_t done) const {
  return Since(fileStart_, whole, done);
}

StatusTimes::Figures StatusTimes::Since(Clock::time_point start, std::int64_t whole,
                                        std::int64_t done) const {
  const Clock::time_point end = pauses_ > 0 ? pausedAt_ : now_();
  const std::int64_t ms = std::max<std::int64_t>(
      1, std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count());
  done = std::max<std::int64_t>(done, 0);
  Figures figures;
  figures.elapsedSeconds = ms / 1000;
  figures.bytesPerSecond = static_cast<std::int64_t>(static_cast<Wide>(done) * 1000 / ms);
  const std::int64_t left = std::max<std::int64_t>(whole - done, 0);
  if (done > 0) {
    const Wide leftMs = (static_cast<Wide>(left) * ms + done - 1) / done;
    figures.leftSeconds = static_cast<std::int64_t>((leftMs + 999) / 1000);
  }
  return figures;
}
