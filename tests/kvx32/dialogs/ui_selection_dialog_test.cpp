// Dialog 9, "Dateien auswählen", opened by the main dialog's command 207 and
// driven by control id on real directory trees.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/dialogs/selection_dialog.h"
#include "platform/drives/drive_table.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/selection_ids.h"
#include "select/display_line.h"
#include "select/selection_list.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/support/file_helpers.h"

namespace {

namespace dlg = selection_ids;

// tree/  A.TXT (5 bytes)  .hidden (3)  SUB/{B.TXT (2000), .h2 (1), DEEP/C.TXT (3000)}
//        .HID/D.TXT  OTHER/E.TXT
class SelectionTree : public SelectionDialogTest {
 protected:
  // Builds the tree drawn above, after the base fixture has prepared the root. The sizes 5, 3,
  // 2000 and 3000 are used in the expected totals below, so changing one changes several tests.
  void SetUp() override {
    SelectionDialogTest::SetUp();
    WriteFile(Path("A.TXT"), "aaaaa");
    WriteFile(Path(".hidden"), "hhh");
    WriteFile(Path("SUB/B.TXT"), std::string(2000, 'b'));
    WriteFile(Path("SUB/.h2"), "h");
    WriteFile(Path("SUB/DEEP/C.TXT"), std::string(3000, 'c'));
    WriteFile(Path(".HID/D.TXT"), "d");
    WriteFile(Path("OTHER/E.TXT"), "e");
  }
};

// The lambda given to SelectFiles acts as the user while the dialog is open. It has to end the
// dialog itself, here by Cancel, after which no selection may be reported.
TEST_F(SelectionTree, OpensOnTheCurrentDirectoryWithAnEmptySelection) {
  SelectFiles([&](UiDialog& d) {
    EXPECT_EQ(d.ItemText(dlg::kStartDirectory), Root());
    // The file list does show hidden files, unlike the recursive scan, which leaves them out.
    EXPECT_EQ(ListLines(d, dlg::kFileList), (std::vector<std::string>{".hidden", "A.TXT"}));
    EXPECT_EQ(d.ListText(dlg::kDirList, 0), "[..]");
    EXPECT_GE(d.ListFindExact(dlg::kDirList, "[SUB]"), 0);
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 0);
    EXPECT_TRUE(std::regex_match(d.ItemText(dlg::kClock), std::regex("\\d\\d:\\d\\d:\\d\\d")));
    EXPECT_FALSE(d.IsItemEnabled(dlg::kSetStart)) << "the start directory is valid";
    // These buttons need a marked line, a selected file or a chosen directory, and a freshly
    // opened dialog has none of them.
    for (int id : {dlg::kRemove, dlg::kRemoveAll, dlg::kDeselectAll, dlg::kRecursive, dlg::kUpdate})
      EXPECT_FALSE(d.IsItemEnabled(id)) << id;
    EXPECT_TRUE(d.IsItemEnabled(dlg::kSelectAll));
    d.ClickItem(dlg::kCancel);
  });
  EXPECT_FALSE(Operation().selectionPresent);
}

// The scan passes over SUB/.h2 but descends into SUB/DEEP. Marking .hidden by hand is an explicit
// choice and is honoured.
TEST_F(SelectionTree, RecursiveScanSkipsHiddenFilesThatAMarkedPickTakes) {
  SelectFiles([&](UiDialog& d) {
    AddRecursively(d, "[SUB]");
    EXPECT_EQ(SelectedPaths(d),
              (std::vector<std::string>{Path("SUB/B.TXT"), Path("SUB/DEEP/C.TXT")}));
    EXPECT_FALSE(d.IsItemEnabled(dlg::kUpdate)) << "the scan disarms itself";
    AddFiles(d, {".hidden"});
    // The selection list is sorted, so a file added last can stand first.
    EXPECT_EQ(SelectedPaths(d).front(), Path(".hidden"));
    // 3 + 2000 + 3000 = 5003 bytes. Divided by 1024 and cut, not rounded, this gives 4.
    EXPECT_EQ(d.ItemText(dlg::kSummary), "3 Dateien,     4 KByte");
    d.ClickItem(dlg::kCancel);
  });
}

