/*
 * Stands in for the progress display, the user's answers and the error display while an engine
 * runs in a test. The sink appends calls to lists by kind and to a common event list, and hands a
 * scripted cancellation back through the result of Report. Questions take their answers from the
 * front of a deque that the test fills before the run. Reported errors arrive through a plain
 * function pointer and gather in one static list, so all recorders in the process share it.
 */
#include "tests/kvx32/engines/fake_progress_sink.h"

#include <gtest/gtest.h>

#include "kvx32/base/report_error.h"

bool FakeProgressSink::Report(std::int64_t total, std::int64_t remaining, std::int64_t doneTotal,
                              std::int64_t fileSize, std::int64_t fileDone) {
  reports.push_back({total, remaining, doneTotal, fileSize, fileDone});
  // The hook runs between the recording and the cancel check: it finds the current report in
  // reports.back(), and a cancelRequested it sets already counts for this call.
  if (onReport) onReport();
  // Equality fires the script once, but the flag stays set, so later reports also return true
  // until the flag is cleared.
  if (cancelAtReport > 0 && static_cast<int>(reports.size()) == cancelAtReport) {
    cancelRequested = true;
  }
  return cancelRequested;
}

void FakeProgressSink::SetPhase(std::string_view text) {
  phases.emplace_back(text);
  events.push_back("phase:" + std::string(text));
}

void FakeProgressSink::SetCurrentFile(std::string_view text) {
  currentFiles.emplace_back(text);
  events.push_back("file:" + std::string(text));
}

void FakeProgressSink::SetFilesToProcess(unsigned count) {
  filesToProcess.push_back(count);
  events.push_back("files:" + std::to_string(count));
}

void FakeProgressSink::ShowMethod(CipherMethod method) {
  methods.push_back(method);
  events.push_back("method:" + std::to_string(static_cast<int>(method)));
}

void FakeProgressSink::StartFile() {
  ++fileStarts;
  events.emplace_back("start");
}

void FakeProgressSink::Pump() {
  events.emplace_back("pump");
  if (onPump) onPump();
}

void FakeProgressSink::Suspend() { events.emplace_back("suspend"); }

void FakeProgressSink::Resume() { events.emplace_back("resume"); }

int ScriptedQuestions::Next(int fallback) {
  if (answers.empty()) {
    // Callers must push the question to asked before they call Next, since back() on an empty
    // vector is undefined. ADD_FAILURE doesn't end the test; the engine goes on with the fallback.
    ADD_FAILURE() << "a question beyond the script: " << asked.back();
    return fallback;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedQuestions::Inform(std::string_view text) { informed.emplace_back(text); }

int ScriptedQuestions::Warn(std::string_view text) {
  asked.emplace_back(text);
  return Next(kWarningNo);
}

int ScriptedQuestions::Ask(std::string_view text) {
  asked.emplace_back(text);
  return Next(kQuestionNo);
}

// Takes nothing from answers, so a skipped file doesn't shift the script for later questions.
bool ScriptedQuestions::ShowSkipped(int stringId) {
  skipped.push_back(stringId);
  return true;
}

int ScriptedQuestions::AskOverwrite(const std::string& name) {
  asked.push_back(name);
  return Next(kQuestionNo);
}

namespace {

// The reporter is a function without an object, so the texts need a place that Record can reach
// without one.
std::vector<std::string>& Recorded() {
  static std::vector<std::string> texts;
  return texts;
}

void Record(const std::string& text) { Recorded().push_back(text); }

}  // namespace

// An inner recorder hands the reporter back to the outer one when it ends, but its construction
// has already cleared the texts the outer one had gathered.
RecordedErrors::RecordedErrors() : previous_(SetErrorReporter(Record)) { Recorded().clear(); }

RecordedErrors::~RecordedErrors() { SetErrorReporter(previous_); }

const std::vector<std::string>& RecordedErrors::Texts() { return Recorded(); }
