#pragma once
#include <span>

// The hint line of the main dialog: one table for the main window's menu
// items and the main dialog's controls, which share the numbers of the
// commands they have in common.
struct HintEntry {
  int id;        // a menu item or a control of dialog 1
  int stringId;  // its text in the string table
};
extern const std::span<const HintEntry> kMainHints;

// The hint of a highlighted menu item; string 50 (blanks) for anything
// without one, a popup title or no item at all (0) included.
int MenuHintFor(int id);
// The hint of the control under the mouse; string 129 (press F1) for
// anything without one.
int ControlHintFor(int id);