// Update is enabled only while something is armed for it. The parent line must not arm a recursive
// scan, and moving to the file list must cancel one already armed.
TEST_F(SelectionTree, TheParentLineDisarmsAndAFileListClickDisarms) {
  SelectFiles([&](UiDialog& d) {
    d.PickListLine(dlg::kDirList, 0);  // "[..]"
    d.ClickItem(dlg::kRecursive);
    EXPECT_FALSE(d.IsItemEnabled(dlg::kUpdate));
    d.PickListLine(dlg::kDirList, LineOf(d, dlg::kDirList, "[SUB]"));
    d.ClickItem(dlg::kRecursive);
    EXPECT_TRUE(d.IsItemEnabled(dlg::kUpdate));
    // Sends the notification a click in the file list produces, without changing any mark, so the
    // disarming is tied to the notification itself.
    d.Command(dlg::kFileList, kLbnSelChange);
    EXPECT_FALSE(d.IsItemEnabled(dlg::kUpdate));
    d.ClickItem(dlg::kCancel);
  });
}

// A line counts as a duplicate when path and size both match. The size is read again at each
// update, so a file that grew in between gets a second line.
TEST_F(SelectionTree, SameFileTwiceIsListedOnceUnlessItsSizeChanged) {
  SelectFiles([&](UiDialog& d) {
    AddFiles(d, {"A.TXT"});
    AddFiles(d, {"A.TXT"});
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 1);
    // Five bytes are cut to 0 KByte. The singular is padded with two blanks to the width of
    // "Dateien", which keeps the comma in place.
    EXPECT_EQ(d.ItemText(dlg::kSummary), "1 Datei  ,     0 KByte");
    WriteFile(Path("A.TXT"), "grown larger");
    AddFiles(d, {"A.TXT"});
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 2) << "a changed size makes another line";
    // A second scan of the same tree adds nothing.
    AddRecursively(d, "[SUB]");
    AddRecursively(d, "[SUB]");
    // Two lines for A.TXT plus SUB/B.TXT and SUB/DEEP/C.TXT. The repeated scan contributes
    // nothing.
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 4);
    d.ClickItem(dlg::kCancel);
  });
}

// The total is reduced by the size stored with each removed line, not by what is on disk now, so
// it stays equal to the sum of the remaining lines.
TEST_F(SelectionTree, RemovingMarkedLinesTakesExactlyThoseAndTheirSizes) {
  WriteFile(Path("F.TXT"), std::string(1024, 'f'));
  SelectFiles([&](UiDialog& d) {
    AddFiles(d, {"A.TXT", "F.TXT"});
    AddRecursively(d, "[SUB]");
    // A.TXT 5, F.TXT 1024, SUB/B.TXT 2000, SUB/DEEP/C.TXT 3000
    ASSERT_EQ(d.ListCount(dlg::kSelectionList), 4);
    // 5 + 1024 + 2000 + 3000 = 6029 bytes, cut to 5 KByte.
    EXPECT_EQ(d.ItemText(dlg::kSummary), "4 Dateien,     5 KByte");
    d.PickListLine(dlg::kSelectionList, 0);
    d.PickListLine(dlg::kSelectionList, 2);
    EXPECT_TRUE(d.IsItemEnabled(dlg::kRemove));
    // The file on line 2 changes meanwhile: its line still takes its own size.
    WriteFile(Path("SUB/B.TXT"), std::string(9000, 'b'));
    d.ClickItem(dlg::kRemove);
    EXPECT_EQ(SelectedPaths(d), (std::vector<std::string>{Path("F.TXT"), Path("SUB/DEEP/C.TXT")}));
    // 6029 - 5 - 2000 leaves 4024. Subtracting the new size of 9000 instead would have driven the
    // total below zero.
    EXPECT_EQ(d.ItemText(dlg::kSummary), "2 Dateien,     3 KByte");  // 4024 bytes
    EXPECT_FALSE(d.IsItemEnabled(dlg::kRemove));
    // Index 0 is used both times because the remaining line moves up after the first removal.
    for (int i = 0; i < 2; ++i) {
      d.PickListLine(dlg::kSelectionList, 0);
      d.ClickItem(dlg::kRemove);
    }
    // Removing the last line singly leaves a summary that counts zero, in the singular form.
    // Remove All, checked below, leaves the field blank instead.
    EXPECT_EQ(d.ItemText(dlg::kSummary), "0 Datei  ,     0 KByte");
    EXPECT_FALSE(d.IsItemEnabled(dlg::kRemoveAll));
    AddFiles(d, {"A.TXT"});
    d.ClickItem(dlg::kRemoveAll);
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 0);
    EXPECT_EQ(d.ItemText(dlg::kSummary), "");
    d.ClickItem(dlg::kCancel);
  });
}

