#include "platform/ui/screen_lock_services.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/ui/ui_dialog.h"

namespace {

// The dialog behind a widget or its window, when it has been ended.
bool EndedDialog(QObject* object) {
  QWidget* widget = qobject_cast<QWidget*>(object);
  if (auto* window = qobject_cast<QWindow*>(object)) {
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (topLevel->windowHandle() == window) widget = topLevel;
    }
  }
  const auto* dialog = qobject_cast<const UiDialog*>(widget);
  return dialog != nullptr && dialog->Ended();
}

class SystemKeyFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) || key->key() == Qt::Key_Alt ||
            key->key() == Qt::Key_F10) {
          return true;
        }
        break;
      }
      case QEvent::Close:
        // A dialog that ends closes its window through the window system
        // too, so the request cannot tell who made it: only dialogs that
        // have ended may close.
        if (!EndedDialog(watched)) {
          event->ignore();
          return true;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

std::unique_ptr<SystemKeyFilter>& Filter() {
  static std::unique_ptr<SystemKeyFilter> filter;
  return filter;
}

// The pointer is checked this often and put back when it left the area.
constexpr int kHoldIntervalMs = 20;

// A grab asked for before the window is on the screen is refused (X11
// answers "not viewable"): it is asked again this often, this many times.
constexpr int kGrabRetryMs = 50;
constexpr int kGrabTries = 40;

struct Confinement {
  QPointer<QWidget> window;
  QRect area;
  std::unique_ptr<QTimer> timer;
  std::unique_ptr<QTimer> grabRetry;
  int tries = 0;
  bool grabbed = false;
};

Confinement& Held() {
  static Confinement held;
  return held;
}

void KeepPointerInside() {
  const QRect area = Held().area;
  if (area.isEmpty()) return;
  const QPoint at = QCursor::pos();
  const QPoint inside(std::clamp(at.x(), area.left(), area.right()),
                      std::clamp(at.y(), area.top(), area.bottom()));
  if (inside != at) QCursor::setPos(inside);
}

// Whether both grabs hold.
bool Grab(QWidget* window, bool grab) {
  if (window == nullptr) return false;
  QWindow* handle = window->windowHandle();
  if (handle == nullptr) return false;
  const bool keyboard = handle->setKeyboardGrabEnabled(grab);
  const bool mouse = handle->setMouseGrabEnabled(grab);
  return keyboard && mouse;
}

// Runs loginctl lock-session: the desktop session's own lock. There is no
// session to lock under the offscreen platform (tests).
bool LockSessionWithLoginctl() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
  return QProcess::startDetached(QStringLiteral("loginctl"), {QStringLiteral("lock-session")});
}

SessionLocker& Locker() {
  static SessionLocker locker = LockSessionWithLoginctl;
  return locker;
}

// The grab is refused for good: the session locks itself as well.
void GrabRefused() {
  Held().grabRetry.reset();
  if (Locker()) Locker()();
}

void TryGrab() {
  Confinement& held = Held();
  held.grabbed = Grab(held.window, true);
  if (held.grabbed) {
    held.grabRetry.reset();
    return;
  }
  // Only X11 grants a grab once the window shows; elsewhere (Wayland) a
  // program cannot hold the keyboard.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || ++held.tries >= kGrabTries) {
    GrabRefused();
    return;
  }
  if (!held.grabRetry) {
    held.grabRetry = std::make_unique<QTimer>();
    QObject::connect(held.grabRetry.get(), &QTimer::timeout, TryGrab);
    held.grabRetry->start(kGrabRetryMs);
  }
}

}  // namespace

bool InstallSystemKeyFilter() {
  if (Filter()) return false;
  Filter() = std::make_unique<SystemKeyFilter>();
  QCoreApplication::instance()->installEventFilter(Filter().get());
  return true;
}

bool RemoveSystemKeyFilter() {
  if (!Filter()) return false;
  QCoreApplication::instance()->removeEventFilter(Filter().get());
  Filter().reset();
  return true;
}

void ConfineInput(QWidget* window, const QRect& area) {
  Confinement& held = Held();
  held.window = window;
  held.area = area;
  // The grab goes to the window, so that its controls still get the keys
  // and clicks, and no window manager shortcut or other window takes one.
  held.tries = 0;
  TryGrab();
  QCursor::setPos(area.center());
  held.timer = std::make_unique<QTimer>();
  QObject::connect(held.timer.get(), &QTimer::timeout, KeepPointerInside);
  held.timer->start(kHoldIntervalMs);
}

void ReleaseInput(QWidget* window) {
  Confinement& held = Held();
  held.grabRetry.reset();
  if (held.grabbed || window != nullptr) Grab(window, false);
  held.grabbed = false;
  held.timer.reset();
  held.area = QRect();
  held.window = nullptr;
}

QRect ConfinementArea() { return Held().area; }

bool InputGrabbed() { return Held().grabbed; }

SessionLocker SetSessionLocker(SessionLocker locker) {
  SessionLocker previous = std::move(Locker());
  Locker() = std::move(locker);
  return previous;
}

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

QPixmap GrabScreenArea(const QRect& area) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}
