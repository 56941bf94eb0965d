// Dialog 23, "Experten Einstellungen", opened by "E&xpert" of dialog 9.
#include <gtest/gtest.h>

#include <QShortcut>
#include <functional>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/report_error.h"
#include "kvx32/messages/error_window.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/criteria_ids.h"
#include "resources/dialogs/selection_ids.h"
#include "resources/help/help_contexts.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/support/file_helpers.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace dlg = criteria_ids;

class CriteriaDialogTest : public SelectionDialogTest {
 protected:
  // Opens dialog 23 from dialog 9 and runs `steps` in it.
  void Criteria(std::function<void(UiDialog&)> steps) {
    // Installed before dialog 9 opens, because the click on "E&xpert" runs dialog 23 to its end
    // before the next line in dialog 9 continues. If steps leaves the dialog open, Cancel closes
    // it.
    SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
      steps(d);
      if (!d.Ended()) d.Command(dlg::kCancel);
    });
    SelectFiles([](UiDialog& d) {
      d.ClickItem(selection_ids::kExpert);
      d.ClickItem(selection_ids::kCancel);
    });
  }

  // Clears "all files", keeps only "A&rchiv", with exact attributes, and
  // types the mask and the four numbers.
  static void Fill(UiDialog& d, const char* older, const char* younger, const char* larger,
                   const char* smaller) {
    // Clicks toggle, so this relies on the opening state: "all files" and the four attributes
    // ticked, exact not. Called twice in one dialog it would turn the boxes back.
    d.ClickItem(dlg::kAllFiles);
    d.ClickItem(dlg::kExact);
    for (int id : {dlg::kSystem, dlg::kReadOnly, dlg::kHidden}) d.ClickItem(id);
    d.SetItemText(dlg::kMask, "*.TXT");
    d.SetItemText(dlg::kOlderThan, older);
    d.SetItemText(dlg::kYoungerThan, younger);
    d.SetItemText(dlg::kLargerThan, larger);
    d.SetItemText(dlg::kSmallerThan, smaller);
  }
};

TEST_F(CriteriaDialogTest, OpensWithTheSettingsCriteria) {
  Criteria([](UiDialog& d) {
    EXPECT_TRUE(d.IsButtonChecked(dlg::kAllFiles));
    EXPECT_FALSE(d.IsButtonChecked(dlg::kExact));
    for (int id : {dlg::kArchive, dlg::kSystem, dlg::kHidden, dlg::kReadOnly})
      EXPECT_TRUE(d.IsButtonChecked(id)) << id;
    EXPECT_EQ(d.ItemText(dlg::kMask), "*");
    EXPECT_EQ(d.ItemText(dlg::kOlderThan), "0");
    EXPECT_EQ(d.ItemText(dlg::kYoungerThan), "99999");
    EXPECT_EQ(d.ItemText(dlg::kLargerThan), "0");
    EXPECT_EQ(d.ItemText(dlg::kSmallerThan), "99999");
    d.ClickItem(dlg::kCancel);
  });
}

// Shows which field feeds which setting: older 2 goes to FOT and larger 7 to FGT, while the 0 in
// younger and smaller becomes 99999 in FNT and FST.
TEST_F(CriteriaDialogTest, OkAppliesForTheRunAndZeroMeansNoLimit) {
  Criteria([](UiDialog& d) {
    Fill(d, "2", "0", "7", "0");
    d.ClickItem(dlg::kOk);
  });
  const AppSettings& s = Settings();
  EXPECT_FALSE(s.FAF);
  EXPECT_TRUE(s.EFA);
  // With all four attributes DFA is 39; clearing system, read-only and hidden takes off 7 and
  // leaves 32.
  EXPECT_EQ(s.DFA, 32);
  EXPECT_EQ(s.DFM, "*.TXT");
  EXPECT_EQ(s.FOT, 2);
  EXPECT_EQ(s.FNT, 99999);
  EXPECT_EQ(s.FGT, 7);
  EXPECT_EQ(s.FST, 99999);
  EXPECT_EQ(IniText().find("DFA"), std::string::npos) << "OK writes nothing";
}