// The selected paths are kept relative to the start directory, so leaving its tree makes the list
// worthless: it is emptied, and the selecting controls stay off until a new start is set.
TEST_F(SelectionTree, LeavingTheStartTreeEmptiesTheListUntilANewStart) {
  SelectFiles([&](UiDialog& d) {
    AddFiles(d, {"A.TXT"});
    d.DoubleClickListLine(dlg::kDirList, 0);  // "[..]"
    EXPECT_EQ(d.ItemText(dlg::kStartDirectory), "");
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 0);
    EXPECT_TRUE(d.IsItemEnabled(dlg::kSetStart));
    for (int id : {dlg::kSelectAll, dlg::kDeselectAll, dlg::kUpdate, dlg::kRecursive})
      EXPECT_FALSE(d.IsItemEnabled(id)) << id;
    // OK without a valid start directory is refused with a message, and the dialog stays open for
    // the user to correct it.
    PressOk(d);
    ASSERT_EQ(information_.size(), 1u);
    EXPECT_EQ(information_[0],
              "Sie müssen vor der Chiffrierung ein gültiges StartDirectory auswählen !. "
              "Betätigen Sie Abbruch um den Dialog abzubrechen !");
    EXPECT_FALSE(d.Ended());
    // Back in and below: the start directory stays invalid until S&tart Dir.
    d.DoubleClickListLine(dlg::kDirList, LineOf(d, dlg::kDirList, "[tree]"));
    EXPECT_FALSE(d.IsItemEnabled(dlg::kSelectAll));
    d.ClickItem(dlg::kSetStart);
    EXPECT_EQ(d.ItemText(dlg::kStartDirectory), Root());
    EXPECT_TRUE(d.IsItemEnabled(dlg::kSelectAll));
    // Going down does not invalidate the start. The file picked there is therefore relative to the
    // root and keeps its "SUB/" part.
    d.DoubleClickListLine(dlg::kDirList, LineOf(d, dlg::kDirList, "[SUB]"));
    EXPECT_FALSE(d.IsItemEnabled(dlg::kSetStart)) << "a subdirectory stays in the tree";
    AddFiles(d, {"B.TXT"});
    EXPECT_EQ(RelativeToStart(SelectedPaths(d)[0], Root() + "/"), "SUB/B.TXT");
    d.ClickItem(dlg::kCancel);
  });
}

// Changing the drive invalidates the start directory by itself. The dialog does not check whether
// the new drive happens to lead back into the tree.
TEST_F(SelectionTree, ADriveLineInvalidatesTheStartEvenInsideTheTree) {
  // Drive D: is mounted at SUB, inside the start tree.
  InstallDriveTable(std::make_unique<FakeDriveTable>(std::vector<FakeDriveTable::Entry>{
      {{'C', "/", kDriveFixed}, 1 << 30}, {{'D', Path("SUB"), kDriveFixed}, 1 << 30}}));
  SelectFiles([&](UiDialog& d) {
    d.DoubleClickListLine(dlg::kDirList, LineOf(d, dlg::kDirList, "[-d-]"));
    EXPECT_EQ(ListLines(d, dlg::kFileList), (std::vector<std::string>{".h2", "B.TXT"}));
    EXPECT_TRUE(d.IsItemEnabled(dlg::kSetStart));
    EXPECT_FALSE(d.IsItemEnabled(dlg::kSelectAll));
    d.ClickItem(dlg::kCancel);
  });
  // The drive table is global, so the fake one is taken out again before other tests run.
  InstallDriveTable(nullptr);
}

