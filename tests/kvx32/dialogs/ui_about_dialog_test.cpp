// Dialog 3, the about box, opened by the main dialog's command 57.
#include <gtest/gtest.h>

#include <string>

#include "kvx32/dialogs/about_dialog.h"
#include "platform/ui/system_figures.h"
#include "platform/ui/ui_services.h"
#include "tests/kvx32/dialogs/selection_fixture.h"

namespace {

using AboutDialogTest = SelectionDialogTest;

TEST_F(AboutDialogTest, CommandFiftySevenShowsTheSystemOfThisMachine) {
  main_ = std::make_unique<MAINDLGPROC>(nullptr);
  main_->CreateModeless();
  const SystemFigures figures = QuerySystemFigures();
  bool ran = false;
  SetDialogAnswer(3, [&](UiDialog& d) {
    ran = true;
    EXPECT_EQ(d.ItemText(249), "MS Windows " + std::to_string(figures.windowsMajor) + "." +
                                   std::to_string(figures.windowsMinor));
    EXPECT_EQ(d.ItemText(250), "Erweiterter Modus");
    EXPECT_EQ(d.ItemText(251), "MS DOS " + std::to_string(figures.dosMajor) + "." +
                                   std::to_string(figures.dosMinor));
    EXPECT_EQ(d.ItemText(252), "CPU 80486");
    EXPECT_EQ(d.ItemText(253).rfind("Freier Speicher ", 0), 0u) << d.ItemText(253);
    EXPECT_EQ(d.ItemText(254).rfind("Freie Ressourcen ", 0), 0u) << d.ItemText(254);
    d.ClickItem(1);
    EXPECT_TRUE(d.Ended());
  });
  main_->Command(57);
  EXPECT_TRUE(ran) << "dialog 3 did not open";
}

TEST_F(AboutDialogTest, TheLinesOfGivenFigures) {
  ABOUTDLGPROC about(nullptr);
  SystemFigures figures;
  figures.windowsMajor = 3;
  figures.windowsMinor = 10;
  figures.dosMajor = 6;
  figures.dosMinor = 22;
  figures.mode = WindowMode::kStandard;
  figures.processor = 286;
  figures.freeMemory = 5 * 1024 * 1024 + 1023;
  figures.freeResources = 73;
  about.ShowFigures(figures);
  EXPECT_EQ(about.ItemText(249), "MS Windows 3.10");
  EXPECT_EQ(about.ItemText(250), "Standard Modus");
  EXPECT_EQ(about.ItemText(251), "MS DOS 6.22");
  EXPECT_EQ(about.ItemText(252), "CPU 80286");
  EXPECT_EQ(about.ItemText(253), "Freier Speicher 5120 KB");
  EXPECT_EQ(about.ItemText(254), "Freie Ressourcen 73%");
  figures.mode = WindowMode::kReal;
  figures.processor = 86;
  about.ShowFigures(figures);
  EXPECT_EQ(about.ItemText(250), "Real Modus");
  EXPECT_EQ(about.ItemText(252), "CPU 8086");
}

}  // namespace
