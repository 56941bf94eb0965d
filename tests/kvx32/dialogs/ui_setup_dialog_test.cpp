// Dialog 8, "Setup", opened by the main dialog's command 202.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "platform/ui/ui_services.h"
#include "resources/strings/string_table.h"
#include "tests/kvx32/dialogs/selection_fixture.h"

namespace {

// The check boxes of the dialog with the flag each shows.
struct Box {
  int id;
  bool AppSettings::*flag;
};
const Box kBoxes[] = {
    {404, &AppSettings::SWD}, {389, &AppSettings::DNW}, {387, &AppSettings::RED},
    {385, &AppSettings::CDR}, {391, &AppSettings::NDC}, {392, &AppSettings::NDW},
    {393, &AppSettings::IMR}, {397, &AppSettings::HPW}, {398, &AppSettings::WAC},
    {388, &AppSettings::HVE}, {390, &AppSettings::PBW}, {380, &AppSettings::PBO},
};

class SetupDialogTest : public SelectionDialogTest {
 protected:
  void SetUp() override {
    SelectionDialogTest::SetUp();
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
    main_->Command(375);
    main_->Command(401);  // as the start-up shows SFX
  }

  // Command 202 with `steps` run in the opened dialog 8; Cancel ends it if
  // the steps did not.
  void OpenSetup(std::function<void(UiDialog&)> steps) {
    bool ran = false;
    SetDialogAnswer(8, [&](UiDialog& d) {
      ran = true;
      steps(d);
      if (!d.Ended()) d.ClickItem(2);
    });
    main_->Command(202);
    EXPECT_TRUE(ran) << "dialog 8 did not open";
  }

  static std::string InvalidExtensionText() { return std::string(*LoadString(122)); }
};

// Every setting differs from its built-in default.
AppSettings Unusual() {
  AppSettings s;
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
    for (const Box& box : kBoxes)
      EXPECT_EQ(d.IsButtonChecked(box.id), Unusual().*box.flag) << box.id;
    EXPECT_TRUE(d.IsButtonChecked(402)) << "SFX 0 shows KRYVOX";
    EXPECT_FALSE(d.IsButtonChecked(401));
    EXPECT_TRUE(d.IsButtonChecked(373));
    for (int id : {376, 374, 375}) EXPECT_FALSE(d.IsButtonChecked(id)) << id;
    EXPECT_EQ(d.ItemText(276), "ABC");
  });
  Settings().DEA = 9;  // no method of the four
  OpenSetup([](UiDialog& d) {
    for (int id : {376, 373, 374, 375}) EXPECT_FALSE(d.IsButtonChecked(id)) << id;
  });
}

TEST_F(SetupDialogTest, OkAppliesForTheRunAndSwitchesTheMainDialogsMethod) {
  OpenSetup([](UiDialog& d) {
    d.ClickItem(404);  // SWD on
    d.ClickItem(390);  // PBW off
    d.ClickItem(402);
    d.ClickItem(376);
    d.SetItemText(276, "dat");
    d.ClickItem(1);
    EXPECT_TRUE(d.Ended());
  });
  const AppSettings& s = Settings();
  EXPECT_TRUE(s.SWD);
  EXPECT_FALSE(s.PBW);
  EXPECT_FALSE(s.SFX);
  EXPECT_EQ(s.DEA, 0);
  EXPECT_EQ(s.DAE, "dat");
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kSRotor);
  EXPECT_TRUE(main_->IsButtonChecked(376));
  EXPECT_FALSE(main_->IsButtonChecked(375));
  EXPECT_TRUE(main_->IsButtonChecked(401)) << "the main dialog's format stays";
  EXPECT_EQ(IniText(), "") << "OK writes nothing";
}

