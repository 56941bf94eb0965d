#pragma once
#include <cstdint>
#include <string_view>

#include "core/cipher_method.h"

// What the encrypt, decrypt and wipe engines tell the window that runs them,
// and how they learn that the user cancelled. The status dialog implements
// it; tests use a recording fake (tests/kvx32/engines/fake_progress_sink.h).
class ProgressSink {
 public:
  virtual ~ProgressSink();

  // Progress, all byte counts 64-bit: the operation's total, what is still
  // to do and what is done, the current file's size and what of it is done.
  // Hands waiting window events on. True when cancellation has been
  // requested.
  virtual bool Report(std::int64_t total, std::int64_t remaining, std::int64_t doneTotal,
                      std::int64_t fileSize, std::int64_t fileDone) = 0;
  // Hands waiting window events on without new figures (between the members
  // an engine copies).
  virtual void Pump() = 0;
  // The phase, one of the texts of kvx32/engines/phase_texts.h, translated.
  virtual void SetPhase(std::string_view text) = 0;
  // The current file, in the display set, already shortened by the engine.
  virtual void SetCurrentFile(std::string_view text) = 0;
  // The number of files still to process.
  virtual void SetFilesToProcess(unsigned count) = 0;
  // The method of the operation.
  virtual void ShowMethod(CipherMethod method) = 0;
  // A file starts now: the per-file times count from here.
  virtual void StartFile() = 0;

  // The program-wide flags as the engines read and set them.
  virtual bool CancelRequested() const = 0;
  virtual void SetCancelRequested(bool requested) = 0;
  virtual void SetErrorsOccurred(bool occurred) = 0;

  // Around a question an engine asks: the status window is disabled while
  // the question is open, and enabled and repainted afterwards.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};
