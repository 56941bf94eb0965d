#pragma once
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// What the screen lock needs of the window system.

// The message filter of the lock. While it is installed, every window of the
// program ignores Alt combinations and F10 (the system keys) and every
// request to close it (the desktop's close box, Alt+F4, the window menu);
// only a dialog that has been ended closes. Install returns false when the
// filter is installed already, remove when it is not.
bool InstallSystemKeyFilter();
bool RemoveSystemKeyFilter();

// Holds keyboard and pointer to `window` until ReleaseInput: both are
// grabbed for it, so that no window manager shortcut and no other window
// takes a key, and the pointer is kept inside `area` (screen coordinates),
// starting in its middle. A grab the window system refuses while the window
// is not yet on the screen is asked for again; where it is refused for good
// (Wayland), the desktop session is asked to lock as well.
void ConfineInput(QWidget* window, const QRect& area);
void ReleaseInput(QWidget* window);
// The area the pointer is held in, empty when it is free.
QRect ConfinementArea();
// Whether keyboard and pointer are grabbed.
bool InputGrabbed();

// How the desktop session is asked to lock: loginctl lock-session. Tests
// put their own in; returns the one it replaces.
using SessionLocker = std::function<bool()>;
SessionLocker SetSessionLocker(SessionLocker locker);

// The primary screen's size, and a copy of an area of what it shows.
QSize ScreenSize();
QPixmap GrabScreenArea(const QRect& area);
