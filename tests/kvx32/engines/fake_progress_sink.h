#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kvx32/base/output_file.h"
#include "kvx32/base/user_questions.h"
#include "kvx32/engines/progress_sink.h"

// A ProgressSink that records every call in order, for engine tests without
// a window. Cancellation can be scripted to come at a given report.
class FakeProgressSink : public ProgressSink {
 public:
  struct ReportCall {
    std::int64_t total, remaining, doneTotal, fileSize, fileDone;
    bool operator==(const ReportCall&) const = default;
  };

  bool Report(std::int64_t total, std::int64_t remaining, std::int64_t doneTotal,
              std::int64_t fileSize, std::int64_t fileDone) override;
  void Pump() override;
  void SetPhase(std::string_view text) override;
  void SetCurrentFile(std::string_view text) override;
  void SetFilesToProcess(unsigned count) override;
  void ShowMethod(CipherMethod method) override;
  void StartFile() override;
  bool CancelRequested() const override { return cancelRequested; }
  void SetCancelRequested(bool requested) override { cancelRequested = requested; }
  void SetErrorsOccurred(bool occurred) override { errorsOccurred = occurred; }
  void Suspend() override;
  void Resume() override;

  // The user cancels during report number n (1 = the first); 0: never.
  int cancelAtReport = 0;

  bool cancelRequested = false;
  bool errorsOccurred = false;
  std::vector<ReportCall> reports;
  std::vector<std::string> phases;
  std::vector<std::string> currentFiles;
  std::vector<unsigned> filesToProcess;
  std::vector<CipherMethod> methods;
  int fileStarts = 0;
  // Called at every Report, after it is recorded (a test's look at the disk
  // in mid-run); may be empty.
  std::function<void()> onReport;
  // Called at every Pump, after it is recorded; may be empty.
  std::function<void()> onPump;
  // Every call but Report by name, in order: "phase:Chiffrieren",
  // "file:A.TXT", "files:3", "method:3", "start", "pump", "suspend", "resume".
  std::vector<std::string> events;
};

// Answers the engines' questions from a script, in order, and records what
// was asked. A question beyond the script fails the test and answers "no".
class ScriptedQuestions : public UserQuestions, public OverwritePrompt {
 public:
  // UserQuestions
  void Inform(std::string_view text) override;
  int Warn(std::string_view text) override;
  int Ask(std::string_view text) override;
  // OverwritePrompt (CreateOutputFile)
  bool ShowSkipped(int stringId) override;
  int AskOverwrite(const std::string& name) override;

  std::deque<int> answers;            // results of Warn, Ask and AskOverwrite
  std::vector<std::string> asked;     // the texts (names for AskOverwrite)
  std::vector<std::string> informed;  // Inform's texts
  std::vector<int> skipped;           // ShowSkipped's string ids

 private:
  int Next(int fallback);
};

// Records what ReportError reports while it lives, instead of showing it.
class RecordedErrors {
 public:
  RecordedErrors();
  ~RecordedErrors();
  RecordedErrors(const RecordedErrors&) = delete;
  RecordedErrors& operator=(const RecordedErrors&) = delete;
  // The messages reported so far, each its text followed by its detail.
  static const std::vector<std::string>& Texts();

 private:
  void (*previous_)(const std::string&);
};
