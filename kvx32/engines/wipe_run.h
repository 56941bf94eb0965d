#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "kvx32/base/user_questions.h"
#include "kvx32/engines/progress_sink.h"

// What one run of the wipe engine keeps while it goes through its files.
struct WipeRun {
  ProgressSink& sink;
  UserQuestions& questions;
  // The directory the selection was made from, ending in "/" ("" for none).
  const std::string& selectionDirectory;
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

  // How much of path is the selection's directory: its length when path
  // lies below it, else 0.
  std::size_t SelectionPrefix(std::string_view path) const {
    return !selectionDirectory.empty() && path.starts_with(selectionDirectory)
               ? selectionDirectory.size()
               : 0;
  }

  // path + string 123 in the question dialog over the suspended status
  // window: kQuestionYes, kQuestionNo, kQuestionAll; -1 when the string
  // cannot be loaded (reported as 203).
  int AskReadOnly(const std::string& path);
};

// Overwrites, stamps, renames and deletes one file (see WipeEngine).
void WipeFile(WipeRun& run, const std::string& path, std::int64_t size);
