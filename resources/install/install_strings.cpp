#include "resources/install/install_strings.h"

#include <algorithm>
#include <iterator>

#include "base/text_translation.h"

namespace {

// Ids must ascend without repeats. An entry out of order can be missed by the search, and of two
// equal ids the second is never found.
struct StringEntry {
  int id;
  std::string_view text;
};

// Sorted by id; the look-up is a binary search.
constexpr StringEntry kStrings[] = {
    {317, "Kopieren von  %s"},
    {319, "Es wird folgende Datei kopiert ..."},
    {329, "Disketten"},
    {332, "Install"},
    {354, "Gruppe"},
    {359,
     "Plattenplatz reicht für vollständige Installation nicht aus. Beenden Sie die Installation "
     "und löschen Sie einige Dateien um diesen Platz zu erhöhen !"},
    {372,
     "Kann die Datei KVX32G.INF nicht finden; Stellen Sie sicher', daß sich diese Datei im Path "
     "befindet !"},
    {393,
     "Zu wenig Speicher für die Installation. Schließen Sie einige Windows Programme und versuchen "
     "Sie es nochmal !"},
    {431, "Erstellung der Programm Manager Gruppe ..."},
    {432,
     "Installation ist noch nicht vollständig. Sind Sie sicher, daß Sie die Installation beenden "
     "möchten ?  "},
    {433, "Installationsfehler"},
    {434, "Platz.min"},
    {435, "Zu wenig Platz auf ausgewählten Laufwerk."},
    {436, "KVX32G.INF"},
    {437, "Daten.Dir"},
    {438, "Kryvox für Windows 3.2 Installation vollständig."},
    {439, "Das Zielverzeichnis kann nicht angelegt werden. Die Installation wird beendet."},
    {440, "Folgende Dateien wurden ausgelassen:"},
    {441, "Folgende Menüeinträge wurden ausgelassen, da ihr Pfad ein \" enthält:"},
    {20000, "DOS Fehler #%d"},
    {20002, "Datei nicht gefunden"},
    {20003, "Path nicht gefunden"},
    {20004, "Zu viele offene Dateien"},
    {20005, "Zugriff verweigert"},
    {20008, "Zu wenig Speicher"},
    {20015, "Ungültiges Laufwerk"},
    {20029, "Schreibfehler"},
    {20032, "Netzwerkfehler"},
};

}  // namespace

std::optional<std::string_view> LoadInstallString(int id) {
  const auto* it =
      std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                       [](const StringEntry& entry, int key) { return entry.id < key; });
  if (it == std::end(kStrings) || it->id != id) return std::nullopt;
  if (IsInstallFileKey(id)) return it->text;
  return Translate(kInstallStringContext, it->text);
}

bool IsInstallFileKey(int id) {
  using namespace install_strings;
  for (int key : {kDisksSection, kInstallSection, kGroupSection, kSpaceSetting, kInfName,
                  kDefaultDirectory}) {
    if (id == key) return true;
  }
  return false;
}
