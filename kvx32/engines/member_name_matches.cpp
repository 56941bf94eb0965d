/*
 * Tests a member name against the table names in turn and stops at the first match; an empty list
 * matches nothing.
 */
#include "kvx32/engines/member_name_matches.h"

#include <cstddef>

namespace {

bool MatchesOne(std::string_view member, std::string_view name) {
  std::size_t m = 0;
  for (std::size_t n = 0;; ++n) {
    if (n == name.size()) return m == member.size();
    const char c = name[n];
    // The character after the star is sought literally, even a wildcard. "*.txt" fails on
    // "a.b.txt": the star stops at the first dot.
    if (c == '*') {
      // To the next character of the table name, or the member name's end.
      const bool last = n + 1 == name.size();
      while (m < member.size() && (last || member[m] != name[n + 1])) ++m;
    } else if (c == '?') {
      if (m == member.size()) return false;
      ++m;
    } else {
      if (m == member.size() || member[m] != c) return false;
      ++m;
    }
  }
}

}  // namespace

bool MemberNameMatches(std::string_view memberName, const std::vector<std::string_view>& names) {
  for (std::string_view name : names) {
    if (MatchesOne(memberName, name)) return true;
  }
  return false;
}