// The total must be carried in 64 bits from the scan to the main dialog, and the path must not be
// cut to a fixed buffer.
TEST_F(SelectionTree, TrueSizesBeyond32BitsAndPathsBeyond255Characters) {
  // A sparse file of 5 GiB, deep below a path of more than 255 characters.
  std::string deep = "L";
  while (deep.size() < 300) deep += "/LEVEL" + std::to_string(deep.size());
  // `deep` grows by one short name at a time, "L/LEVEL1/LEVEL8/LEVEL15" and so on, until it has at
  // least 300 characters. The whole path is long while each single name stays well below the usual
  // 255-byte limit.
  std::filesystem::create_directories(Path(deep));
  WriteFile(Path(deep + "/BIG.ISO"), "");
  // Extends the empty file to 5 * 2^30 = 5368709120 bytes, which is 5242880 KByte. The cast comes
  // before the shift because the result does not fit into 32 bits.
  std::filesystem::resize_file(Path(deep + "/BIG.ISO"), std::int64_t{5} << 30);
  SelectFiles([&](UiDialog& d) {
    AddRecursively(d, "[L]");
    ASSERT_EQ(SelectedPaths(d), std::vector<std::string>{Path(deep + "/BIG.ISO")});
    EXPECT_EQ(d.ItemText(dlg::kSummary), "1 Datei  ,     5242880 KByte");
    PressOk(d);
  });
  EXPECT_EQ(Operation().operationTotal, std::int64_t{5} << 30);
  EXPECT_EQ(main_->ItemText(main_ids::kSizeField), "5368709120");
}

// The file is deleted after the dialog has listed it, so its line can still be marked. The update
// must drop it without a message and still take the other marked file.
TEST_F(SelectionTree, AMarkedFileThatIsGoneIsPassedOver) {
  SelectFiles([&](UiDialog& d) {
    std::filesystem::remove(Path("A.TXT"));
    AddFiles(d, {"A.TXT", ".hidden"});
    EXPECT_EQ(SelectedPaths(d), std::vector<std::string>{Path(".hidden")});
    EXPECT_TRUE(information_.empty());
    d.ClickItem(dlg::kCancel);
  });
}

// The path column is 41 characters wide: a path that fits exactly stays whole, and one character
// more replaces the middle directories with "..".
TEST_F(SelectionTree, PathsOf41CharactersShowWholeAnd42Shortened) {
  // Relative paths of exactly 41 and 42 characters.
  const std::string dir = "D123456789/E123456789/";
  // `dir` has 22 characters, so 19 times "x" makes 41. The other name has 19 times "y" and a final
  // "z", which makes 42 and shows that the end of the name survives.
  const std::string name41 = dir + std::string(41 - dir.size(), 'x');
  const std::string name42 = dir + std::string(42 - dir.size() - 1, 'y') + "z";
  WriteFile(Path(name41), "1");
  WriteFile(Path(name42), "2");
  SelectFiles([&](UiDialog& d) {
    AddRecursively(d, "[D123456789]");
    ASSERT_EQ(d.ListCount(dlg::kSelectionList), 2);
    // What the list shows of each line: the part in front of the tab.
    auto* list = qobject_cast<QListWidget*>(d.Item(dlg::kSelectionList));
    // Finds out which line holds which file instead of relying on the sort order.
    const bool firstIs41 = LinePath(d.ListText(dlg::kSelectionList, 0)) == Path(name41);
    const std::string shown41 = list->item(firstIs41 ? 0 : 1)->text().toStdString();
    const std::string shown42 = list->item(firstIs41 ? 1 : 0)->text().toStdString();
    EXPECT_EQ(shown41.substr(0, 41), name41);
    const std::string shortened = "D123456789/../" + std::string(19, 'y') + "z";
    // The shortened path has 14 + 20 = 34 characters, so 7 blanks fill the column and keep the
    // sizes aligned.
    EXPECT_EQ(shown42.substr(0, 41), shortened + std::string(41 - shortened.size(), ' '));
    EXPECT_EQ(shown41.size(), shown42.size()) << "both lines end with their size column";
    d.ClickItem(dlg::kCancel);
  });
}

