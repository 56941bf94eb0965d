#include "kvx32/base/name_routines.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "base/ascii_case.h"
#include "platform/fs/dir_search.h"

namespace {

// The current directory's names in upper case, since the names are compared
// as DOS compared them.
std::set<std::string> UpperNamesOfCurrentDirectory() {
  std::set<std::string> names;
  DirSearch search;
  if (!search.Open("", kDosReadOnly | kDosHidden | kDosSystem | kDosDirectory | kDosArchive)) {
    // With an empty set the first candidate, 00, counts as free.
    return names;
  }
  DirEntry entry;
  while (search.Next(&entry)) names.insert(UpperCaseAscii(std::string_view(entry.name)));
  return names;
}

}  // namespace

std::string NextFreeArchiveName(std::string_view base, std::string_view extension) {
  const std::set<std::string> taken = UpperNamesOfCurrentDirectory();
  std::string name;
  for (int i = 0; i <= 255; ++i) {
    // Two digits and the terminating zero; the loop ends at 255, "ff", so the number is never cut.
    char number[3];
    std::snprintf(number, sizeof number, "%02x", static_cast<unsigned>(i));
    name = std::string(base) + number + "." + std::string(extension);
    if (!taken.count(UpperCaseAscii(name))) break;
  }
  return name;
}

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  const auto dot = name.find_last_of('.');
  std::string_view base = dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
  const std::size_t room = kMaxFileNameBytes - std::min(kMaxFileNameBytes, extension.size() + 1);
  if (base.size() > room) {
    std::size_t cut = room;
    // Back to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
    base = base.substr(0, cut);
  }
  std::string proposed = std::string(base) + "." + std::string(extension);
  return CheckOutputName(proposed) == OutputNameFault::kNone ? proposed : std::string();
}

OutputNameFault CheckOutputName(std::string_view name) {
  if (name.empty()) return OutputNameFault::kEmpty;
  if (name.size() > kMaxFileNameBytes) return OutputNameFault::kTooLong;
  if (name.find('/') != std::string_view::npos) return OutputNameFault::kSlash;
  if (name.find('\0') != std::string_view::npos) return OutputNameFault::kNul;
  if (name == "." || name == "..") return OutputNameFault::kDots;
  return OutputNameFault::kNone;
}

bool IsValidExtension(std::string_view text) {
  for (char c : text) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) return false;
  }
  return true;
}
