// Dialog 8, "Setup", opened by the main dialog's command 202.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/messages/error_window.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/setup_ids.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/support/file_helpers.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace dlg = setup_ids;

// The check boxes of the dialog with the flag each shows.
struct Box {
  int id;
  bool AppSettings::*flag;
};
// Tests walk this table through `s.*box.flag`, so one loop covers the twelve on/off settings. SFX,
// DEA, DAE and DAN are not in it: they belong to format buttons, method buttons, a text field and
// no control at all, so each test checks them separately. A check box left out here would escape
// these loops.
const Box kBoxes[] = {
    {dlg::kLastDirectory, &AppSettings::SWD},
    {dlg::kDeleteOnly, &AppSettings::DNW},
    {dlg::kRemoveEmpty, &AppSettings::RED},
    {dlg::kCreateDirectories, &AppSettings::CDR},
    {dlg::kEncryptWithoutList, &AppSettings::NDC},
    {dlg::kWipeWithoutList, &AppSettings::NDW},
    {dlg::kMultitasking, &AppSettings::IMR},
    {dlg::kMaskedPassword, &AppSettings::HPW},
    {dlg::kWipeAfterEncrypt, &AppSettings::WAC},
    {dlg::kAppendExtension, &AppSettings::HVE},
    {dlg::kAskWipe, &AppSettings::PBW},
    {dlg::kAskOverwrite, &AppSettings::PBO},
};

class SetupDialogTest : public SelectionDialogTest {
 protected:
  void SetUp() override {
    SelectionDialogTest::SetUp();
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
    // Puts the main dialog on a known method. Tests that pick kXor in dialog 8 then see whether
    // kDes3 stays checked or gives way.
    main_->Command(main_ids::kDes3);
    main_->Command(main_ids::kFormatExe);  // as the start-up shows SFX
  }

  // Command 202 with `steps` run in the opened dialog 8; Cancel ends it if
  // the steps did not.
  void OpenSetup(std::function<void(UiDialog&)> steps) {
    // Without this flag, a dialog that never opened would skip the expectations in `steps` and the
    // test would still pass.
    bool ran = false;
    // The answer must be set before the command. It may capture locals by reference because
    // Command returns only after the dialog has been answered.
    SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
      ran = true;
      steps(d);
      // Cancel is not neutral: it can bring back DAE and leaves applied check boxes as they are.
      // Tests whose steps leave the dialog open therefore see the settings as they are after that
      // Cancel.
      if (!d.Ended()) d.ClickItem(dlg::kCancel);
    });
    main_->Command(main_ids::kSetup);
    EXPECT_TRUE(ran) << "dialog 8 did not open";
  }

  static std::string InvalidExtensionText() {
    return std::string(*LoadString(string_ids::kInvalidExtension));
  }
};

// Every setting differs from its built-in default.
AppSettings Unusual() {
  AppSettings s;
  // Flips the built-in value, so a dialog showing defaults instead of the settings fails on every
  // box. PBW, for example, goes from true to false.
  for (const Box& box : kBoxes) s.*box.flag = !(s.*box.flag);
  s.SFX = false;
  s.DEA = 1;
  s.DAE = "ABC";
  s.DAN = "BACKUP";
  return s;
}

TEST_F(SetupDialogTest, OpensWithTheSettings) {
  Settings() = Unusual();
  OpenSetup([](UiDialog& d) {
    // The lambda needs no capture: Unusual() builds the same values on each call.
    for (const Box& box : kBoxes)
      EXPECT_EQ(d.IsButtonChecked(box.id), Unusual().*box.flag) << box.id;
    EXPECT_TRUE(d.IsButtonChecked(dlg::kFormatArchive)) << "SFX 0 shows KRYVOX";
    EXPECT_FALSE(d.IsButtonChecked(dlg::kFormatExe));
    EXPECT_TRUE(d.IsButtonChecked(dlg::kDes1));
    for (int id : {dlg::kXor, dlg::kDes2, dlg::kDes3}) EXPECT_FALSE(d.IsButtonChecked(id)) << id;
    EXPECT_EQ(d.ItemText(dlg::kExtension), "ABC");
  });
  // DEA 0, 1 and 3 select kXor, kDes1 and kDes3 elsewhere in these tests. With 9 no method button
  // is checked, rather than one being picked as a fallback.
  Settings().DEA = 9;  // no method of the four
  OpenSetup([](UiDialog& d) {
    for (int id : {dlg::kXor, dlg::kDes1, dlg::kDes2, dlg::kDes3})
      EXPECT_FALSE(d.IsButtonChecked(id)) << id;
  });
}

