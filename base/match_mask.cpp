#include "base/match_mask.h"

namespace {

enum class MatchOutcome {
  kValid,
  kTextLeft,
  kTextExhausted,
  kSetMismatch,
  kLiteralMismatch,
  kBadMask,
};

// The outcomes that end the star's search over name positions.
bool IsTerminal(MatchOutcome outcome) {
  return outcome == MatchOutcome::kValid || outcome == MatchOutcome::kTextExhausted ||
         outcome == MatchOutcome::kBadMask;
}

MatchOutcome MatchFrom(const char* p, const char* t);

// Set bounds compare as signed 8-bit values, so bytes 0x80..0xFF order below
// 0x00..0x7F.
signed char Signed(char c) { return static_cast<signed char>(c); }

// Evaluates the set at *p (on "[") against c. On acceptance *p is left on the
// closing "]"; otherwise the outcome is returned.
MatchOutcome MatchSet(const char*& p, char c, bool& accepted) {
  accepted = false;
  ++p;
  const bool exclusion = *p == '!' || *p == '^';
  if (exclusion) ++p;
  if (*p == ']') return MatchOutcome::kBadMask;

  bool member = false;
  while (*p != ']' && !member) {
    if (*p == '\\') ++p;
    char low = *p;
    char high = low;
    if (low == '\0') return MatchOutcome::kBadMask;
    ++p;
    if (*p == '-') {
      ++p;
      high = *p;
      if (high == '\0' || high == ']') return MatchOutcome::kBadMask;
      if (high == '\\') {
        ++p;
        high = *p;
        if (high == '\0') return MatchOutcome::kBadMask;
      }
      ++p;
    }
    const signed char sl = Signed(low), sh = Signed(high), sc = Signed(c);
    if (sl < sh) {
      member = sl <= sc && sc <= sh;
    } else {
      member = sh <= sc && sc <= sl;
    }
  }
  if (exclusion == member) return MatchOutcome::kSetMismatch;
  if (member) {
    while (*p != ']') {
      if (*p == '\0') return MatchOutcome::kBadMask;
      if (*p == '\\') {
        ++p;
        if (*p == '\0') return MatchOutcome::kBadMask;
      }
      ++p;
    }
  }
  accepted = true;
  return MatchOutcome::kValid;
}

MatchOutcome MatchAfterStar(const char* p, const char* t) {
  while (*p == '?' || *p == '*') {
    if (*p == '?') {
      if (*t == '\0') return MatchOutcome::kTextExhausted;
      ++t;
    }
    ++p;
  }
  if (*p == '\0') return MatchOutcome::kValid;

  char next = *p;
  if (next == '\\') {
    next = p[1];
    if (next == '\0') return MatchOutcome::kBadMask;
  }

  MatchOutcome result = MatchOutcome::kTextLeft;  // "none": non-terminal
  do {
    if (next == *t || next == '[') result = MatchFrom(p, t);
    if (*t == '\0') {
      result = MatchOutcome::kTextExhausted;
    } else {
      ++t;
    }
  } while (!IsTerminal(result));
  return result;
}

MatchOutcome MatchFrom(const char* p, const char* t) {
  for (; *p != '\0'; ++p, ++t) {
    if (*t == '\0') {
      return (*p == '*' && p[1] == '\0') ? MatchOutcome::kValid : MatchOutcome::kTextExhausted;
    }
    switch (*p) {
      case '?':
        break;
      case '*':
        return MatchAfterStar(p, t);
      case '[': {
        bool accepted = false;
        const MatchOutcome outcome = MatchSet(p, *t, accepted);
        if (!accepted) return outcome;
        break;
      }
      case '\\':
        ++p;
        if (*p == '\0') return MatchOutcome::kBadMask;
        [[fallthrough]];
      default:
        if (*p != *t) return MatchOutcome::kLiteralMismatch;
        break;
    }
  }
  return *t == '\0' ? MatchOutcome::kValid : MatchOutcome::kTextLeft;
}

}  // namespace

bool MatchMask(const char* mask, const char* name) {
  return MatchFrom(mask, name) == MatchOutcome::kValid;
}
