#include "install/program/progman_groups.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "install/engine/inf_file.h"
#include "install/engine/install_paths.h"
#include "install/program/dde_client.h"
#include "install/program/inf_texts.h"
#include "install/program/message_box.h"
#include "install/program/progress_dialog.h"
#include "platform/profile/private_profile.h"
#include "resources/install/install_strings.h"

namespace {

using namespace install_strings;

// Leaves a tenth of the screen free on each side. The numbers are left, top, width less one tenth,
// and height less two: a screen of 1024 by 768 gives "102 76 922 616 1".
void WriteProgmanPlacement() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const int w = screen->geometry().width();
  const int h = screen->geometry().height();
  char placement[80];
  std::snprintf(placement, sizeof placement, "%d %d %d %d 1", w / 10, h / 10, w - w / 10,
                h - 2 * (h / 10));
  WritePrivateProfileString("Settings", "Window", placement, "progman.ini");
}

// Reads the digits at the start, so "12ab" gives 12 and a text without any gives 0. Stopping once
// the value is above 100000 keeps it within 1000009, far from an overflow.
int LeadingNumber(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || value > 100000) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The program or icon of an item: a file in the destination directory.
std::optional<std::string> InstalledFile(const std::string& destination, const std::string& field) {
  // Only the last part of the name is used, so a directory in the INF field has no effect on where
  // the item points.
  const std::string name(FileNamePart(field));
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return DdeArgument(JoinDiskPath(destination, name));
}

void AddItems(const InfFile& inf, const std::string& title, const std::string& destination,
              ProgressDialog& progress, DdeClient& dde, std::vector<std::string>& leftOut) {
  for (auto line = inf.FindSection(title); line; line = inf.NextLine(*line)) {
    const std::string_view text = inf.LineText(*line);
    const std::string itemTitle = InfFile::GetField(text, 1).value_or("");
    progress.SetLine(3, ShownInfText(itemTitle));
    const auto program = InstalledFile(destination, InfFile::GetField(text, 2).value_or(""));
    const std::string iconField = InfFile::GetField(text, 3).value_or("");
    const auto icon =
        iconField.empty() ? std::optional<std::string>("") : InstalledFile(destination, iconField);
    // An item whose names would leave the destination is left out; one
    // whose names cannot be passed is left out and named to the user.
    if (!program || !icon || itemTitle.find('"') != std::string::npos) {
      const bool quoted =
          destination.find('"') != std::string::npos || itemTitle.find('"') != std::string::npos;
      if (quoted) leftOut.push_back(ShownInfText(itemTitle));
      continue;
    }
    const int index = LeadingNumber(InfFile::GetField(text, 4).value_or("0"));
    dde.Execute("[additem(" + *program + ",\"" + itemTitle + "\"," + *icon + "," +
                std::to_string(index) + ")]");
  }
}

}  // namespace

std::optional<std::string> DdeArgument(const std::string& text) {
  if (text.find('"') != std::string::npos) return std::nullopt;
  // "Tools (32)" is quoted because of its parentheses, while "Tools" is passed unchanged.
  if (text.find_first_of(",()[]") == std::string::npos) return text;
  return "\"" + text + "\"";
}

std::vector<std::string> ProgmanGroups(const InfFile& inf, const std::string& destination,
                                       ProgressDialog& progress, DdeClient& dde) {
  std::vector<std::string> leftOut;
  WriteProgmanPlacement();
  const auto first = inf.FindSection(InstallText(kGroupSection));
  if (!first) return leftOut;
  progress.Open();
  progress.SetLine(1, InstallText(kCreatingGroup));
  progress.SetRange(inf.CountLines(first));

  for (auto line = first; line; line = inf.NextLine(*line)) {
    const std::string title = InfFile::GetField(inf.LineText(*line), 1).value_or("");
    progress.SetLine(2, ShownInfText(title));
    // The Program Manager is always running: there is no program to start
    // before asking once more.
    if (!dde.Connected() && !dde.Initiate("PROGMAN", "PROGMAN")) dde.Initiate("PROGMAN", "PROGMAN");
    if (dde.Connected()) {
      if (const auto group = DdeArgument(title)) dde.Execute("[deletegroup(" + *group + ")]");
      dde.Execute("[creategroup(" + *DdeArgument(std::string(kProgramGroupName)) + ")]");
      AddItems(inf, title, destination, progress, dde, leftOut);
    }
    progress.Advance(1);
  }

  if (dde.Connected()) {
    for (auto line = first; line; line = inf.NextLine(*line)) {
      const std::string_view text = inf.LineText(*line);
      const auto title = DdeArgument(InfFile::GetField(text, 1).value_or(""));
      if (title && InfFile::GetField(text, 2).value_or("").empty())
        dde.Execute("[showgroup(" + *title + ",2)]");
    }
    for (auto line = first; line; line = inf.NextLine(*line)) {
      const std::string_view text = inf.LineText(*line);
      if (!InfFile::GetField(text, 2)) continue;
      if (const auto title = DdeArgument(InfFile::GetField(text, 1).value_or("")))
        dde.Execute("[creategroup(" + *title + ")]");
      break;
    }
    dde.Execute("[exitprogman(1)]");
    dde.Terminate();
  }
  progress.Close();
  return leftOut;
}
