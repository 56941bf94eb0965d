#include "reader/member_select.h"

#include <string.h>

#include "base/ascii_case.h"
#include "base/match_mask.h"
#include "platform/fs/dos_names.h"

bool MemberSelected(const EntryHeader& header, char* const* masks, int maskCount) {
  if (maskCount <= 0) return true;
  const auto name = header.memberName();
  char upper[kMaxMemberName + 1];
  const size_t length = name.size() < kMaxMemberName ? name.size() : kMaxMemberName;
  memcpy(upper, name.data(), length);
  upper[length] = '\0';
  UpperCaseAscii(upper);
  // Masks may separate directories with "/" as typed on this system; stored
  // names use "\", which a mask can only give escaped.
  char slashed[sizeof upper];
  memcpy(slashed, upper, sizeof upper);
  BackslashesToSlashes(slashed);
  for (int i = 0; i < maskCount; ++i) {
    if (MatchMask(masks[i], upper) || MatchMask(masks[i], slashed)) return true;
  }
  return false;
}
