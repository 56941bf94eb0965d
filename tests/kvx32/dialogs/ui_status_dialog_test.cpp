// The status dialog: its figures, the run of an engine half a second after
// it opens, the cancel confirmation inside the engine's reports, the outcome.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "kvx32/base/operation_flags.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/status_dialog.h"
#include "kvx32/dialogs/status_times.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/warning_ids.h"
#include "tests/support/qt_app.h"

namespace {

using namespace status_ids;

class StatusDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    RegisterGaugeClass();
    request_.kind = OperationKind::kEncrypt;
    request_.archivePath = "/tmp/OUT.KX3";
    request_.method = CipherMethod::kDes3;
  }
  void TearDown() override { ClearDialogAnswers(); }

  // Runs the dialog with engine; the user closes it once it has ended.
  std::string RunWith(STATUSDLGPROC::Engine engine, StatusTimes::Now clock = nullptr) {
    std::string outcome;
    SetDialogAnswer(kDialog, [&outcome](UiDialog& dialog) {
      // The user reads the outcome once the close button is there.
      auto* poll = new QTimer(&dialog);
      QObject::connect(poll, &QTimer::timeout, &dialog, [&outcome, &dialog, poll] {
        if (!dialog.IsItemEnabled(kClose)) return;
        poll->stop();
        outcome = dialog.ItemText(kPhase);
        dialog.ClickItem(kClose);
      });
      poll->start(20);
    });
    STATUSDLGPROC dialog(nullptr, request_);
    if (clock) dialog.SetClock(std::move(clock));
    dialog.SetEngine(std::move(engine));
    EXPECT_EQ(dialog.RunModal(), 0);
    return outcome;
  }

  OperationRequest request_;
};

// A DES member of 11 bytes stores 16: no percentage passes 100.
TEST_F(StatusDialogTest, PercentagesForNothingToDoMoreThanAllAndHalfOfFiftyMillion) {
  struct Case {
    std::int64_t total, done;
    const char* percent;
    unsigned gauge;
  };
  const Case cases[] = {{0, 0, "100", 100},
                        {11, 16, "100", 100},
                        {50000000, 25000000, "50", 50},
                        {std::int64_t{1} << 62, std::int64_t{1} << 61, "50", 50}};
  for (const Case& c : cases) {
    STATUSDLGPROC dialog(nullptr, request_);
    dialog.CreateModeless();
    dialog.Report(c.total, c.total - c.done, c.done, c.total, c.done);
    EXPECT_EQ(dialog.ItemText(kPercentTotal), c.percent) << c.total;
    EXPECT_EQ(dialog.ItemText(kPercentFile), c.percent) << c.total;
    EXPECT_EQ(dialog.ItemText(kDoneTotal), std::to_string(c.done));
    EXPECT_EQ(dynamic_cast<GAUGEWNDPROC*>(dialog.Item(kGaugeTotal))->Message(kGaugeGetPosition),
              c.gauge);
    // Within the first quarter of a second the time fields stay empty.
    EXPECT_EQ(dialog.ItemText(kElapsedTotal), "");
    EXPECT_EQ(dialog.ItemText(kRateTotal), "");
  }
  STATUSDLGPROC dialog(nullptr, request_);
  dialog.CreateModeless();
  dialog.Report(100, -5, 105, 100, 100);
  EXPECT_EQ(dialog.ItemText(kBytesLeft), "0");
}

