#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui_dialog.h"
#include "select/line_batch.h"

// Dialog 9, "Dateien auswählen": the user browses the directory tree, fixes
// a start directory and collects files below it, picked from the browse
// directory or found by a recursive scan, in the selection list (312). OK
// makes that list the program's SelectionList and tells the main dialog;
// Cancel leaves the previous one. Ends with 0 (accepted) or 1 (cancelled).
class ARCHIVDLGPROC : public UiDialog {
 public:
  // mainDialog receives command 379 and the size and date of an accepted
  // selection. capacity: the lines the selection list takes.
  explicit ARCHIVDLGPROC(UiDialog& mainDialog, std::int64_t capacity = LineBatch::kDefaultCapacity);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;
  void OnTimer(int timerId) override;
  void OnHover(int id) override;

 private:
  // Browsing (selection_dialog.cpp).
  void ShowClock();
  void SetStartDirectory();
  void EnterDirectoryLine();
  void ArmRecursive();
  void RefreshButtons();
  void Accept();
  void ShowSelectedFileInformation();
  void Finish();

  // The selection list (selection_updates.cpp).
  void Update();
  void UpdateRecursive(LineBatch& batch);
  void UpdateMarkedFiles(LineBatch& batch);
  void CommitLines(LineBatch& batch);
  void ShowListFull();
  // Names the marked files that the criteria did not take.
  void ShowRejected(const std::vector<std::string>& names);
  void RemoveMarked();
  void RemoveAll();
  void ShowSummary();

  UiDialog& mainDialog_;
  std::int64_t capacity_;
  std::string startDirectory_;   // root of the selection, ends in "/"
  std::string browseDirectory_;  // the listed directory, ends in "/"
  bool startValid_ = false;      // the browse directory lies in the start's tree
  bool recursiveArmed_ = false;  // "&update" scans the marked subdirectory
  bool listFull_ = false;        // the selection list has refused a line
  std::int64_t fileCount_ = 0;
  std::int64_t totalBytes_ = 0;
};

// The summary line, "3 Dateien,     4 KByte": the number of files (by
// string 163, 164 or 165, as none, one and more read in the user's
// language) and the total in whole KByte.
std::string SelectionSummary(std::int64_t files, std::int64_t bytes);
