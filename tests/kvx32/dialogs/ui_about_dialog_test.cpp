// Dialog 3, the about box, opened by the main dialog's command 57.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <string>

#include "kvx32/dialogs/about_dialog.h"
#include "platform/ui/system_figures.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/about_ids.h"
#include "resources/menus/command_ids.h"
#include "tests/kvx32/dialogs/selection_fixture.h"

namespace {

namespace dlg = about_ids;
using AboutDialogTest = SelectionDialogTest;

TEST_F(AboutDialogTest, CommandFiftySevenShowsTheSystemOfThisMachine) {
  main_ = std::make_unique<MAINDLGPROC>(nullptr);
  main_->CreateModeless();
  const SystemFigures figures = QuerySystemFigures();
  bool ran = false;
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    ran = true;
    EXPECT_EQ(d.ItemText(dlg::kWindowsVersion), std::string("Qt ") + qVersion());
    EXPECT_EQ(d.ItemText(dlg::kMode), "offscreen");
    EXPECT_EQ(d.ItemText(dlg::kDosVersion), "Linux " + std::to_string(figures.kernelMajor) + "." +
                                                std::to_string(figures.kernelMinor));
    EXPECT_EQ(d.ItemText(dlg::kProcessor), figures.processor);
    EXPECT_FALSE(figures.processor.empty());
    EXPECT_EQ(d.ItemText(dlg::kFreeMemory).rfind("Freier Speicher ", 0), 0u)
        << d.ItemText(dlg::kFreeMemory);
    EXPECT_EQ(d.ItemText(dlg::kFreeResources).rfind("Freie Ressourcen ", 0), 0u)
        << d.ItemText(dlg::kFreeResources);
    d.ClickItem(dlg::kOk);
    EXPECT_TRUE(d.Ended());
  });
  main_->Command(command_ids::kAbout);
  EXPECT_TRUE(ran) << "dialog 3 did not open";
}

TEST_F(AboutDialogTest, TheLinesOfGivenFigures) {
  ABOUTDLGPROC about(nullptr);
  SystemFigures figures;
  figures.qtVersion = "6.4.2";
  figures.windowSystem = "Wayland";
  figures.kernelMajor = 6;
  figures.kernelMinor = 12;
  figures.processor = "AMD Ryzen 7 5800X 8-Core Processor";
  figures.freeMemory = 5 * 1024 * 1024 + 1023;
  figures.freeResources = 73;
  about.ShowFigures(figures);
  EXPECT_EQ(about.ItemText(dlg::kWindowsVersion), "Qt 6.4.2");
  EXPECT_EQ(about.ItemText(dlg::kMode), "Wayland");
  EXPECT_EQ(about.ItemText(dlg::kDosVersion), "Linux 6.12");
  EXPECT_EQ(about.ItemText(dlg::kProcessor), "AMD Ryzen 7 5800X 8-Core Processor");
  EXPECT_EQ(about.ItemText(dlg::kFreeMemory), "Freier Speicher 5120 KB");
  EXPECT_EQ(about.ItemText(dlg::kFreeResources), "Freie Ressourcen 73%");
}

}  // namespace
