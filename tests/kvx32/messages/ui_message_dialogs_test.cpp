// ReportError and the information, warning and question dialogs, answered
// by control id when they open.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kvx32/base/operation_flags.h"
#include "kvx32/base/report_error.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/message_dialogs.h"
#include "kvx32/messages/pump_messages.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/question_ids.h"
#include "resources/dialogs/warning_ids.h"
#include "resources/strings/string_ids.h"
#include "tests/support/qt_app.h"

namespace {

namespace info = information_ids;
namespace warning = warning_ids;
namespace question = question_ids;

// One entry per opened dialog, appended before its button is clicked, so the order in shown_ is
// the order in which the dialogs opened.
struct Shown {
  int dialog;
  std::string text;
};

// Puts the window error reporter in place for each test, so that ReportError opens a real dialog
// which the registered answer then reads and ends.
class MessageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    // The call hands back the reporter that was set before; it is kept because TearDown has to
    // restore it for the tests that follow.
    previous_ = SetErrorReporter(nullptr);
    InstallWindowErrorReporter();
  }
  void TearDown() override {
    // The registered answers capture the fixture's this, so they have to go before the fixture
    // does.
    ClearDialogAnswers();
    SetErrorReporter(previous_);
  }

  // Answers dialog `number` by reading its text control and clicking `button`.
  void Answer(int number, int textId, int button) {
    // The text is read before the click, since the click ends the dialog. An answer stays
    // registered for later openings: one Answer call serves all three ReportError calls further
    // down.
    SetDialogAnswer(number, [this, number, textId, button](UiDialog& dialog) {
      shown_.push_back({number, dialog.ItemText(textId)});
      dialog.ClickItem(button);
    });
  }
  std::vector<Shown> shown_;
  ErrorReporter previous_ = nullptr;
};

TEST_F(MessageDialogsTest, ResultsOfTheButtons) {
  struct Case {
    int dialog, textId, button, expected;
  };
  // The same caption counts differently in the two dialogs: Ja is 1 in the warning but 0 in the
  // question. A caller must therefore compare with the constants of the dialog it opened.
  const Case cases[] = {
      {info::kDialog, info::kText, info::kOk, 0},               // Information, OK
      {warning::kDialog, warning::kText, warning::kYes, 1},     // Warnung, Ja = 1
      {warning::kDialog, warning::kText, warning::kNo, 0},      // Warnung, Nein = 0
      {question::kDialog, question::kText, question::kYes, 0},  // question, Ja = 0
      {question::kDialog, question::kText, question::kNo, 1},   // question, Nein = 1
      {question::kDialog, question::kText, question::kAll, 2},  // question, Alle = 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << " button " << c.button);
    // Registered anew in each round, because the warning and the question come up repeatedly with
    // a different button.
    Answer(c.dialog, c.textId, c.button);
    // No button returns -1, so a case whose dialog number matches none of the three branches fails
    // instead of passing by chance.
    int result = -1;
    if (c.dialog == info::kDialog) result = ShowInformation("Text");
    if (c.dialog == warning::kDialog) result = ShowWarning("Text");
    if (c.dialog == question::kDialog) result = ShowQuestion("Text");
    EXPECT_EQ(result, c.expected);
    // back() on an empty vector is undefined, so the test has to stop here if no dialog was
    // opened. The list grows over the rounds and its last entry belongs to this case.
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back().text, "Text");
  }
}

// Enter on a freshly opened dialog gives its safe answer.
TEST_F(MessageDialogsTest, EnterAnswersNoOrOk) {
  for (int number : {warning::kDialog, info::kDialog, question::kDialog}) {
    SetDialogAnswer(number, [](UiDialog& dialog) {
      QWidget* focus = dialog.focusWidget();
      ASSERT_NE(focus, nullptr);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      // sendEvent delivers the key before it returns, so Ended() on the next line already shows
      // whether Enter closed the dialog.
      QApplication::sendEvent(focus, &enter);
      // For the warning this fallback gives 1 where kWarningNo is expected, so the test still
      // fails although the dialog has been ended.
      if (!dialog.Ended()) dialog.ClickItem(warning::kYes);  // not to hang when it fails
    });
  }
  EXPECT_EQ(ShowWarning("Trotzdem fortsetzen ?"), kWarningNo);
  EXPECT_EQ(ShowQuestion("Überschreiben ?"), kQuestionNo);
  EXPECT_EQ(ShowInformation("Fertig"), 0);
}