// Enter arrives as the OK command, and its meaning depends on the list that has the focus. The
// focus must therefore be set before each command, and in neither list may the dialog end.
TEST_F(SelectionTree, EnterInTheFileListDoesNothingAndInTheDirectoryListEnters) {
  SelectFiles([&](UiDialog& d) {
    d.SetFocusItem(dlg::kFileList);
    d.Command(dlg::kOk);
    EXPECT_FALSE(d.Ended());
    d.ListSetCurSel(dlg::kDirList, LineOf(d, dlg::kDirList, "[SUB]"));
    d.SetFocusItem(dlg::kDirList);
    d.Command(dlg::kOk);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(ListLines(d, dlg::kFileList), (std::vector<std::string>{".h2", "B.TXT"}));
    d.ClickItem(dlg::kCancel);
  });
}

// Registers an answer for the information dialog before opening the selection dialog, because the
// first runs modally inside the second.
TEST_F(SelectionTree, DoubleClickOnASelectedLineNamesItsFile) {
  int shown = 0;
  SetDialogAnswer(file_info_ids::kDialog, [&](UiDialog& info) {
    ++shown;
    EXPECT_EQ(info.ItemText(file_info_ids::kPath), ShortenPath(Path("OTHER/E.TXT"), 45));
    info.ClickItem(file_info_ids::kOk);
  });
  SelectFiles([&](UiDialog& d) {
    AddFiles(d, {"A.TXT"});
    AddRecursively(d, "[OTHER]");
    d.DoubleClickListLine(dlg::kSelectionList, 1);
    EXPECT_EQ(Operation().currentFile, Path("OTHER/E.TXT"));
    // Cleared so that the next check can only pass if Enter sets the name again.
    Operation().currentFile.clear();
    d.SetFocusItem(dlg::kSelectionList);
    d.Command(dlg::kOk);  // Enter on the selection list acts as a double click
    EXPECT_EQ(Operation().currentFile, Path("OTHER/E.TXT"));
    EXPECT_FALSE(d.Ended());
    d.ClickItem(dlg::kCancel);
  });
  EXPECT_EQ(shown, 2) << "each double click opens dialog 10";
}

// After OK the selection moves into the program's own list and the main dialog shows it. The start
// directory gets a trailing slash, and the total is 5 + 2000 + 3000 = 5005.
TEST_F(SelectionTree, AcceptedSelectionBecomesTheProgramsList) {
  SelectFiles([&](UiDialog& d) {
    AddFiles(d, {"A.TXT"});
    AddRecursively(d, "[SUB]");
    d.DoubleClickListLine(dlg::kDirList,
                          LineOf(d, dlg::kDirList, "[OTHER]"));  // browsing changes directory
    PressOk(d);
  });
  EXPECT_TRUE(Operation().selectionPresent);
  EXPECT_EQ(Operation().startDirectory, Root() + "/");
  EXPECT_EQ(Operation().operationTotal, 5005);
  ASSERT_EQ(Selection().Count(), 3);
  EXPECT_EQ(Selection().Entries()[0].path, Path("A.TXT"));
  EXPECT_EQ(Selection().Entries()[2].size, 3000);
  EXPECT_EQ(main_->ItemText(main_ids::kInputField), ">> Auswahl Liste <<");
  EXPECT_EQ(main_->ItemText(main_ids::kOutputField), "ARCHIV00.EXE");
  EXPECT_EQ(main_->ItemText(main_ids::kSizeField), "5005");
  EXPECT_TRUE(main_->IsButtonChecked(main_ids::kSelection));
  EXPECT_TRUE(main_->IsButtonChecked(main_ids::kOriginal));
  EXPECT_FALSE(main_->IsItemEnabled(main_ids::kSelectFiles));
  EXPECT_TRUE(main_->IsItemEnabled(main_ids::kEncrypt));
  EXPECT_EQ(std::filesystem::current_path().string(), Root()) << "the directory is restored";
}

