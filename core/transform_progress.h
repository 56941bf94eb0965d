#pragma once
#include <cstdint>

// Results of the file transforms.
inline constexpr int kTransformDone = 0;
inline constexpr int kTransformIoError = -1;    // a read or write failed
inline constexpr int kTransformCancelled = 1;   // the observer asked to stop
inline constexpr int kTransformNoMemory = 2;    // no transfer buffer could be had
inline constexpr int kTransformBadKey = 3;      // S-Rotor key is empty (see SRotorKeyUsable)
inline constexpr int kTransformTooLarge = 4;    // stored data would not fit 32 bits
inline constexpr int kTransformBadVariant = 5;  // a DES variant none of the three

// A transform's progress on its file: the bytes it has to process (0 when
// it cannot tell) and those it has processed so far. The operation's
// figures are the caller's to keep.
struct TransformCounters {
  std::int64_t fileSize = 0;
  std::int64_t fileDone = 0;
};

// Receives the transforms' progress reports.
class TransformObserver {
 public:
  // Called at the transform's report points; return true to cancel.
  virtual bool Report(const TransformCounters& counters) = 0;
  // Called by the DES transform once per buffer read from the source (the
  // command-line tool prints a dot here).
  virtual void OnBufferRead() {}

 protected:
  ~TransformObserver() = default;
};
