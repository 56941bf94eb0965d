#pragma once
#include <cstdint>

#include "core/transform_progress.h"
#include "kvx32/engines/progress_sink.h"

// A transform's reports on one file turned into the operation's figures:
// what the operation had done and had left when the file started, moved on
// by what the transform has done of the file.
class TransformProgressSink final : public TransformObserver {
 public:
  TransformProgressSink(ProgressSink& sink, std::int64_t total, std::int64_t remaining,
                        std::int64_t done, std::int64_t fileSize)
      : sink_(sink), total_(total), remaining_(remaining), done_(done), fileSize_(fileSize) {}
  bool Report(const TransformCounters& counters) override {
    return sink_.Report(total_, remaining_ - counters.fileDone, done_ + counters.fileDone,
                        fileSize_, counters.fileDone);
  }

 private:
  ProgressSink& sink_;
  std::int64_t total_, remaining_, done_, fileSize_;
};
