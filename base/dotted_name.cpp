#include "base/dotted_name.h"

#include "base/match_mask.h"

std::string DottedName(std::string_view name) {
  std::string dotted(name);
  if (dotted.find('.') == std::string::npos) dotted += '.';
  return dotted;
}

bool MatchMaskOrDotted(const char* mask, std::string_view name) {
  const std::string plain(name);
  if (MatchMask(mask, plain.c_str())) return true;
  return plain.find('.') == std::string::npos && MatchMask(mask, DottedName(plain).c_str());
}