TEST_F(CriteriaDialogTest, CancelChangesNothing) {
  Criteria([](UiDialog& d) {
    Fill(d, "2", "3", "4", "5");
    d.ClickItem(dlg::kCancel);
  });
  EXPECT_TRUE(Settings().FAF);
  EXPECT_EQ(Settings().DFA, 39);
  EXPECT_EQ(Settings().FNT, 99999);
}

// Save both applies the values and writes them. The keys follow their own order, not that of the
// fields, and younger "0" is written as the converted 99999, while the empty larger field is
// written as an empty FGT.
TEST_F(CriteriaDialogTest, SaveWritesTheKeysInOrderAndStaysOpen) {
  Criteria([](UiDialog& d) {
    Fill(d, "0", "0", "", "12");
    d.ClickItem(dlg::kSave);
    EXPECT_FALSE(d.Ended());
    d.ClickItem(dlg::kCancel);  // what Save applied stays
  });
  EXPECT_FALSE(Settings().FAF);
  EXPECT_EQ(Settings().FST, 12);
  EXPECT_EQ(IniText(),
            "[KVX32]\nDFA=32\nEFA=1\nFAF=0\nFNT=99999\nFOT=0\nFGT=\nFST=12\nDFM=*.TXT\n");
  // An empty FGT reads back as 0.
  Settings() = AppSettings{};
  // A value other than 0, so that the 0 found after loading must come from the empty key and not
  // from what was there before.
  Settings().FGT = 5;
  LoadAppSettings();
  EXPECT_EQ(Settings().FGT, 0);
  EXPECT_EQ(Settings().FST, 12);
  EXPECT_EQ(Settings().DFM, "*.TXT");
}

// The file must hold either all eight keys or its old content. Cancel from the helper closes the
// dialog, which Save leaves open.
TEST_F(CriteriaDialogTest, ASaveTheFileCannotTakeWholeWritesNoKey) {
  InstallWindowErrorReporter();
  const std::string old = "[KVX32]\nDFA=39\nFST=99999\n";
  WriteFile(IniPath(), old);
  Criteria([&](UiDialog& d) {
    Fill(d, "0", "0", "", "12");
    // Room for a few of the keys, not for all eight.
    FileSizeLimit limit(old.size() + 24);
    d.ClickItem(dlg::kSave);
  });
  EXPECT_EQ(IniText(), old);
  EXPECT_EQ(information_, std::vector<std::string>{"Fehler beim Schreiben der Datei KVX32.INI"});
  // TearDown does not touch the error reporter, so the test removes it itself.
  SetErrorReporter(nullptr);
}

TEST_F(CriteriaDialogTest, F1OpensTheHelpOfEachDialog) {
  std::vector<int> asked;
  // The handler writes into a local vector, so it is removed again before the test ends.
  SetHelpHandler([&](int context) { asked.push_back(context); });
  auto pressF1 = [](UiDialog& d) {
    auto* f1 = d.findChild<QShortcut*>();
    ASSERT_NE(f1, nullptr);
    // The shortcut's signal is raised directly, so the test does not depend on which window has
    // the keyboard focus.
    emit f1->activated();
  };
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    pressF1(d);
    d.ClickItem(dlg::kCancel);
  });
  // F1 is pressed in dialog 9 before "E&xpert" is clicked, which gives the order of the two
  // contexts expected below.
  SelectFiles([&](UiDialog& d) {
    pressF1(d);
    d.ClickItem(selection_ids::kExpert);
    d.ClickItem(selection_ids::kCancel);
  });
  SetHelpHandler(nullptr);
  EXPECT_EQ(asked,
            (std::vector<int>{help_contexts::kSelectFiles, help_contexts::kSelectionCriteria}));
}

}  // namespace
