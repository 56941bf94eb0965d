#pragma once
#include <QPixmap>
#include <QRect>
#include <QSize>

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
// grabbed for it, and the pointer is kept inside `area` (screen
// coordinates), starting in its middle.
void ConfineInput(QWidget* window, const QRect& area);
void ReleaseInput(QWidget* window);
// The area the pointer is held in, empty when it is free.
QRect ConfinementArea();

// The primary screen's size, and a copy of an area of what it shows.
QSize ScreenSize();
QPixmap GrabScreenArea(const QRect& area);
