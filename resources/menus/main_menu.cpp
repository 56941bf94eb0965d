/*
 * Defines the main window's menu and its accelerator table as constants and finds that table by
 * name. Menu items and the F1 key both carry numbers from command_ids, so a command is the same
 * whichever way it is given.
 */
#include <QtCore/qnamespace.h>

#include "resources/menus/command_ids.h"
#include "resources/menus/menus.h"

namespace {

using namespace command_ids;

// The text after the tab shows the shortcut and does not create it: kKeys has no entry for Alt+F4.
constexpr MenuItemTemplate kFile[] = {
    {kSelectFiles, "&Auswählen..."},
    {kExit, "&Beenden\tAlt+F4"},
};
constexpr MenuItemTemplate kEdit[] = {
    {kEncrypt, "&Chiffrieren..."},
    {kDecrypt, "&DeChiffrieren..."},
    {kWipe, "&Wipe..."},
};
constexpr MenuItemTemplate kOptions[] = {
    {kSetup, "&Setup..."},
    {kUserPasswords, "Benutzer &Passwörter..."},
    {kScreenLock, "&Bilschirm sperren..."},
};
constexpr MenuItemTemplate kHelp[] = {
    {kHelpContents, "&Inhalt"},
    {kHelpSelect, "Dateien &auswählen"},
    {kHelpEncrypt, "Datei(en) &chiffrieren"},
    {kHelpDecrypt, "Datei &dechiffrieren"},
    {kHelpWipe, "Datei(en) &vernichten"},
    {kHelpOnHelp, "&Hilfe benutzen"},
    {kAbout, "Inf&o..."},
};
constexpr PopupTemplate kPopups[] = {
    {"&Datei", kFile},
    {"&Bearbeiten", kEdit},
    {"&Optionen", kOptions},
    {"F1=&Hilfe", kHelp},
};

// F1 sends kHelpMain, a command that no menu item carries.
constexpr AcceleratorTemplate kKeys[] = {
    {Qt::Key_F1, kHelpMain},
};

}  // namespace

const MenuTemplate kMenuKvx32{"KVX32", kPopups};
const AcceleratorTable kAcceleratorsKvx32{"Accelerators", kKeys};

// The name must match exactly, including case. It comes from string 75, so that text and the name
// given to kAcceleratorsKvx32 have to change together. The result points to a static object that
// the caller must not delete.
const AcceleratorTable* FindAcceleratorTable(std::string_view name) {
  return name == kAcceleratorsKvx32.name ? &kAcceleratorsKvx32 : nullptr;
}