// Today as strftime writes it in `format`.
std::string Today(const char* format) {
  // The result has 10 characters in each format used here, so 16 bytes hold it with its
  // terminator.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

TEST_F(SelectionTree, TheDateFieldShowsTodayInTheDateOrderAndTheOutputNameTakesTheFocus) {
  const std::pair<int, const char*> orders[] = {
      {0, "%m/%d/%Y"},  // month/day/year
      {1, "%d/%m/%Y"},  // day/month/year
      {2, "%Y/%m/%d"},  // year/month/day
  };
  for (const auto& [order, format] : orders) {
    SCOPED_TRACE(format);
    Settings().dateOrder = order;
    // Taken before the dialog runs, for the case that midnight passes in between. A shown date
    // that differs from it is then compared with the day after the command.
    const std::string before = Today(format);
    SelectFiles([&](UiDialog& d) {
      // Puts the focus elsewhere first, so that finding it on the output name proves that the
      // accepted selection moved it.
      main_->SetFocusItem(main_ids::kInputField);
      AddFiles(d, {"A.TXT"});
      PressOk(d);
    });
    const std::string shown = main_->ItemText(main_ids::kDateField);
    if (shown != before) {
      EXPECT_EQ(shown, Today(format)) << "neither the day the command began nor the day it ended";
    }
    EXPECT_EQ(main_->FocusItem(), main_ids::kOutputField);
  }
}

// File names are bytes and need not be valid UTF-8. What is shown may be converted, but picking
// and storing must use the bytes themselves, or the file could not be opened again.
TEST_F(SelectionTree, NamesOfAnyBytesAreShownReadablyAndSelectedByTheirBytes) {
  // A Latin-1 byte that is not valid UTF-8 here, followed by a control character. They are shown
  // as a letter with an umlaut and as "^A".
  const std::string directory = "D\xE4\x01";
  WriteFile(Path(kLatin1Name), "1");
  WriteFile(Path(directory + "/" + kUtf8Name), "22");
  SelectFiles([&](UiDialog& d) {
    const std::vector<QString> files = ShownLines(d, dlg::kFileList);
    EXPECT_NE(std::find(files.begin(), files.end(), kLatin1Shown), files.end());
    const std::vector<QString> directories = ShownLines(d, dlg::kDirList);
    EXPECT_NE(std::find(directories.begin(), directories.end(), QString::fromUtf8("[D\xC3\xA4^A]")),
              directories.end());
    AddFiles(d, {kLatin1Name, "A.TXT"});
    // Looks the line up by its raw bytes, not by the readable form checked above.
    AddRecursively(d, "[" + directory + "]");
    // In the order of what is shown: "D" before "\xC3\xA4".
    EXPECT_EQ(SelectedPaths(d),
              (std::vector<std::string>{Path("A.TXT"), Path(directory + "/" + kUtf8Name),
                                        Path(kLatin1Name)}));
    const std::vector<QString> selected = ShownLines(d, dlg::kSelectionList);
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_TRUE(selected[1].startsWith(QString::fromUtf8("D\xC3\xA4^A/") + kUtf8Shown));
    EXPECT_TRUE(selected[2].startsWith(kLatin1Shown));
    // The line of A.TXT goes; the others stay as they were.
    d.PickListLine(dlg::kSelectionList, 0);
    d.ClickItem(dlg::kRemove);
    PressOk(d);
  });
  ASSERT_EQ(Selection().Count(), 2);
  EXPECT_EQ(Selection().Entries()[0].path, Path(directory + "/" + kUtf8Name));
  EXPECT_EQ(Selection().Entries()[1].path, Path(kLatin1Name));
  // The sizes of the two files left are 2 and 1. A.TXT took its 5 bytes with it when its line was
  // removed.
  EXPECT_EQ(Operation().operationTotal, 3);
}

// The proposed number counts up until the name is free, so an existing archive is not offered for
// overwriting. With SFX off the name ends in .KX3 instead of .EXE.
TEST_F(SelectionTree, OutputNameSkipsAnArchiveThatExists) {
  Settings().SFX = false;
  WriteFile(Path("ARCHIV00.KX3"), "x");
  SelectFiles([&](UiDialog& d) {
    AddFiles(d, {"A.TXT"});
    PressOk(d);
  });
  EXPECT_EQ(main_->ItemText(main_ids::kOutputField), "ARCHIV01.KX3");
}

// OK on an empty list leaves the size and date fields and the earlier list alone, yet the total
// becomes 0 and the input field "*.*".
TEST_F(SelectionTree, OkWithAnEmptyListIsNoSelection) {
  Selection().BuildOne(Path("A.TXT"), 5);
  SelectFiles([&](UiDialog& d) {
    // Marker texts no real size or date could equal, so any write to the fields would show.
    main_->SetItemText(main_ids::kSizeField, "untouched");
    main_->SetItemText(main_ids::kDateField, "untouched");
    PressOk(d);
  });
  EXPECT_FALSE(Operation().selectionPresent);
  EXPECT_EQ(Operation().operationTotal, 0);
  EXPECT_EQ(main_->ItemText(main_ids::kSizeField), "untouched");
  EXPECT_EQ(main_->ItemText(main_ids::kDateField), "untouched");
  EXPECT_EQ(main_->ItemText(main_ids::kInputField), "*.*");
  EXPECT_EQ(Selection().Count(), 1) << "the previous list stays";
}

// The dialog works on its own list until OK. Cancelling after a scan therefore leaves the
// program's earlier entry in place.
TEST_F(SelectionTree, CancelKeepsThePreviousList) {
  Selection().BuildOne(Path("A.TXT"), 5);
  SelectFiles([&](UiDialog& d) {
    AddRecursively(d, "[SUB]");
    d.ClickItem(dlg::kCancel);
  });
  EXPECT_FALSE(Operation().selectionPresent);
  ASSERT_EQ(Selection().Count(), 1);
  EXPECT_EQ(Selection().Entries()[0].path, Path("A.TXT"));
}

TEST_F(SelectionTree, CriteriaDecideWhatAnUpdateTakes) {
  Settings().FAF = false;
  Settings().DFM = "*.txt";
  Settings().FGT = 1;  // larger than 1 KB
  SelectFiles([&](UiDialog& d) {
    information_.clear();
    AddFiles(d, {"A.TXT", ".hidden"});
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 0) << "both are too small";
    // What the criteria left out is said, by name.
    EXPECT_EQ(information_, (std::vector<std::string>{
                                "Diese markierten Dateien erfüllen die Suchkriterien nicht und "
                                "wurden nicht übernommen:\n.hidden\nA.TXT"}));
    AddRecursively(d, "[SUB]");
    EXPECT_EQ(SelectedPaths(d),
              (std::vector<std::string>{Path("SUB/B.TXT"), Path("SUB/DEEP/C.TXT")}));
    d.ClickItem(dlg::kCancel);
  });
}

