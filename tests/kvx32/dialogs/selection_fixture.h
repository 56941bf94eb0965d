#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kvx32/dialogs/main_dialog.h"
#include "tests/support/config_home.h"

// The main dialog in a scratch directory tree with a scratch configuration,
// and helpers that drive the selection dialog it opens (dialog 9) by id or
// give it a file or a selection. Passwords and an installed drive table go
// at the end.
class SelectionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The tree's root, where the main dialog starts (ends without "/").
  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

  // Command 207 with `steps` run in the opened dialog 9, which they end.
  void SelectFiles(std::function<void(UiDialog&)> steps);
  // Picks the file in the main dialog's file list, which lists the current
  // directory again first.
  void Pick(const std::string& name);
  // The named files below the root as the selection, as dialog 9 leaves it,
  // and the main dialog switched to it.
  void Select(const std::vector<std::string>& names);

  // KVX32.INI in the scratch configuration, and its text.
  std::string IniPath() const;
  std::string IniText() const;

  // The texts shown in the information dialog so far.
  std::vector<std::string> information_;
  std::unique_ptr<MAINDLGPROC> main_;

 private:
  std::unique_ptr<ConfigHome> config_;  // made after the application, which sets its own
  std::string root_;
};

// Names from anywhere: Latin-1 bytes, a byte no text uses, an escape and a
// C1 control (CSI); and a UTF-8 name that looks like the Latin-1 one. Each
// as a list shows it.
inline const std::string kLatin1Name =
    "\xE4rger\xFF\x1B[1m\x9B"
    "1m.TXT";
inline const QString kLatin1Shown = QString::fromUtf8("\xC3\xA4rger\xC3\xBF^[[1m<9B>1m.TXT");
inline const std::string kUtf8Name = "\xC3\xA4rger.TXT";
inline const QString kUtf8Shown = QString::fromUtf8("\xC3\xA4rger.TXT");

// Lines of a list, top to bottom.
std::vector<std::string> ListLines(const UiDialog& dialog, int listId);
// The same lines as they stand on screen.
std::vector<QString> ShownLines(const UiDialog& dialog, int listId);
// The index of the line that reads `text` (any case), failing the test when
// there is none.
int LineOf(const UiDialog& dialog, int listId, const std::string& text);
// The full paths behind the tabs of list 312.
std::vector<std::string> SelectedPaths(const UiDialog& dialog);
// Marks the named files in 310 and presses "&update".
void AddFiles(UiDialog& dialog, const std::vector<std::string>& names);
// Marks the subdirectory line in 311, presses "&Rekursiv", then "&update".
void AddRecursively(UiDialog& dialog, const std::string& directoryLine);
// OK as a click on it gives it: with the focus on the button.
void PressOk(UiDialog& dialog);
