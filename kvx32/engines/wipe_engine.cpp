#include "kvx32/engines/wipe_engine.h"

#include "base/visible_name.h"
#include "kvx32/base/drive_routines.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/report_error.h"
#include "kvx32/engines/phase_texts.h"
#include "kvx32/engines/remove_empty_directories.h"
#include "kvx32/engines/wipe_run.h"
#include "platform/drives/drive_paths.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace string_ids;

constexpr std::size_t kShownFileWidth = 33;

// Whether the drive of the path takes no deletions: no free space, or no
// answer to the question (no drive at all counts so too).
bool FirstDriveFull(const std::string& path) {
  const auto drive = DriveOfPath(path);
  return !drive || IsDriveFull(drive->letter);
}

// DeleteFileChecked, for a file below the selection's directory reached
// from it without following a link.
int Delete(const WipeRun& run, const std::string& path, bool force) {
  const std::size_t below = run.SelectionPrefix(path);
  return below > 0 ? DeleteFileBelow(path, below, force) : DeleteFileChecked(path, force);
}

// The delete-only mode for one file. True when cancelled.
bool DeleteOnly(WipeRun& run, const std::string& path, std::int64_t size) {
  int result = Delete(run, path, run.readOnlyForAll);
  if (result == 2) {
    const int answer = run.AskReadOnly(path);
    if (answer == kQuestionAll) run.readOnlyForAll = true;
    if (answer == kQuestionYes || answer == kQuestionAll) {
      result = Delete(run, path, true);
      if (result == 1) ReportError(kNoSuchFile, VisibleName(path));
    }
  }
  // Failures are shown; in this mode they do not count as errors.
  if (result == 3) ReportError(kChangeDirectoryFailed, kNoDetail);
  if (result == 4) ReportError(kDeleteFailed, VisibleName(path));
  return run.Advance(size, size, size) && run.sink.CancelRequested();
}

}  // namespace

bool WipeEngine(const OperationRequest& request, ProgressSink& sink, UserQuestions& questions) {
  const FileTable& table = request.files;
  WipeRun run{sink, questions, request.selectionDirectory};
  for (const FileTableEntry& entry : table.entries) {
    if (entry.size > 0) run.total += entry.size;
  }
  run.left = run.total;
  unsigned filesLeft = static_cast<unsigned>(table.entries.size());
  if (table.entries.empty()) return false;

  // Only the first file's drive is asked; a refusal touches no file.
  if (FirstDriveFull(table.entries.front().name)) {
    ReportError(kCannotDeleteHere, kNoDetail);
    sink.SetErrorsOccurred(true);
    return false;
  }
  const bool deleteOnly = request.deleteOnly;
  sink.SetPhase(PhaseText(deleteOnly ? kPhaseDeleteOnly : kPhaseWipe));
  for (const FileTableEntry& entry : table.entries) {
    if (sink.CancelRequested()) break;
    sink.SetFilesToProcess(--filesLeft);
    sink.SetCurrentFile(ShortenPath(VisibleName(entry.name), kShownFileWidth));
    sink.StartFile();
    if (deleteOnly) {
      if (DeleteOnly(run, entry.name, entry.size)) return true;
    } else {
      WipeFile(run, entry.name, entry.size);
    }
    if (sink.CancelRequested()) return true;
  }
  if (request.removeEmptyDirectories) {
    sink.SetPhase(PhaseText(kPhaseRemoveDirectories));
    RemoveEmptyDirectories(".");
  }
  return false;
}