// The hint follows Enter events, which are sent directly to the widgets so that no real pointer is
// needed. The table is then compared with the dialog's list of controls, so a new control needs a
// row here.
TEST_F(SelectionTree, HintLineNamesEveryControlUnderThePointer) {
  constexpr const char* kPressF1 = "Betätigen Sie die Taste F1 um weitere Hilfe zu erhalten !";
  const std::pair<int, const char*> hints[] = {
      {dlg::kExpert, "Anzeigen bzw. Ändern der Datei - Suchkriterien"},
      {dlg::kFileList, "Dateien im ausgewählten Verzeichnis"},
      {dlg::kDirList, "Directories im ausgewählten Verzeichnis"},
      {dlg::kSetStart, "Start Verzeichnis für Auswahl setzen"},
      {dlg::kSelectAll, "Alle Dateien markieren"},
      {dlg::kDeselectAll, "Markierung zurücknehmen"},
      {dlg::kUpdate, "Dateiliste mit markierten Dateien aktualisieren"},
      {dlg::kRemove, "Markierte Dateien aus Liste entfernen"},
      {dlg::kRemoveAll, "Alle Dateien aus Liste entfernen"},
      {dlg::kSelectionList, "Liste der ausgewählten Dateien"},
      {dlg::kOk, "Auswahl Dialog verlassen und Auswahl übernehmen"},
      {dlg::kCancel, "Auswahl Dialog abbrechen"},
      {dlg::kHelp, "Hilfe zum Thema Dateiauswahl anzeigen"},
      {dlg::kSummary, "Information zur aktuellen Auswahl"},
      {dlg::kRecursive, "Dateien im markierten Verzeichnis rekursiv auswählen"},
      // Controls without a hint of their own, and the dialog's surface (0).
      {dlg::kStartDirectory, kPressF1},
      {dlg::kClock, kPressF1},
      {dlg::kHintLine, kPressF1},
      {0, kPressF1},
  };
  SelectFiles([&](UiDialog& d) {
    for (const auto& [id, text] : hints) {
      // The dialog reports only a change of place: each row names another one.
      QEvent enter(QEvent::Enter);
      // Id 0 stands for the dialog's own surface, which has no item to look up.
      QCoreApplication::sendEvent(id == 0 ? static_cast<QWidget*>(&d) : d.Item(id), &enter);
      EXPECT_EQ(d.ItemText(dlg::kHintLine), text) << id;
    }
    d.ClickItem(dlg::kCancel);
  });
  // Every control of the dialog is in the table.
  for (int id : dlg::kControls) {
    bool listed = false;
    for (const auto& row : hints) listed |= row.first == id;
    EXPECT_TRUE(listed) << id;
  }
}

