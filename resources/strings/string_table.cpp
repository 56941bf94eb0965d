#include "resources/strings/string_table.h"

#include <algorithm>
#include <iterator>

#include "base/text_translation.h"
#include "resources/strings/string_ids.h"

namespace {

// The installer's string table has a type and an array of the same names. The unnamed namespace
// keeps the two pairs apart when both are linked into one program.
struct StringEntry {
  // Has to be unique and larger than the id of the entry before. A new text therefore goes to its
  // place by number, not to the end: 70 would stand between 69 and 71. Of two entries with the
  // same id, the search would return the first.
  int id;
  // Refers to a string literal, so an entry owns no memory. Its size counts bytes, not letters; in
  // UTF-8 an umlaut takes two. Blanks at the ends matter: 117 ends with one and 76 begins with
  // one, so that "A.TXT" between them gives "Die Datei mit dem Namen A.TXT existiert schon!
  // Überschreiben ?".
  std::string_view text;
};

// Sorted by id; the look-up is a binary search.
constexpr StringEntry kStrings[] = {
    {1, "Geben Sie Ihr Passwort ein"},
    {2, "Eingegebene Passwörter stimmen nicht überein. Wiederholen Sie Ihre Eingabe"},
    {3, "Fehler beim Öffnen der Datei "},
    {4, "Fehler beim Anlegen der Datei "},
    {5, "Fehler beim Löschen der Datei "},
    {6, "Zu wenig freier Platz auf Datenträger"},
    {7, "Fehler beim Abfragen von Datum und Zeit von "},
    {8, "Fehler beim Abfragen der Dateiattribute von "},
    {9, "Fehler beim Setzen der Dateiattribute von "},
    {10, "Fehler beim Schreiben der Datei "},
    {11, "Ungültiger Dateiheader"},
    {12, "CRC Fehler in Archivdatei "},
    {13, "Fehler beim Lesen der Datei "},
    {15, "Geben Sie den Namen der Ausgabedatei ein"},
    {16, "Unbekanntes Archivformat"},
    {17, "Fehler beim Allocieren der verketteten Listen"},
    {19,
     "Notwendiger temporärer Platz reicht auf keinen Ihrer Platten zur Durchführung der "
     "Operation aus"},
    {22, "Ungültiges Benutzerpasswort ! Wählen Sie ein neues"},
    {23, "Falsches DES I Passwort"},
    {24, "Passwort für Single DES fehlt"},
    {25, "Passwort für Double DES fehlt"},
    {26, "Passwort für Triple DES fehlt"},
    {27,
     "Warnung : Ihre aktuelle Datei-Auswahl könnte Ihre chiffrierte Datei enthalten. Entfernen "
     "Sie diese vor dem Löschen der Auswahl"},
    {28, "Fehler bei Abfrage der Disk Charakteristik"},
    {29, "Fehler beim Setzen des Datums der Ausgabedatei: "},
    {30, "Datei existiert nicht: "},
    {31, "Datei ist schreibgeschützt: "},
    {32, "Kann das Verzeinis nicht wechseln: "},
    {33, "Kann die Datei nicht umbenennen: "},
    {34, "Es sind Fehler aufgetreten"},
    {35, "Kann auf diesem Datenträger keine Dateien löschen"},
    {36, "Ungültiger Ausgabe Dateiname "},
    // 50: the empty hint, sixty blanks.
    {50, "                                                            "},
    {51, "Ausgewählte Dateien chiffrieren "},
    {52, "Ausgewählte Datei dechiffrieren"},
    {53, "Ausgewählte Dateien vernichten"},
    {54, "Kryvox für Windows beenden"},
    {55, "Anzeigen und Ändern der Kryvox - Einstellungen"},
    {56, "Kryvox Hilfethemen anzeigen"},
    {57, "Erzeuge selbstextraierende Ausgabedatei"},
    {58, "Hilfe zum Thema Dateien chiffrieren"},
    {59, "Hilfe zum Thema Datei dechiffrieren"},
    {60, "Hilfe zum Thema Dateien vernichten"},
    {61, "Hilfe zum Benutzen des Hilfssystems"},
    {62, "Anzeigen der System Umgebung, der Version und des Copyrights"},
    {63, "Markiert, wenn ausgewählte Datei nicht chiffriert ist"},
    {64, "Markiert, wenn ausgewählte Datei chiffriert ist"},
    {65, "Feld für Eingabe Dateiname"},
    {66, "Markiert, wenn Dateien nach XOR (de) chiffriert werden sollen"},
    {67, "Markiert, wenn Dateien nach DES (de) chiffriert werden sollen"},
    {68, "Dialog für die Auswahl der Dateien öffnen"},
    {69, "Feld für Ausgabe Dateiname"},
    {71, "Dateien im ausgewählten Verzeichnis"},
    {72, "Directories im ausgewählten Verzeichnis"},
    {73, "Kryvox für Windows"},
    {74, "Erzeuge Kryvox kompatible Ausgabedatei"},
    {75, "Accelerators"},
    {76, " existiert schon!  Überschreiben ?"},
    {77, " ist nach dieser Operation unwiederbringlich verloren! Trotzdem fortsetzen ?"},
    {89, "Qt "},
    {90, "Linux "},
    {91, "Freier Speicher "},
    {92, "Freie Ressourcen "},
    {96, "Dateien im markierten Verzeichnis rekursiv auswählen"},
    {97, "Alle Dateien markieren"},
    {98, "Markierung zurücknehmen"},
    {99, "Dateiliste mit markierten Dateien aktualisieren"},
    {100, "Markierte Dateien aus Liste entfernen"},
    {101, "Alle Dateien aus Liste entfernen"},
    {102, "Liste der ausgewählten Dateien"},
    {103, "Auswahl Dialog verlassen und Auswahl übernehmen"},
    {104, "Auswahl Dialog abbrechen"},
    {105, "Hilfe zum Thema Dateiauswahl anzeigen"},
    {106, "Information zur aktuellen Auswahl"},
    {107, "Start Verzeichnis für Auswahl setzen"},
    {109, "DOS EXE-Datei. Keine Informationen verfügbar."},
    {110, "Nicht ausführbare Datei. Keine Informationen."},
    {111, "Windows Datei. Keine Informationen verfügbar."},
    {116,
     "Sie müssen vor der Chiffrierung ein gültiges StartDirectory auswählen !. Betätigen Sie "
     "Abbruch um den Dialog abzubrechen !"},
    {117, "Die Datei mit dem Namen "},
    {118, "Betätigen Sie den Ja-Schalter um die Operation abzubrechen !"},
    {119, "Kann nicht in das ausgewählte Directory wechseln, Abbruch ..."},
    {120, "Markiert, wenn gültige Dateiauswahl vorhanden ist"},
    {121, "Hilfe zum Thema Dateien auswählen"},
    {122,
     "Geben Sie eine gültige Dateiextension ein:\n 3 Zeichen (Ziffer oder Zahl) ohne führenden "
     "Punkt (.)"},
    {123, " ist schreibgeschützt. Trotzdem löschen ?"},
    {124, "Kryvox kann nicht auf sich selbst kopiert werden und wird übersprungen !"},
    {125, "Die Eingabedatei kann nicht auf sich selbst kopiert werden und wird übersprungen !"},
    {126,
     " ist eine chiffrierte Datei. Alle selektierten Dateien werden dieser Datei hinzugefügt, "
     "gleichnamige ersetzt !"},
    {127, "Erfolgreich beendet"},
    {128, "Operation abgebrochen"},
    {129, "Betätigen Sie die Taste F1 um weitere Hilfe zu erhalten !"},
    {130, "Speicherkapazität der Listbox unter 16 Bit Windows erschöpft!"},
    {131, "Default Passwort für die Chiffrierung setzen"},
    {132,
     "!! Vorsicht !!\nDas aktuelle Benutzer Passwort stimmt nicht mit dem gespeicherten "
     "überein !"},
    {133, "Verriegelt den Bildschirm"},
    {134, "Markiert, wenn Dateien nach Doppel-DES (de) chiffriert werden sollen"},
    {135, "Markiert, wenn Dateien nach Dreifach-DES (de) chiffriert werden sollen"},
    {136, "Diese Datei wurde mit Kryvox chiffriert"},
    {137, "Anzeigen bzw. Ändern der Datei - Suchkriterien"},
    // What is wrong with a refused output name, behind text 36.
    {138, "(länger als 255 Bytes) !"},
    {139, "(ein Dateiname enthält kein \"/\") !"},
    {140, "(ein Dateiname enthält kein Nullzeichen) !"},
    {141, "(\".\" und \"..\" sind keine Dateinamen) !"},
    {142, "Linux Programm (ELF). Keine Informationen verfügbar."},
    {143, "Linux Bibliothek (ELF Shared Library). Keine Informationen verfügbar."},
    {144,
     "Die untere Liste ist leer. Übernehmen Sie Dateien mit \"alles\" oder \"markierte\" in "
     "die untere Liste, oder brechen Sie ab."},
    {145, "Diese markierten Dateien erfüllen die Suchkriterien nicht und wurden nicht übernommen:"},
    // The main dialog's input field while a selection stands for the input.
    {146, ">> Auswahl Liste <<"},
    // What the status dialog's two pictures show at the end.
    {147, "Geschlossenes Schloss"},
    {148, "Haken"},
    {149, "Kreuz (links)"},
    {150, "Kreuz (rechts)"},
    // Which way a list dialog's transfer buttons move the lines.
    {151, "Markierte Zeilen in die untere Liste"},
    {152, "Alle Zeilen in die untere Liste"},
    {153, "Alle Zeilen in die obere Liste"},
    {154, "Markierte Zeilen in die obere Liste"},
    // The engines' phases in the status dialog.
    {155, "Chiffrieren"},
    {156, "Dechiffrieren"},
    {157, "Mischen"},
    {158, "Kopieren"},
    {159, "Schreiben von SFX Header"},
    {160, "Vernichten"},
    {161, "einfaches Löschen"},
    {162, "Leere Verzeichnisse werden entfernt"},
    // The selection summary: no file, one file, more files (%1 files, %2 KByte).
    {163, "0 Datei  ,     %1 KByte"},
    {164, "%1 Datei  ,     %2 KByte"},
    {165, "%1 Dateien,     %2 KByte"},
    // A message that names nothing, %1, ends in an exclamation mark.
    {166, "%1 !"},
};

}  // namespace

std::optional<std::string_view> LoadString(int id) {
  const auto* end = std::end(kStrings);
  const auto* it = std::lower_bound(std::begin(kStrings), end, id,
                                    [](const StringEntry& e, int key) { return e.id < key; });
  if (it == end || it->id != id) return std::nullopt;
  // The accelerator table's name is looked up, not shown.
  if (id == string_ids::kAcceleratorName) return it->text;
  return Translate(kStringTableContext, it->text);
}
