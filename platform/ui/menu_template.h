#pragma once
#include <functional>
#include <span>
#include <string>

class QMenuBar;
class QWidget;

// Menus and accelerator tables as data.
struct MenuItemTemplate {
  int id;
  const char* text;  // UTF-8; "\t" separates the shortcut text shown on the right
};

struct PopupTemplate {
  const char* text;
  std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
  const char* name;
  std::span<const PopupTemplate> popups;
};

struct AcceleratorTemplate {
  int key;  // a Qt key code
  int command;
};

struct AcceleratorTable {
  const char* name;
  std::span<const AcceleratorTemplate> keys;
};

// The context the menu's texts are translated in (text_translation.h):
// "Menu " and its name.
std::string MenuTextContext(const MenuTemplate& menu);

// Builds the menu bar of `window`. Choosing an item calls onCommand(id);
// highlighting one calls onHighlight(id), and a popup title, the closing of
// a popup or anything without an id calls onHighlight(0).
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window,
                       std::function<void(int)> onCommand, std::function<void(int)> onHighlight);

// Keeps every item of the bar enabled exactly when the control that
// controlOf gives for its id is (nullptr: the item keeps its own state), so
// that a menu item and the button of the same command agree.
void FollowControlsEnabled(QMenuBar* bar, const std::function<QWidget*(int id)>& controlOf);

// Installs the table's keys on `window`: each key becomes its command.
void InstallAccelerators(const AcceleratorTable& table, QWidget* window,
                         std::function<void(int)> onCommand);
