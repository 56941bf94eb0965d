#include "kvx32/dialogs/lock_screen_dialog.h"

#include <QCloseEvent>

#include "base/wipe_bytes.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/screen_lock_state.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/screen_view.h"
#include "platform/ui/charset.h"
#include "platform/ui/screen_lock_services.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/lock_screen_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_ids.h"

namespace ids = lock_screen_ids;

namespace {

// The view's control class must be known before the template is built.
const DialogTemplate& LockTemplate() {
  RegisterScreenViewClass();
  return kDialog18LockScreen;
}

}  // namespace

LOCKSCREENDLGPROC::LOCKSCREENDLGPROC(QWidget* parent) : UiDialog(LockTemplate(), parent) {
  // A caption without close box or window menu, above every other window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
}

LOCKSCREENDLGPROC::~LOCKSCREENDLGPROC() { ReleaseInput(this); }

ScreenView* LOCKSCREENDLGPROC::View() const {
  return static_cast<ScreenView*>(Item(ids::kScreenView));
}

bool LOCKSCREENDLGPROC::OnInitDialog() {
  savedCaption_ = windowTitle().toStdString();
  SetTimer(ids::kTimer, ids::kTickMs);
  SetEntryMode(ids::kAscii);
  return false;
}

// The pointer is held once the dialog has its place on the screen.
void LOCKSCREENDLGPROC::showEvent(QShowEvent* event) {
  UiDialog::showEvent(event);
  const QRect client(mapToGlobal(QPoint(0, 0)), size());
  ConfineInput(this, client);
  Tick();
}

// Only the right password ends the lock; the dialog then closes itself.
void LOCKSCREENDLGPROC::closeEvent(QCloseEvent* event) { event->setAccepted(Ended()); }

// Minimized from outside, it comes back at once.
void LOCKSCREENDLGPROC::changeEvent(QEvent* event) {
  UiDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
}

void LOCKSCREENDLGPROC::OnTimer(int timerId) {
  if (timerId == ids::kTimer) Tick();
}

void LOCKSCREENDLGPROC::Tick() {
  ScreenLockState& state = LockState();
  if (ScreenView* view = View()) {
    const QSize area = view->InteriorSize();
    view->Show(GrabScreenArea(QRect(QPoint(state.x, state.y), area)));
    const QSize screen = ScreenSize();
    MoveView(state, screen.width(), screen.height(), area.width(), area.height());
  }
  if (CountTick(state)) setWindowTitle(QString::fromStdString(savedCaption_));
}

void LOCKSCREENDLGPROC::OnCommand(int id, int) {
  if (id == ids::kOk) Ok();
  if (id == ids::kAscii || id == ids::kHexadecimal) SetEntryMode(id);
  // Anything else, Cancel and Escape included, leaves the lock as it is.
}

void LOCKSCREENDLGPROC::SetEntryMode(int buttonId) {
  CheckRadioButton(ids::kAscii, ids::kHexadecimal, buttonId);
  hexadecimal_ = buttonId == ids::kHexadecimal;
  SetFocusItem(ids::kPassword);
}

void LOCKSCREENDLGPROC::Ok() {
  std::string typed = ItemText(ids::kPassword);
  const bool unlocks = EntryUnlocks(typed, hexadecimal_, Users().inEffect[0]);
  WipeBytes(typed.data(), typed.size());
  if (unlocks) {
    ReleaseInput(this);
    KillTimer(ids::kTimer);
    EndDialog(0);
    return;
  }
  if (const auto text = LoadStringOrReport(string_ids::kWrongDes1Password)) {
    setWindowTitle(ToDisplay(*text));
  }
  LockState().ticks = 0;
  SetFocusItem(ids::kPassword);
}

void RunScreenLock(QWidget* parent) {
  InstallSystemKeyFilter();
  {
    LOCKSCREENDLGPROC dialog(parent);
    dialog.RunModal();
  }
  if (!RemoveSystemKeyFilter()) {
    ShowMessageBox(parent, "Combination Lock", "Could not Unhook Message Filter");
  }
}
