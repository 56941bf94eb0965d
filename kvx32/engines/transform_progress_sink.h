#pragma once
#include <algorithm>
#include <cstdint>

#include "core/transform_progress.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/engines/progress_sink.h"

// The operation's figures, kept here alone: the bytes of its files in all,
// those left and those done. A transform reports its own file's progress;
// the figures shown are the operation's as they stood when the file
// started, moved on by what the transform has done of the file.
class TransformProgressSink final : public TransformObserver {
 public:
  // The total is the files' sizes as recorded.
  TransformProgressSink(ProgressSink& sink, const FileTable& files) : sink_(sink) {
    for (const FileTableEntry& entry : files.entries)
      total_ += std::max<std::int64_t>(entry.size, 0);
    remaining_ = total_;
  }

  std::int64_t total() const { return total_; }

  // The next file, fileSize bytes as recorded; its reports move the figures.
  void StartFile(std::int64_t fileSize) {
    fileSize_ = fileSize;
    sideWork_ = false;
  }
  // Work that is none of the operation's files (an old archive's member
  // copied unchanged): the operation's figures stand still, and the file's
  // are the work's own.
  void StartSideWork() { sideWork_ = true; }

  bool Report(const TransformCounters& counters) override {
    if (sideWork_) {
      return sink_.Report(total_, remaining_, done_, counters.fileSize, counters.fileDone);
    }
    return sink_.Report(total_, remaining_ - counters.fileDone, done_ + counters.fileDone,
                        fileSize_, counters.fileDone);
  }
  // The figures with the current file all done, so that the dialog ends at
  // 100 % although a transform counts whole groups only.
  bool ReportFileDone() { return sink_.Report(total_, remaining_, done_, fileSize_, fileSize_); }

  // Bytes that count as done, and bytes no longer left.
  void AddDone(std::int64_t bytes) { done_ += bytes; }
  void TakeRemaining(std::int64_t bytes) { remaining_ -= bytes; }

 private:
  ProgressSink& sink_;
  std::int64_t total_ = 0, remaining_ = 0, done_ = 0, fileSize_ = 0;
  bool sideWork_ = false;
};
