#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

// The time figures of the status dialog for the operation and for its
// current file: time elapsed, rate and time left, measured in milliseconds
// so that a run of under a second has them too. Time spent at a question
// (the cancel question, an engine's overwrite question) is left out.
class StatusTimes {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  explicit StatusTimes(Now now = Clock::now) : now_(std::move(now)) {}
  void SetClock(Now now) { now_ = std::move(now); }
  Clock::time_point Current() const { return now_(); }

  // The operation, and with it its first file, starts now.
  void StartOperation();
  void StartFile();
  // Around a question; pauses nest.
  void Pause();
  void Resume();

  struct Figures {
    std::int64_t elapsedSeconds = 0;
    std::int64_t bytesPerSecond = 0;
    std::int64_t leftSeconds = 0;  // rounded up; 0 until something is done
  };
  // done of whole bytes, since the operation or the file started.
  Figures OfOperation(std::int64_t whole, std::int64_t done) const;
  Figures OfFile(std::int64_t whole, std::int64_t done) const;

 private:
  Figures Since(Clock::time_point start, std::int64_t whole, std::int64_t done) const;

  Now now_;
  Clock::time_point operationStart_, fileStart_, pausedAt_;
  int pauses_ = 0;
};