// Escape and the close button (Alt+F4 is the window manager's close) answer
// as Cancel would: "&Nein", or OK in the information. Each has a caption,
// which names it for the accessibility bridge.
TEST_F(MessageDialogsTest, EscapeAndCloseAnswerNoOrOkAndEachDialogIsNamed) {
  for (const bool byEscape : {true, false}) {
    std::vector<std::string> names;
    for (int number : {warning::kDialog, info::kDialog, question::kDialog}) {
      SetDialogAnswer(number, [&names, byEscape](UiDialog& dialog) {
        names.push_back(
            dialog.windowTitle().toStdString() + "|" +
            QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name).toStdString());
        if (byEscape) {
          QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(dialog.focusWidget(), &escape);
        } else {
          dialog.close();
        }
        if (!dialog.Ended()) dialog.ClickItem(warning::kYes);  // not to hang when it fails
      });
    }
    EXPECT_EQ(ShowWarning("Trotzdem fortsetzen ?"), kWarningNo) << byEscape;
    EXPECT_EQ(ShowQuestion("Überschreiben ?"), kQuestionNo) << byEscape;
    EXPECT_EQ(ShowInformation("Fertig"), 0) << byEscape;
    EXPECT_EQ(names, (std::vector<std::string>{"Warnung|Warnung", "Frage|Frage",
                                               "Information|Information"}));
  }
}

// Message and detail are joined without a separator. The open-failed text brings its own trailing
// blank for the path, while the other two take the blank from the detail " !". The result 1 stands
// for a message that was shown.
TEST_F(MessageDialogsTest, ReportErrorShowsMessageFollowedByDetail) {
  Answer(info::kDialog, info::kText, info::kOk);
  EXPECT_EQ(ReportError(string_ids::kOpenFailed, "C:\\X.DAT"), 1);
  EXPECT_EQ(ReportError(string_ids::kEnterOutputName, " !"), 1);
  EXPECT_EQ(ReportError(string_ids::kNoMemory, " !"), 1);
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[0].text, "Fehler beim Öffnen der Datei C:\\X.DAT");
  EXPECT_EQ(shown_[1].text, "Geben Sie den Namen der Ausgabedatei ein !");
  EXPECT_EQ(shown_[2].text, "Fehler beim Allocieren von Speicher !");
}

TEST_F(MessageDialogsTest, ReportErrorIgnoresIdsOutsideItsTable) {
  // Registered although no dialog is expected: a wrongly shown one would be recorded and closed,
  // and the empty list below would expose it.
  Answer(info::kDialog, info::kText, info::kOk);
  // 14 is no message; 27 and 34 are string-table texts but not messages.
  for (int id : {0, 14, 27, 34, 37, 200, 204}) EXPECT_EQ(ReportError(id, " !"), 0) << id;
  EXPECT_TRUE(shown_.empty());
}

TEST_F(MessageDialogsTest, AStringTheTableDoesNotHoldIsReported) {
  Answer(info::kDialog, info::kText, info::kOk);
  EXPECT_EQ(LoadStringOrReport(3), "Fehler beim Öffnen der Datei ");
  EXPECT_TRUE(shown_.empty());
  // A missing string gives nullopt, which a caller can tell from a text, and the failure is
  // reported through the same information dialog.
  EXPECT_EQ(LoadStringOrReport(99999), std::nullopt);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Fehler beim Laden einer StringRessource !");
}

TEST_F(MessageDialogsTest, PumpMessagesHandsEventsOnUntilCancelled) {
  int delivered = 0;
  // A timer of 0 ms fires only when events are processed, so the counter shows whether
  // PumpMessages handed anything on.
  QTimer::singleShot(0, [&] { ++delivered; });
  SetCancelRequested(true);
  // With the cancel flag set the event stays queued and is not dropped: the second call, after the
  // flag is cleared, delivers this same timer.
  PumpMessages();
  EXPECT_EQ(delivered, 0);
  SetCancelRequested(false);
  PumpMessages();
  EXPECT_EQ(delivered, 1);
}

}  // namespace
