#include "reader/option_scanner.h"

#include <stdio.h>
#include <string.h>

namespace {

void StepCharacter(OptionScanner& s) {
  ++s.position;
  if (s.argv[s.index][s.position] == '\0') {
    ++s.index;
    s.position = 1;
  }
}

}  // namespace

int NextOption(OptionScanner& s) {
  if (s.index <= 1) {
    const char* command = s.index < s.argc ? s.argv[s.index] : "";
    ++s.index;
    return static_cast<unsigned char>(command[0]);
  }
  if (s.position == 1) {
    if (s.index >= s.argc) return kOptionsEnd;
    const char* arg = s.argv[s.index];
    if (arg[0] != '-' || arg[1] == '\0') return kOptionsEnd;
    if (strcmp(arg, "--") == 0) {
      ++s.index;
      return kOptionsEnd;
    }
  }
  const char* program = s.argc > 0 ? s.argv[0] : "";
  const char* arg = s.argv[s.index];
  const char letter = arg[s.position];
  const char* found = letter == ':' ? nullptr : strchr(s.options, letter);
  if (found == nullptr) {
    fprintf(stderr, "%s: illegal option -- %c\n", program, letter);
    StepCharacter(s);
    return '?';
  }
  if (found[1] == ':') {
    if (arg[s.position + 1] != '\0') {
      s.value = arg + s.position + 1;
    } else if (s.index + 1 < s.argc) {
      s.value = s.argv[++s.index];
    } else {
      fprintf(stderr, "%s: option requires an argument -- %c\n", program, letter);
      ++s.index;
      s.position = 1;
      return '?';
    }
    ++s.index;
    s.position = 1;
    return static_cast<unsigned char>(letter);
  }
  StepCharacter(s);
  return static_cast<unsigned char>(letter);
}