// A wipe shows the current file shortened to 33 characters; the field shows
// such a name whole, in capitals, small letters or both.
// The times of one file that takes less than a second, measured by a clock
// the test moves; the cancel question's and an engine question's time do
// not count.
TEST_F(StatusDialogTest, TimesShowDuringOneShortFileAndLeaveTheQuestionsOut) {
  using namespace std::chrono_literals;
  StatusTimes::Clock::time_point now{};
  SetDialogAnswer(warning_ids::kDialog, [&now](UiDialog& warning) {
    now += 10s;  // the user thinks it over
    warning.ClickItem(warning_ids::kNo);
  });
  std::vector<std::string> shown;
  auto times = [&shown](STATUSDLGPROC& dialog) {
    std::string line;
    for (int id : {kElapsedTotal, kRateTotal, kLeftTotal, kElapsedFile, kRateFile, kLeftFile})
      line += dialog.ItemText(id) + " ";
    shown.push_back(line);
  };
  const std::string outcome = RunWith(
      [&](STATUSDLGPROC& dialog) {
        dialog.StartFile();
        now += 400ms;
        dialog.Report(4000, 3000, 1000, 4000, 1000);
        times(dialog);
        dialog.ClickItem(kCancel);
        now += 400ms;
        dialog.Report(4000, 2000, 2000, 4000, 2000);
        times(dialog);
        dialog.Suspend();
        now += 5s;
        dialog.Resume();
        now += 400ms;
        dialog.Report(4000, 0, 4000, 4000, 4000);
      },
      [&now] { return now; });
  EXPECT_EQ(outcome, "Erfolgreich beendet");
  // 1000 bytes in 0.4 s: 2500 per second, 1.2 s left, shown as 2.
  EXPECT_EQ(shown, (std::vector<std::string>{"0 2500 2 0 2500 2 ", "0 2500 1 0 2500 1 "}));
}

TEST_F(StatusDialogTest, TheCurrentFileFieldHoldsTheNameAWipeShows) {
  const char* const names[] = {
      "/HOME/MAXIMILIAN/WW/MEMO_0001.DOC",
      "/home/maximilian/Dokumente/WW.txt",
      "/HOME/.../ARCHIVE/WINTERMANTL.KX3",
      "/WWW/MMMMMMMM/WWWWWWWW/MMMMMM.WWW",
  };
  STATUSDLGPROC dialog(nullptr, request_);
  dialog.show();
  QCoreApplication::processEvents();
  auto* field = qobject_cast<QLabel*>(dialog.Item(kCurrentFile));
  ASSERT_NE(field, nullptr);
  for (const char* name : names) {
    ASSERT_EQ(std::string_view(name).size(), 33u) << name;
    dialog.SetCurrentFile(name);
    const int room = field->contentsRect().width() - 2 * field->margin() - 4;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(QString::fromUtf8(name)), room) << name;
  }
}

// OK and Abbrechen share one place of a button's width, in the middle, not a
// bar across the whole dialog.
TEST_F(StatusDialogTest, CloseAndCancelShareOneButtonPlaceInTheMiddle) {
  STATUSDLGPROC dialog(nullptr, request_);
  dialog.show();
  QCoreApplication::processEvents();
  const QRect close = dialog.Item(kClose)->geometry();
  EXPECT_EQ(close, dialog.Item(kCancel)->geometry());
  EXPECT_LT(close.width(), dialog.width() / 3);
  const QWidget* row = dialog.Item(kClose)->parentWidget();
  EXPECT_LE(std::abs(close.center().x() - row->rect().center().x()), 2);
}

