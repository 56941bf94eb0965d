#pragma once
#include <cstdint>
#include <string>

#include "kvx32/base/user_questions.h"
#include "kvx32/engines/progress_sink.h"

// What one run of the wipe engine keeps while it goes through its files.
struct WipeRun {
  ProgressSink& sink;
  UserQuestions& questions;
  std::int64_t total = 0;  // bytes of the whole table
  std::int64_t done = 0;
  std::int64_t left = 0;
  bool readOnlyForAll = false;  // "&Alle" answered a read-only question

  // Counts bytes of the current file as done and reports them. True when
  // cancellation has been asked for.
  bool Advance(std::int64_t bytes, std::int64_t fileSize, std::int64_t fileDone) {
    done += bytes;
    left -= bytes;
    return sink.Report(total, left, done, fileSize, fileDone);
  }

  // path + string 123 in the question dialog over the suspended status
  // window: kQuestionYes, kQuestionNo, kQuestionAll; -1 when the string
  // cannot be loaded (reported as 203).
  int AskReadOnly(const std::string& path);
};

// Overwrites, stamps, renames and deletes one file (see WipeEngine). A file
// below selectionDirectory (ending in "/"; "" for none) is reached from it
// without following a link.
void WipeFile(WipeRun& run, const std::string& path, std::int64_t size,
              const std::string& selectionDirectory);
