// The help window: a help file shown at a numeric context's anchor.
#include "platform/help/help_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/qt_app.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    file_ = dir_ / "KVX32G.HLP";
    std::ofstream out(file_);
    out << "<html><body><h1>Inhalt</h1>";
    // Enough text between the topics that the later one needs scrolling.
    for (int topic : {107, 108}) {
      out << "<a name=\"" << topic << "\"></a><h2>Thema " << topic << "</h2>";
      if (topic == 107) out << "<p><a href=\"#108\">weiter</a></p>";
      for (int i = 0; i < 200; ++i) out << "<p>Zeile " << i << "</p>";
    }
    out << "</body></html>";
  }
  void TearDown() override {
    QuitHelp(file_);
    QuitHelp(dir_ / "WinHelp.hlp");
    QCoreApplication::processEvents();
  }
  ScratchDir scratch_;
  const fs::path dir_ = scratch_.path();
  fs::path file_;
};

TEST_F(HelpWindowTest, ShowsTheFileAtTheContextsAnchor) {
  ASSERT_TRUE(ShowHelp(file_, std::nullopt));
  QTextBrowser* browser = HelpBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains("Thema 108"));
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

  ASSERT_TRUE(ShowHelp(file_, 108));
  const int at108 = browser->verticalScrollBar()->value();
  ASSERT_TRUE(ShowHelp(file_, 107));
  const int at107 = browser->verticalScrollBar()->value();
  EXPECT_GT(at107, 0);
  EXPECT_GT(at108, at107);
}

// "&Zurück" returns from the first link followed to the topic the program
// opened, where that topic stood.
TEST_F(HelpWindowTest, TheBridgeReadsAWindowNamedByItsCaption) {
  ASSERT_TRUE(ShowHelp(file_, std::nullopt));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(HelpBrowser()->window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Hilfe - KVX32G.HLP");
}

TEST_F(HelpWindowTest, BackReturnsToTheTopicTheProgramOpened) {
  ASSERT_TRUE(ShowHelp(file_, 108));
  ASSERT_TRUE(ShowHelp(file_, 107));
  QTextBrowser* browser = HelpBrowser();
  ASSERT_NE(browser, nullptr);
  const int at107 = browser->verticalScrollBar()->value();
  QPushButton* back = nullptr;
  for (QPushButton* button : browser->parentWidget()->findChildren<QPushButton*>()) {
    if (button->text() == QString::fromUtf8("&Zurück")) back = button;
  }
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isEnabled());  // the history starts at the opened topic

  // Following the link, as a click on it does.
  browser->setSource(browser->source().resolved(QUrl("#108")));
  EXPECT_GT(browser->verticalScrollBar()->value(), at107);
  ASSERT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(browser->source().fragment(), "107");
  EXPECT_EQ(browser->verticalScrollBar()->value(), at107);
  EXPECT_TRUE(browser->toPlainText().contains("Thema 108"));
  EXPECT_FALSE(back->isEnabled());
}

TEST_F(HelpWindowTest, ReleasingTheFileClosesTheWindow) {
  ASSERT_TRUE(ShowHelp(file_, 107));
  QuitHelp(dir_ / "OTHER.HLP");  // another file leaves the window open
  EXPECT_NE(HelpBrowser(), nullptr);
  QuitHelp(file_);
  QCoreApplication::processEvents();
  EXPECT_EQ(HelpBrowser(), nullptr);
}

// "WinHelp.hlp" is read from its file like any help file; a file that is
// not there is named in the window.
TEST_F(HelpWindowTest, UsingHelpPageComesFromItsFileAndMissingFilesSaySo) {
  EXPECT_FALSE(ShowHelp(dir_ / "WinHelp.hlp", std::nullopt));
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains("WinHelp.hlp"));
  std::ofstream(dir_ / "WinHelp.hlp") << "<html><body><h1>Hilfe benutzen</h1></body></html>";
  ASSERT_TRUE(ShowHelp(dir_ / "WinHelp.hlp", std::nullopt));
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains("Hilfe benutzen"));
  EXPECT_FALSE(ShowHelp(dir_ / "MISSING.HLP", 107));
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains("MISSING.HLP"));
}

}  // namespace
