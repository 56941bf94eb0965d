#include "kvx32/base/name_routines.h"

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
    char number[3];
    std::snprintf(number, sizeof number, "%02x", static_cast<unsigned>(i));
    name = std::string(base) + number + "." + std::string(extension);
    if (!taken.count(UpperCaseAscii(name))) break;
  }
  return name;
}

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  return std::string(name.substr(0, name.find('.'))) + "." + std::string(extension);
}

bool IsValidDosName(std::string_view name) {
  if (name.size() > 12) return false;
  if (name.size() > 8) {
    size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot > 8) return false;
  }
  return true;
}

bool IsValidExtension(std::string_view text) {
  for (char c : text) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) return false;
  }
  return true;
}
