#pragma once
#include "core/transform_progress.h"

// Writes one "." to the screen per buffer the DES transform reads.
class ProgressDots final : public TransformObserver {
 public:
  bool Report(const TransformCounters&) override { return false; }
  void OnBufferRead() override;
};