TEST_F(SetupDialogTest, OkAppliesForTheRunAndSwitchesTheMainDialogsMethodAndFormat) {
  OpenSetup([](UiDialog& d) {
    d.ClickItem(dlg::kLastDirectory);  // SWD on
    d.ClickItem(dlg::kAskWipe);        // PBW off
    d.ClickItem(dlg::kFormatArchive);
    d.ClickItem(dlg::kXor);
    d.SetItemText(dlg::kExtension, "dat");
    d.ClickItem(dlg::kOk);
    EXPECT_TRUE(d.Ended());
  });
  const AppSettings& s = Settings();
  EXPECT_TRUE(s.SWD);
  EXPECT_FALSE(s.PBW);
  EXPECT_FALSE(s.SFX);
  EXPECT_EQ(s.DEA, 0);
  EXPECT_EQ(s.DAE, "dat");
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kSRotor);
  EXPECT_TRUE(main_->IsButtonChecked(main_ids::kXor));
  EXPECT_FALSE(main_->IsButtonChecked(main_ids::kDes3));
  EXPECT_TRUE(main_->IsButtonChecked(main_ids::kFormatArchive)) << "the main dialog follows";
  EXPECT_FALSE(main_->IsButtonChecked(main_ids::kFormatExe));
  EXPECT_EQ(IniText(), "") << "OK writes nothing";
}

TEST_F(SetupDialogTest, RefusedExtensionKeepsTheDialogAndCancelRestoresIt) {
  struct Case {
    const char* stored;  // DAE in KVX32.INI, nullptr for none
    const char* restored;
  };
  // The case without a stored DAE must come first, since the second one writes DAE and the file
  // keeps it for the rest of the test.
  for (const Case& c : {Case{nullptr, "KX3"}, Case{"XYZ", "XYZ"}}) {
    SCOPED_TRACE(c.stored ? c.stored : "no DAE stored");
    if (c.stored) WriteSettingText("DAE", c.stored);
    // The first pass leaves PBW false. Without this reset, the second click on kAskWipe would turn
    // it back on and the check below would fail.
    Settings() = AppSettings{};
    // ABC is neither the built-in nor a stored value, so finding KX3 or XYZ afterwards shows that
    // Cancel replaced it and did not just leave it alone.
    Settings().DAE = "ABC";
    information_.clear();
    OpenSetup([](UiDialog& d) {
      d.ClickItem(dlg::kAskWipe);
      // Three characters fit the field, so it is the dot and not the length that gets this
      // refused.
      d.SetItemText(dlg::kExtension, "K.X");
      d.ClickItem(dlg::kOk);
      EXPECT_FALSE(d.Ended());
      d.ClickItem(dlg::kCancel);
    });
    EXPECT_EQ(information_, std::vector<std::string>{InvalidExtensionText()});
    // OK applies the check boxes before it refuses the extension, and Cancel does not take them
    // back.
    EXPECT_FALSE(Settings().PBW) << "the check boxes stay applied";
    EXPECT_EQ(Settings().DAE, c.restored);
  }
}

TEST_F(SetupDialogTest, TheFieldTakesThreeCharacters) {
  OpenSetup([](UiDialog& d) {
    d.SetItemText(dlg::kExtension, "ABCD");
    d.ClickItem(dlg::kOk);
  });
  EXPECT_EQ(Settings().DAE, "ABC");
}

