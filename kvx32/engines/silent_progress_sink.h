#pragma once
// A progress sink that shows nothing and is never cancelled: for engine runs
// without a status window (reading an archive for a list, tools, fuzzing).

#include "kvx32/engines/progress_sink.h"

class SilentProgressSink : public ProgressSink {
 public:
  bool Report(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {
    return CancelRequested();
  }
  void Pump() override {}
  void SetPhase(std::string_view) override {}
  void SetCurrentFile(std::string_view) override {}
  void SetFilesToProcess(unsigned) override {}
  void ShowMethod(CipherMethod) override {}
  void StartFile() override {}
  bool CancelRequested() const override { return false; }
  void SetCancelRequested(bool) override {}
  void SetErrorsOccurred(bool) override {}
  void Suspend() override {}
  void Resume() override {}
};
