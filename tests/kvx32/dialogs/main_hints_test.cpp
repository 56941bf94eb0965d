// The hint line's table and the main window's menu, all of it against the
// string table: each menu item's text and hint, each control's hint, and
// what anything else shows.
#include "resources/dialogs/main_hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/dialogs/main_ids.h"
#include "resources/menus/menus.h"
#include "resources/strings/string_table.h"

namespace {

namespace cmd = command_ids;
namespace dlg = main_ids;

// Sixty spaces. The hint is compared whole, so one of 59 or 61 spaces fails.
const std::string kBlanks(60, ' ');
// Expected for the controls that have no hint of their own, and for id 0 when ControlHintFor is
// asked. MenuHintFor answers the same 0 with kBlanks.
constexpr const char* kPressF1 = "Betätigen Sie die Taste F1 um weitere Hilfe zu erhalten !";

std::string Text(int stringId) { return std::string(LoadString(stringId).value_or("<none>")); }

// One expected item. The popup's title is repeated in each row, so the nested menu can be checked
// against one flat list: an item moved to another popup fails on its title even when its id and
// texts are right.
struct MenuRow {
  const char* popup;
  int id;
  const char* text;
  const char* hint;
};

// The menu "KVX32" in order, with the hint each item shows when highlighted.
const MenuRow kMenu[] = {
    {"&Datei", cmd::kSelectFiles, "&Auswählen...", "Dialog für die Auswahl der Dateien öffnen"},
    {"&Datei", cmd::kExit, "&Beenden\tAlt+F4", "Kryvox für Windows beenden"},
    {"&Bearbeiten", cmd::kEncrypt, "&Chiffrieren...", "Ausgewählte Dateien chiffrieren "},
    {"&Bearbeiten", cmd::kDecrypt, "&DeChiffrieren...", "Ausgewählte Datei dechiffrieren"},
    {"&Bearbeiten", cmd::kWipe, "&Wipe...", "Ausgewählte Dateien vernichten"},
    {"&Optionen", cmd::kSetup, "&Setup...", "Anzeigen und Ändern der Kryvox - Einstellungen"},
    {"&Optionen", cmd::kUserPasswords, "Benutzer &Passwörter...",
     "Default Passwort für die Chiffrierung setzen"},
    {"&Optionen", cmd::kScreenLock, "&Bilschirm sperren...", "Verriegelt den Bildschirm"},
    {"F1=&Hilfe", cmd::kHelpContents, "&Inhalt", "Kryvox Hilfethemen anzeigen"},
    {"F1=&Hilfe", cmd::kHelpSelect, "Dateien &auswählen", "Hilfe zum Thema Dateien auswählen"},
    {"F1=&Hilfe", cmd::kHelpEncrypt, "Datei(en) &chiffrieren",
     "Hilfe zum Thema Dateien chiffrieren"},
    {"F1=&Hilfe", cmd::kHelpDecrypt, "Datei &dechiffrieren", "Hilfe zum Thema Datei dechiffrieren"},
    {"F1=&Hilfe", cmd::kHelpWipe, "Datei(en) &vernichten", "Hilfe zum Thema Dateien vernichten"},
    {"F1=&Hilfe", cmd::kHelpOnHelp, "&Hilfe benutzen", "Hilfe zum Benutzen des Hilfssystems"},
    {"F1=&Hilfe", cmd::kAbout, "Inf&o...",
     "Anzeigen der System Umgebung, der Version und des Copyrights"},
};

// Walks the popups and their items in menu order and takes the next row for each, so order counts
// as well as content: two swapped items fail at both places.
TEST(MainHints, EveryMenuItemHasItsTextAndItsHint) {
  std::vector<const MenuRow*> expected;
  for (const MenuRow& row : kMenu) expected.push_back(&row);
  size_t at = 0;
  for (const PopupTemplate& popup : kMenuKvx32.popups) {
    for (const MenuItemTemplate& item : popup.items) {
      // With more items than rows the test stops here, before a row past the end is read, and
      // names the first extra item.
      ASSERT_LT(at, expected.size()) << item.text;
      const MenuRow& row = *expected[at++];
      SCOPED_TRACE(row.text);
      EXPECT_STREQ(popup.text, row.popup);
      EXPECT_EQ(item.id, row.id);
      EXPECT_STREQ(item.text, row.text);
      // The command id goes through MenuHintFor to a string id, and Text turns that into the words
      // shown. Trailing blanks count, as in the hint of "&Chiffrieren...".
      EXPECT_EQ(Text(MenuHintFor(item.id)), row.hint);
    }
  }
  // The loop cannot notice a menu that is too short: with 14 items, at ends at 14 while 15 rows
  // are expected.
  EXPECT_EQ(at, expected.size());
  // A popup title, a closing popup or no item at all: the blank hint.
  EXPECT_EQ(Text(MenuHintFor(0)), kBlanks);
  EXPECT_EQ(Text(MenuHintFor(dlg::kInputField)), "Feld für Eingabe Dateiname");  // one table
}

// Works in both directions: each row must give its hint, and each id in kControls must have a row.
TEST(MainHints, EveryControlHasItsHintAndAnythingElseThePressF1Line) {
  struct ControlRow {
    int id;
    const char* hint;
  };
  const ControlRow controls[] = {
      {dlg::kEncrypt, "Ausgewählte Dateien chiffrieren "},
      {dlg::kDecrypt, "Ausgewählte Datei dechiffrieren"},
      {dlg::kSetup, "Anzeigen und Ändern der Kryvox - Einstellungen"},
      {dlg::kWipe, "Ausgewählte Dateien vernichten"},
      {dlg::kExit, "Kryvox für Windows beenden"},
      {dlg::kSelectFiles, "Dialog für die Auswahl der Dateien öffnen"},
      {dlg::kOriginal, "Markiert, wenn ausgewählte Datei nicht chiffriert ist"},
      {dlg::kEncrypted, "Markiert, wenn ausgewählte Datei chiffriert ist"},
      {dlg::kSelection, "Markiert, wenn gültige Dateiauswahl vorhanden ist"},
      {dlg::kDes1, "Markiert, wenn Dateien nach DES (de) chiffriert werden sollen"},
      {dlg::kDes2, "Markiert, wenn Dateien nach Doppel-DES (de) chiffriert werden sollen"},
      {dlg::kDes3, "Markiert, wenn Dateien nach Dreifach-DES (de) chiffriert werden sollen"},
      {dlg::kXor, "Markiert, wenn Dateien nach XOR (de) chiffriert werden sollen"},
      {dlg::kInputField, "Feld für Eingabe Dateiname"},
      {dlg::kOutputField, "Feld für Ausgabe Dateiname"},
      {dlg::kFileList, "Dateien im ausgewählten Verzeichnis"},
      {dlg::kDirList, "Directories im ausgewählten Verzeichnis"},
      {dlg::kFormatExe, "Erzeuge selbstextraierende Ausgabedatei"},
      {dlg::kFormatArchive, "Erzeuge Kryvox kompatible Ausgabedatei"},
      // Controls without a hint of their own, and the dialog itself (0).
      {dlg::kPathField, kPressF1},
      {dlg::kSizeField, kPressF1},
      {dlg::kDateField, kPressF1},
      {dlg::kHintLine, kPressF1},
      {0, kPressF1},
  };
  for (const ControlRow& row : controls) {
    // The id is printed because several rows share the F1 line, so the text alone would not tell
    // which row failed.
    EXPECT_EQ(Text(ControlHintFor(row.id)), row.hint) << row.id;
  }
  // Every control of the dialog is in the list above.
  for (int id : dlg::kControls) {
    // A control added to kControls without a row leaves this false and fails with its id, so a new
    // control needs a row here, with kPressF1 if it has no hint.
    bool listed = false;
    for (const ControlRow& row : controls) listed |= row.id == id;
    EXPECT_TRUE(listed) << id;
  }
}

}  // namespace
