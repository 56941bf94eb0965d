// The screen lock: what unlocks it, what does not, and how the view moves.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCloseEvent>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <string>

#include "kvx32/base/screen_lock_state.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/lock_screen_dialog.h"
#include "platform/ui/screen_lock_services.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/lock_screen_ids.h"
#include "tests/kvx32/dialogs/password_dialog_fixture.h"

namespace {

namespace dlg = lock_screen_ids;

const char kCaption[] = "Geben Sie Ihr DES I Passwort zur Entriegelung ein !";
const char kWrong[] = "Falsches DES I Passwort";

std::string Caption(const UiDialog& d) { return d.windowTitle().toStdString(); }

// A close request as the desktop sends it (close box, Alt+F4, window menu).
bool DesktopCloses(QWidget& window) {
  QCloseEvent close;
  // Sent as the window system delivers it: sendEvent would make it one of
  // the program's own.
  QSpontaneKeyEvent::setSpontaneous(&close);
  QApplication::instance()->notify(&window, &close);
  return close.isAccepted();
}

TEST(ScreenLockEntry, OnlyTheDesOnePasswordInEffectUnlocks) {
  PasswordBuffer des1(8);
  des1.Assign("Geheim12");
  struct Case {
    const char* typed;
    bool hexadecimal;
    bool unlocks;
  } cases[] = {
      {"Geheim12", false, true},
      {"geheim12", false, false},          // another letter case
      {"Geheim12 and more", false, true},  // beyond 8 characters is ignored
      {"Geheim1", false, false},
      {"47656865696d3132", false, false},  // hex digits read as ASCII
      {"47656865696d3132", true, true},
      {"47656865696D3132", true, true},    // digits of either case
      {"47656865696d313299", true, true},  // beyond 16 digits is ignored
      {"47656865696d31", true, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryUnlocks(c.typed, c.hexadecimal, des1), c.unlocks)
        << c.typed << (c.hexadecimal ? " hex" : "");
  }
  PasswordBuffer none(8);
  EXPECT_TRUE(EntryUnlocks("", false, none));  // no user password: an empty entry opens
}

TEST(ScreenLockView, BouncesWithinTheScreen) {
  ScreenLockState state;
  const int screenW = 100, screenH = 60, viewW = 40, viewH = 20;
  bool reachedRight = false, reachedBottom = false, backAtZero = false;
  int turns = 0, lastDx = state.dx;
  for (int tick = 0; tick < 400; ++tick) {
    MoveView(state, screenW, screenH, viewW, viewH);
    ASSERT_GE(state.x, 0);
    ASSERT_GE(state.y, 0);
    ASSERT_LE(state.x + viewW, screenW);
    ASSERT_LE(state.y + viewH, screenH);
    if (state.x == screenW - viewW) reachedRight = true;
    if (state.y == screenH - viewH) reachedBottom = true;
    if (reachedRight && state.x == 0) backAtZero = true;
    if (state.dx != lastDx) ++turns;
    lastDx = state.dx;
  }
  EXPECT_TRUE(reachedRight && reachedBottom && backAtZero);
  EXPECT_GE(turns, 4);
  EXPECT_EQ(std::abs(state.dx), 2);
  EXPECT_EQ(std::abs(state.dy), 1);
  // A view larger than the screen stays at the corner.
  ScreenLockState big;
  for (int tick = 0; tick < 5; ++tick) MoveView(big, 30, 30, 40, 40);
  EXPECT_EQ(big.x, 0);
  EXPECT_EQ(big.y, 0);
}

using ScreenLockTest = PasswordDialogTest;

TEST_F(ScreenLockTest, AWrongPasswordKeepsItLockedAndShowsTheCaptionForFourSeconds) {
  Users().inEffect[0].Assign("Geheim12");
  // The offscreen platform grants no grab, as Wayland grants none: the
  // session is asked to lock as well, once.
  int sessionLocks = 0;
  const SessionLocker previous = SetSessionLocker([&sessionLocks] {
    ++sessionLocks;
    return true;
  });
  QWidget other;
  other.show();
  int ended = -1;
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    EXPECT_EQ(Caption(d), kCaption);
    EXPECT_TRUE(d.IsButtonChecked(dlg::kAscii));
    EXPECT_FALSE(ConfinementArea().isEmpty());
    QAccessibleInterface* view =
        QAccessible::queryAccessibleInterface(d.Item(lock_screen_ids::kScreenView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Graphic);
    EXPECT_EQ(view->text(QAccessible::Name), "Bildschirm");

    Type(d, dlg::kPassword, "geheim12");
    d.ClickItem(dlg::kOk);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(Caption(d), kWrong);
    EXPECT_EQ(d.ItemText(dlg::kPassword), "geheim12");  // the typed text stays
    auto& lock = static_cast<LOCKSCREENDLGPROC&>(d);
    for (int tick = 1; tick < kCaptionTicks; ++tick) lock.Tick();
    EXPECT_EQ(Caption(d), kWrong);
    lock.Tick();
    EXPECT_EQ(Caption(d), kCaption);

    // Nothing else leaves the lock: Escape, the desktop's close requests to
    // the lock or to any other window, Alt combinations.
    QTest::keyClick(&d, Qt::Key_Escape);
    d.Command(kIdCancel);
    EXPECT_FALSE(DesktopCloses(d));
    EXPECT_FALSE(DesktopCloses(other));
    QTest::keyClick(d.Item(dlg::kPassword), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(d.IsButtonChecked(dlg::kAscii));
    QTest::keyClick(d.Item(dlg::kPassword), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(other.isVisible());

    // The hexadecimal form of the password unlocks.
    d.ClickItem(dlg::kHexadecimal);
    EXPECT_EQ(d.FocusItem(), dlg::kPassword);
    Type(d, dlg::kPassword, "47656865696d3132");
    d.ClickItem(dlg::kOk);
    ended = d.Ended() ? 0 : 1;
    if (!d.Ended()) d.EndDialog(1);  // not to hang when it fails
  });
  RunScreenLock(nullptr);
  SetSessionLocker(previous);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(sessionLocks, 1);
  EXPECT_FALSE(InputGrabbed());
  EXPECT_TRUE(ConfinementArea().isEmpty());
  // The filter is gone with the lock: the desktop can close windows again.
  EXPECT_TRUE(DesktopCloses(other));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ScreenLockTest, ExtraCharactersBehindTheAsciiPasswordAreIgnored) {
  Users().inEffect[0].Assign("12345678");
  Users().saved[0].Assign("saved");  // the one in effect counts
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    Type(d, dlg::kPassword, "saved");
    d.ClickItem(dlg::kOk);
    EXPECT_FALSE(d.Ended());
    Type(d, dlg::kPassword, "123456789abc");
    d.ClickItem(dlg::kOk);
    if (!d.Ended()) {
      ADD_FAILURE() << "still locked";
      d.EndDialog(1);
    }
  });
  RunScreenLock(nullptr);
}

}  // namespace
