#pragma once

// The wildcard matcher of every program: "?" one character, "*" any run,
// "[set]" / "[!set]" / "[^set]" one character in or out of a set (ranges
// compare as signed bytes, either order), a backslash escapes the next
// character. Byte for byte, no case folding: callers upper-case both sides.
// A malformed mask matches nothing from the point of malformation on.
bool MatchMask(const char* mask, const char* name);