TEST_F(SetupDialogTest, AnEmptyExtensionEndsArchiveNamesInADot) {
  Settings().SFX = false;
  OpenSetup([](UiDialog& d) {
    // Unlike a bad character, an empty extension is accepted without a message.
    d.SetItemText(dlg::kExtension, "");
    d.ClickItem(dlg::kOk);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_TRUE(information_.empty());
  EXPECT_EQ(Settings().DAE, "");
  Operation().selectionPresent = true;
  main_->Command(main_ids::kFormatArchive);
  // The name is the base ARCHIV, the number 00, a dot and the extension. With nothing after the
  // dot, the dot still stays.
  EXPECT_EQ(main_->ItemText(main_ids::kOutputField), "ARCHIV00.");
}

TEST_F(SetupDialogTest, DefaultsThenCancelChangeOnlyTheArchiveBaseName) {
  Settings() = Unusual();
  OpenSetup([](UiDialog& d) {
    // Defaults fills the controls, but the flags, SFX, DEA and DAE wait for OK or Save. DAN has no
    // control, so it is reset in the settings at once and Cancel does not undo it.
    d.ClickItem(dlg::kDefaults);
    const AppSettings defaults;
    for (const Box& box : kBoxes)
      EXPECT_EQ(d.IsButtonChecked(box.id), defaults.*box.flag) << box.id;
    EXPECT_TRUE(d.IsButtonChecked(dlg::kFormatExe));
    EXPECT_FALSE(d.IsButtonChecked(dlg::kFormatArchive));
    EXPECT_TRUE(d.IsButtonChecked(dlg::kDes3));
    for (int id : {dlg::kXor, dlg::kDes1, dlg::kDes2}) EXPECT_FALSE(d.IsButtonChecked(id)) << id;
    EXPECT_EQ(d.ItemText(dlg::kExtension), "KX3");
    d.ClickItem(dlg::kCancel);
  });
  AppSettings expected = Unusual();
  expected.DAN = "ARCHIV";
  const AppSettings& s = Settings();
  for (const Box& box : kBoxes) EXPECT_EQ(s.*box.flag, expected.*box.flag) << box.id;
  EXPECT_EQ(s.SFX, expected.SFX);
  EXPECT_EQ(s.DEA, expected.DEA);
  EXPECT_EQ(s.DAE, expected.DAE);
  EXPECT_EQ(s.DAN, "ARCHIV");
  EXPECT_EQ(IniText(), "");
}

TEST_F(SetupDialogTest, SaveWritesTheKeysInOrderAndLeavesTheMainDialogsMethod) {
  Settings().DAN = "BACKUP";
  OpenSetup([](UiDialog& d) {
    d.ClickItem(dlg::kXor);
    d.ClickItem(dlg::kFormatArchive);
    d.ClickItem(dlg::kWipeAfterEncrypt);
    d.SetItemText(dlg::kExtension, "kvx");
    d.ClickItem(dlg::kSave);
    EXPECT_FALSE(d.Ended());
  });
  // The whole text is compared, so key order counts. WAC is 1 because its box was clicked; DAN
  // comes from the settings, as the dialog has no field for it.
  EXPECT_EQ(IniText(),
            "[KVX32]\nDEA=0\nSFX=0\nSWD=0\nPBW=1\nPBO=1\nRED=1\nCDR=1\nDNW=0\nHVE=1\nNDW=0\n"
            "NDC=0\nIMR=1\nWAC=1\nHPW=1\nDAE=kvx\nDAN=BACKUP\n");
  // Save updates the settings but not the running operation, so DEA is 0 while the current method
  // is still kDes3.
  EXPECT_EQ(Settings().DEA, 0);
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes3);
  EXPECT_TRUE(main_->IsButtonChecked(main_ids::kDes3));
  EXPECT_FALSE(main_->IsButtonChecked(main_ids::kXor));

  // OK with the same choice switches the main dialog.
  OpenSetup([](UiDialog& d) {
    // The dialog takes its method from the settings, not from the main dialog, which still shows
    // kDes3 here.
    EXPECT_TRUE(d.IsButtonChecked(dlg::kXor));
    d.ClickItem(dlg::kOk);
  });
  EXPECT_TRUE(main_->IsButtonChecked(main_ids::kXor));
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kSRotor);
}

TEST_F(SetupDialogTest, ASaveTheFileCannotTakeWholeWritesNoKey) {
  // Routes the write error to a window, where the test can read it in `information_`. The reporter
  // is removed again at the end so that it does not stay set for later tests.
  InstallWindowErrorReporter();
  // These 20 bytes put the limit at 60. The full section with all keys needs 111 bytes, so the
  // write fails partway, and the old text must survive unchanged.
  const std::string old = "[KVX32]\nDEA=3\nHPW=0\n";
  WriteFile(IniPath(), old);
  OpenSetup([&](UiDialog& d) {
    d.ClickItem(dlg::kXor);
    // Room for a few of the sixteen keys, not for all.
    FileSizeLimit limit(old.size() + 40);
    // The limit ends with this lambda, so the Cancel that OpenSetup adds runs without it.
    d.ClickItem(dlg::kSave);
  });
  EXPECT_EQ(IniText(), old);
  EXPECT_EQ(information_, std::vector<std::string>{"Fehler beim Schreiben der Datei KVX32.INI"});
  SetErrorReporter(nullptr);
}

TEST_F(SetupDialogTest, SaveWithARefusedExtensionWritesNeitherItNorTheBaseName) {
  OpenSetup([](UiDialog& d) {
    d.SetItemText(dlg::kExtension, "KX-");
    d.ClickItem(dlg::kSave);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(information_, std::vector<std::string>{InvalidExtensionText()});
  const std::string ini = IniText();
  // HPW is the last key before DAE. Finding it shows that the fourteen keys ahead of the extension
  // were written, unlike a failed write, which leaves the file untouched.
  EXPECT_NE(ini.find("HPW=1\n"), std::string::npos);
  EXPECT_EQ(ini.find("DAE"), std::string::npos);
  EXPECT_EQ(ini.find("DAN"), std::string::npos);
  EXPECT_EQ(Settings().DAE, "KX3") << "Cancel restored the built-in extension";
}

}  // namespace