TEST_F(StatusDialogTest, TheEngineRunsAfterTheDialogShowsAndItsOutcomeIsShown) {
  bool ran = false;
  const std::string outcome = RunWith([&ran](STATUSDLGPROC& dialog) {
    ran = true;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsItemEnabled(kClose));
    EXPECT_TRUE(dialog.IsButtonChecked(kDes3));
    EXPECT_EQ(dialog.ItemText(kArchive), "/tmp/OUT.KX3");
    dialog.SetPhase("Chiffrieren");
    dialog.Report(10, 0, 10, 10, 10);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(outcome, "Erfolgreich beendet");

  EXPECT_EQ(RunWith([](STATUSDLGPROC& dialog) { dialog.SetErrorsOccurred(true); }),
            "Es sind Fehler aufgetreten");
  EXPECT_EQ(RunWith([](STATUSDLGPROC& dialog) { dialog.SetCancelRequested(true); }),
            "Operation abgebrochen");
}

// The user presses Cancel while the engine reports; the confirmation runs
// inside the report and its answer decides.
TEST_F(StatusDialogTest, CancelIsConfirmedInsideTheEnginesReport) {
  for (const int answer : {warning_ids::kNo, warning_ids::kYes}) {
    std::string asked;
    SetDialogAnswer(warning_ids::kDialog, [&asked, answer](UiDialog& warning) {
      asked = warning.ItemText(warning_ids::kText);
      warning.ClickItem(answer);
    });
    bool cancelled = false;
    const std::string outcome = RunWith([&cancelled](STATUSDLGPROC& dialog) {
      QTimer::singleShot(100, &dialog, [&dialog] { dialog.ClickItem(kCancel); });
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
      while (std::chrono::steady_clock::now() < until) {
        if (dialog.Report(100, 50, 50, 100, 50)) {
          cancelled = true;
          return;
        }
      }
    });
    EXPECT_EQ(asked, "Betätigen Sie den Ja-Schalter um die Operation abzubrechen !");
    EXPECT_EQ(cancelled, answer == warning_ids::kYes);
    EXPECT_EQ(outcome,
              answer == warning_ids::kYes ? "Operation abgebrochen" : "Erfolgreich beendet");
  }
}

// Another window of the program: the main dialog, say, with its Encrypt.
constexpr int kOtherEncrypt = 50;
constexpr ControlTemplate kOtherButtons[] = {
    {kOtherEncrypt, ControlKind::kButton, "&Encrypt", 0, 0}};
constexpr GroupTemplate kOtherGroups[] = {{"", 0, 0, 1, 1, kOtherButtons}};
constexpr DialogTemplate kOtherTemplate{95, "Anderes Fenster", kOtherGroups, 0};

class OtherWindow : public UiDialog {
 public:
  OtherWindow() : UiDialog(kOtherTemplate, nullptr) {}
  int commands = 0;

 protected:
  void OnCommand(int id, int notification) override {
    if (id == kOtherEncrypt && notification == kBnClicked) ++commands;
  }
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// While the engine reports, the events of the window system reach the
// program: timers fire, the figures are painted, a mouse click on Cancel
// asks its question; a press on another window's button (through the
// accessibility bridge, which the window system does not block) starts no
// second command, then or later.
TEST_F(StatusDialogTest, TheEnginesReportsServeTimersPaintsAndClicksButNoSecondCommand) {
  OtherWindow other;
  other.show();
  int asked = 0;
  SetDialogAnswer(warning_ids::kDialog, [&asked](UiDialog& warning) {
    ++asked;
    warning.ClickItem(warning_ids::kNo);
  });
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  PaintCounter painted;
  const std::string outcome = RunWith([&](STATUSDLGPROC& dialog) {
    timer.start(20);
    dialog.Item(kDoneTotal)->installEventFilter(&painted);
    QTimer::singleShot(100, &other, [&other] {
      QAccessible::queryAccessibleInterface(other.Item(kOtherEncrypt))
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::pressAction());
    });
    QTimer::singleShot(200, &dialog,
                       [&dialog] { QTest::mouseClick(dialog.Item(kCancel), Qt::LeftButton); });
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t done = 0;
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700); ++done) {
      dialog.Report(1 << 30, (1 << 30) - done, done, 1 << 30, done);
    }
    timer.stop();
  });
  EXPECT_EQ(outcome, "Erfolgreich beendet");
  EXPECT_EQ(asked, 1);
  EXPECT_GE(ticks, 10);
  EXPECT_GE(painted.paints, 3);
  QTest::qWait(200);
  EXPECT_EQ(other.commands, 0);
}

// Cancel pressed while the engine cannot serve it (an encryption's final
// flush and naming, after which nothing is left to cancel): the key and the
// click wait until the engine has returned, and then neither turn the
// outcome into a cancel nor close it unread.
TEST_F(StatusDialogTest, CancelPressedWhereTheEngineCannotServeItChangesNothing) {
  const std::string outcome = RunWith([](STATUSDLGPROC& dialog) {
    QCoreApplication::postEvent(&dialog,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QMetaObject::invokeMethod(
        &dialog, [&dialog] { dialog.ClickItem(kCancel); }, Qt::QueuedConnection);
    dialog.SetPhase("Kopieren");
  });
  EXPECT_EQ(outcome, "Erfolgreich beendet");
  EXPECT_FALSE(CancelRequested());
}

}  // namespace