TEST_F(SetupDialogTest, RefusedExtensionKeepsTheDialogAndCancelRestoresIt) {
  struct Case {
    const char* stored;  // DAE in KVX32.INI, nullptr for none
    const char* restored;
  };
  for (const Case& c : {Case{nullptr, "KX3"}, Case{"XYZ", "XYZ"}}) {
    SCOPED_TRACE(c.stored ? c.stored : "no DAE stored");
    if (c.stored) WriteSettingText("DAE", c.stored);
    Settings() = AppSettings{};
    Settings().DAE = "ABC";
    information_.clear();
    OpenSetup([](UiDialog& d) {
      d.ClickItem(390);
      d.SetItemText(276, "K.X");
      d.ClickItem(1);
      EXPECT_FALSE(d.Ended());
      d.ClickItem(2);
    });
    EXPECT_EQ(information_, std::vector<std::string>{InvalidExtensionText()});
    EXPECT_FALSE(Settings().PBW) << "the check boxes stay applied";
    EXPECT_EQ(Settings().DAE, c.restored);
  }
}

TEST_F(SetupDialogTest, TheFieldTakesThreeCharacters) {
  OpenSetup([](UiDialog& d) {
    d.SetItemText(276, "ABCD");
    d.ClickItem(1);
  });
  EXPECT_EQ(Settings().DAE, "ABC");
}

TEST_F(SetupDialogTest, AnEmptyExtensionEndsArchiveNamesInADot) {
  Settings().SFX = false;
  OpenSetup([](UiDialog& d) {
    d.SetItemText(276, "");
    d.ClickItem(1);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_TRUE(information_.empty());
  EXPECT_EQ(Settings().DAE, "");
  Operation().selectionPresent = true;
  main_->Command(402);
  EXPECT_EQ(main_->ItemText(241), "ARCHIV00.");
}

TEST_F(SetupDialogTest, DefaultsThenCancelChangeOnlyTheArchiveBaseName) {
  Settings() = Unusual();
  OpenSetup([](UiDialog& d) {
    d.ClickItem(226);
    const AppSettings defaults;
    for (const Box& box : kBoxes)
      EXPECT_EQ(d.IsButtonChecked(box.id), defaults.*box.flag) << box.id;
    EXPECT_TRUE(d.IsButtonChecked(401));
    EXPECT_FALSE(d.IsButtonChecked(402));
    EXPECT_TRUE(d.IsButtonChecked(375));
    for (int id : {376, 373, 374}) EXPECT_FALSE(d.IsButtonChecked(id)) << id;
    EXPECT_EQ(d.ItemText(276), "KX3");
    d.ClickItem(2);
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
    d.ClickItem(376);
    d.ClickItem(402);
    d.ClickItem(398);
    d.SetItemText(276, "kvx");
    d.ClickItem(206);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(IniText(),
            "[KVX32]\nDEA=0\nSFX=0\nSWD=0\nPBW=1\nPBO=1\nRED=1\nCDR=1\nDNW=0\nHVE=1\nNDW=0\n"
            "NDC=0\nIMR=1\nWAC=1\nHPW=1\nDAE=kvx\nDAN=BACKUP\n");
  EXPECT_EQ(Settings().DEA, 0);
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes3);
  EXPECT_TRUE(main_->IsButtonChecked(375));
  EXPECT_FALSE(main_->IsButtonChecked(376));

  // OK with the same choice switches the main dialog.
  OpenSetup([](UiDialog& d) {
    EXPECT_TRUE(d.IsButtonChecked(376));
    d.ClickItem(1);
  });
  EXPECT_TRUE(main_->IsButtonChecked(376));
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kSRotor);
}

TEST_F(SetupDialogTest, SaveWithARefusedExtensionWritesNeitherItNorTheBaseName) {
  OpenSetup([](UiDialog& d) {
    d.SetItemText(276, "KX-");
    d.ClickItem(206);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(information_, std::vector<std::string>{InvalidExtensionText()});
  const std::string ini = IniText();
  EXPECT_NE(ini.find("HPW=1\n"), std::string::npos);
  EXPECT_EQ(ini.find("DAE"), std::string::npos);
  EXPECT_EQ(ini.find("DAN"), std::string::npos);
  EXPECT_EQ(Settings().DAE, "KX3") << "Cancel restored the built-in extension";
}

}  // namespace
