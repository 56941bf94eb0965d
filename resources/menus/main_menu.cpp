#include <QtCore/qnamespace.h>

#include "resources/menus/menus.h"

namespace {

constexpr MenuItemTemplate kFile[] = {
    {207, "&Auswählen..."},
    {214, "&Beenden\tAlt+F4"},
};
constexpr MenuItemTemplate kEdit[] = {
    {201, "&Chiffrieren..."},
    {200, "&DeChiffrieren..."},
    {204, "&Wipe..."},
};
constexpr MenuItemTemplate kOptions[] = {
    {202, "&Setup..."},
    {59, "Benutzer &Passwörter..."},
    {63, "&Bilschirm sperren..."},
};
constexpr MenuItemTemplate kHelp[] = {
    {998, "&Inhalt"},
    {58, "Dateien &auswählen"},
    {52, "Datei(en) &chiffrieren"},
    {53, "Datei &dechiffrieren"},
    {54, "Datei(en) &vernichten"},
    {56, "&Hilfe benutzen"},
    {57, "Inf&o..."},
};
constexpr PopupTemplate kPopups[] = {
    {"&Datei", kFile},
    {"&Bearbeiten", kEdit},
    {"&Optionen", kOptions},
    {"F1=&Hilfe", kHelp},
};

constexpr AcceleratorTemplate kKeys[] = {
    {Qt::Key_F1, 900},
};

}  // namespace

const MenuTemplate kMenuKvx32{"KVX32", kPopups};
const AcceleratorTable kAcceleratorsKvx32{"Accelerators", kKeys};

const AcceleratorTable* FindAcceleratorTable(std::string_view name) {
  return name == kAcceleratorsKvx32.name ? &kAcceleratorsKvx32 : nullptr;
}
