/*
 * Runs the main dialog in a scratch directory tree and scripts the dialogs it opens. SetUp resets
 * the global settings, operation and selection and makes the tree the current directory; it leaves
 * main_ empty. SelectFiles creates the main dialog when needed, while Pick and Select use main_ as
 * it is, so a test that starts with them must create it first. The free helpers work on whatever
 * dialog they are given, by control id.
 */
#include "tests/kvx32/dialogs/selection_fixture.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QListWidget>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "platform/drives/drive_table.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/selection_ids.h"
#include "select/display_line.h"
#include "select/selection_list.h"
#include "tests/support/file_helpers.h"
#include "tests/support/qt_app.h"

void SelectionDialogTest::SetUp() {
  TestApplication();
  config_ = std::make_unique<ConfigHome>();
  root_ = (config_->root() / "tree").string();
  std::filesystem::create_directories(root_);
  // The current directory belongs to the whole process, so each test sets it anew before a main
  // dialog is made.
  ASSERT_EQ(chdir(root_.c_str()), 0);
  Settings() = AppSettings{};
  Operation() = OperationState{};
  Selection().Clear();
  SetDialogAnswer(information_ids::kDialog, [this](UiDialog& d) {
    information_.push_back(d.ItemText(information_ids::kText));
    d.ClickItem(information_ids::kOk);
  });
}

// The order matters: the main dialog goes and pending Qt events run while the answers and the
// scratch configuration still exist; the configuration goes last.
void SelectionDialogTest::TearDown() {
  Slots().Clear();
  InstallDriveTable(nullptr);
  main_.reset();
  QCoreApplication::processEvents();
  ClearDialogAnswers();
  config_.reset();
}

std::string SelectionDialogTest::IniPath() const {
  return (config_->ProfileDir() / "KVX32.INI").string();
}

std::string SelectionDialogTest::IniText() const { return ReadFile(IniPath()); }

void SelectionDialogTest::SelectFiles(std::function<void(UiDialog&)> steps) {
  if (!main_) {
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
  }
  // The answer below refers to this variable and to steps, which end with this call. A test that
  // opens dialog 9 again by another way must install its own answer.
  bool ran = false;
  SetDialogAnswer(selection_ids::kDialog, [&](UiDialog& d) {
    ran = true;
    steps(d);
    if (!d.Ended()) d.Command(selection_ids::kCancel);  // a failed step leaves the dialog by Cancel
  });
  main_->Command(main_ids::kSelectFiles);
  EXPECT_TRUE(ran) << "dialog 9 did not open";
}

void SelectionDialogTest::Pick(const std::string& name) {
  main_->Command(command_ids::kNavigate);
  main_->PickListLine(main_ids::kFileList, LineOf(*main_, main_ids::kFileList, name));
}

void SelectionDialogTest::Select(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const std::string& name : names) lines.push_back(DisplayLine(name, 0, Path(name)));
  Selection().Build(lines, SelectionList::SizeSource::kFile);
  Operation().selectionPresent = true;
  // root_ has no final slash, but the start directory is stored with one.
  Operation().startDirectory = root_ + "/";
  Operation().operationTotal = Selection().TotalSize();
  // The selection and the Operation fields are filled before the main dialog is told to switch to
  // them.
  main_->Command(main_ids::kSelection);
  main_->SetItemText(main_ids::kInputField, ">> Auswahl Liste <<");
  main_->Command(main_ids::kOriginal);
}

std::vector<std::string> ListLines(const UiDialog& dialog, int listId) {
  std::vector<std::string> lines;
  for (int i = 0; i < dialog.ListCount(listId); ++i) lines.push_back(dialog.ListText(listId, i));
  return lines;
}

std::vector<QString> ShownLines(const UiDialog& dialog, int listId) {
  std::vector<QString> shown;
  auto* list = qobject_cast<QListWidget*>(dialog.Item(listId));
  // An id that is no list widget gives no lines instead of a crash, so callers check the size
  // first.
  for (int i = 0; list != nullptr && i < list->count(); ++i) shown.push_back(list->item(i)->text());
  return shown;
}

int LineOf(const UiDialog& dialog, int listId, const std::string& text) {
  const int line = dialog.ListFindExact(listId, text);
  EXPECT_GE(line, 0) << text << " is not in list " << listId;
  return line;
}

std::vector<std::string> SelectedPaths(const UiDialog& dialog) {
  std::vector<std::string> paths;
  for (const std::string& line : ListLines(dialog, selection_ids::kSelectionList))
    paths.emplace_back(LinePath(line));
  return paths;
}

void AddFiles(UiDialog& dialog, const std::vector<std::string>& names) {
  dialog.ListSetSel(selection_ids::kFileList, -1, false);
  for (const std::string& name : names) {
    const int line = LineOf(dialog, selection_ids::kFileList, name);
    // A missing name has already failed in LineOf as -1, and -1 passed to ListSetSel would address
    // all lines, as in the clearing call above.
    if (line >= 0) dialog.ListSetSel(selection_ids::kFileList, line, true);
  }
  // Marking lines from code is followed by the selection message explicitly, before the update
  // button is pressed.
  dialog.Command(selection_ids::kFileList, kLbnSelChange);
  dialog.ClickItem(selection_ids::kUpdate);
}

void AddRecursively(UiDialog& dialog, const std::string& directoryLine) {
  const int line = LineOf(dialog, selection_ids::kDirList, directoryLine);
  if (line < 0) return;
  dialog.PickListLine(selection_ids::kDirList, line);
  dialog.ClickItem(selection_ids::kRecursive);
  dialog.ClickItem(selection_ids::kUpdate);
}

void PressOk(UiDialog& dialog) {
  dialog.SetFocusItem(kIdOk);
  dialog.ClickItem(kIdOk);
}