// The dialog with a selection list of room for three lines.
TEST_F(SelectionTree, FullListShowsMessage130WhenReallyFull) {
  // This test creates the dialog itself, because it needs a list of three lines. It therefore also
  // has to create the main dialog that the constructor refers to.
  main_ = std::make_unique<MAINDLGPROC>(nullptr);
  main_->CreateModeless();
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    AddFiles(d, {"A.TXT", ".hidden"});
    EXPECT_TRUE(information_.empty()) << "two of three lines";
    AddRecursively(d, "[SUB]");
    // The scan puts SUB/B.TXT on the last free line and is refused at SUB/DEEP/C.TXT, which gives
    // a single message.
    ASSERT_EQ(information_.size(), 1u);
    EXPECT_EQ(information_[0], "Speicherkapazität der Listbox unter 16 Bit Windows erschöpft!");
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 3);
    EXPECT_EQ(d.ItemText(dlg::kSummary), "3 Dateien,     1 KByte");  // 5 + 3 + 2000
    // Still full: a file that would be taken meets the message again, even
    // one already listed.
    AddFiles(d, {"A.TXT"});
    // The full list is noticed before the duplicate is, so even a file already listed brings the
    // message while no line is free.
    EXPECT_EQ(information_.size(), 2u);
    // Removing a line makes room: a duplicate is then no message, a new
    // file takes the free line, and the next one is refused again.
    d.PickListLine(dlg::kSelectionList,
                   LineOf(d, dlg::kSelectionList, DisplayLine(".hidden", 3, Path(".hidden"))));
    d.ClickItem(dlg::kRemove);
    AddFiles(d, {"A.TXT"});
    EXPECT_EQ(information_.size(), 2u);
    // OTHER/E.TXT takes the line that .hidden gave up. The list is full again, which is why adding
    // .hidden back raises the third message.
    AddRecursively(d, "[OTHER]");
    EXPECT_EQ(information_.size(), 2u);
    EXPECT_EQ(d.ListCount(dlg::kSelectionList), 3);
    AddFiles(d, {".hidden"});
    EXPECT_EQ(information_.size(), 3u);
    d.ClickItem(dlg::kCancel);
  });
  // The second argument is the capacity in lines. The answer registered above runs inside
  // RunModal(), which returns 1 after the click on Cancel.
  ARCHIVDLGPROC dialog(*main_, 3);
  EXPECT_EQ(dialog.RunModal(), 1);
}

}  // namespace
