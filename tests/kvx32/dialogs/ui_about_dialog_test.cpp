// Dialog 3, the about box, opened by the main dialog's command 57.
#include <gtest/gtest.h>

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

// Computes the expected lines from the same query the dialog uses, so the test holds on different
// machines. Memory and resources may change between the two queries, so just their prefixes are
// compared.
TEST_F(AboutDialogTest, CommandFiftySevenShowsTheSystemOfThisMachine) {
  main_ = std::make_unique<MAINDLGPROC>(nullptr);
  main_->CreateModeless();
  const SystemFigures figures = QuerySystemFigures();
  bool ran = false;
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    ran = true;
    EXPECT_EQ(d.ItemText(dlg::kWindowsVersion), "MS Windows " +
                                                    std::to_string(figures.windowsMajor) + "." +
                                                    std::to_string(figures.windowsMinor));
    EXPECT_EQ(d.ItemText(dlg::kMode), "Erweiterter Modus");
    EXPECT_EQ(d.ItemText(dlg::kDosVersion), "MS DOS " + std::to_string(figures.dosMajor) + "." +
                                                std::to_string(figures.dosMinor));
    EXPECT_EQ(d.ItemText(dlg::kProcessor), "CPU 80486");
    // rfind with start 0 can match at the front alone, so this means "begins with".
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

// Feeds fixed figures straight into a dialog that is never run, which checks the formatting apart
// from the machine.
TEST_F(AboutDialogTest, TheLinesOfGivenFigures) {
  ABOUTDLGPROC about(nullptr);
  SystemFigures figures;
  figures.windowsMajor = 3;
  figures.windowsMinor = 10;
  figures.dosMajor = 6;
  figures.dosMinor = 22;
  figures.mode = WindowMode::kStandard;
  // The processor line puts "80" before the number: 286 gives 80286, and 86 further down gives
  // 8086.
  figures.processor = 286;
  // 1023 bytes above 5120 KB, one short of the next. The line must still read 5120, so the
  // division rounds down.
  figures.freeMemory = 5 * 1024 * 1024 + 1023;
  figures.freeResources = 73;
  about.ShowFigures(figures);
  EXPECT_EQ(about.ItemText(dlg::kWindowsVersion), "MS Windows 3.10");
  EXPECT_EQ(about.ItemText(dlg::kMode), "Standard Modus");
  EXPECT_EQ(about.ItemText(dlg::kDosVersion), "MS DOS 6.22");
  EXPECT_EQ(about.ItemText(dlg::kProcessor), "CPU 80286");
  EXPECT_EQ(about.ItemText(dlg::kFreeMemory), "Freier Speicher 5120 KB");
  EXPECT_EQ(about.ItemText(dlg::kFreeResources), "Freie Ressourcen 73%");
  figures.mode = WindowMode::kReal;
  figures.processor = 86;
  // The second call on the same dialog must replace the earlier lines.
  about.ShowFigures(figures);
  EXPECT_EQ(about.ItemText(dlg::kMode), "Real Modus");
  EXPECT_EQ(about.ItemText(dlg::kProcessor), "CPU 8086");
}

}  // namespace
