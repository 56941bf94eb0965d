#pragma once
#include <string>
#include <string_view>
#include <vector>

class InfFile;

// KVX32G.INF stays as the distribution writes it, in German; the installer
// translates each of its values where it shows one, in this context.
inline constexpr std::string_view kInfTextContext = "KVX32G.INF";

// A value of the INF as the installer shows it: in the user's language.
std::string ShownInfText(std::string_view value);

struct InfText {
  std::string_view context;
  std::string german;
};
// Every value of the INF that the installer shows, with the context its
// translation is looked up in: what its dialogs take from the INF (the
// window title), the disks' names, the text shown while each file is copied,
// the titles of the groups and their items; and the names the installer
// gives the Program Manager, which its menu shows (kMenuNameContext).
std::vector<InfText> ShownInfTexts(const InfFile& inf);
