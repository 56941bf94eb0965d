#include "kvd/file_commands.h"

#include <stdio.h>
#include <string.h>

#include "base/visible_name.h"
#include "kvd/kvd_options.h"
#include "kvd/walk_directory.h"
#include "kvd/wipe_file.h"
#include "platform/console/console.h"

namespace {

// The operand being walked: how much of each path is the directory it names.
size_t gChosenLength = 0;

// A found path as it is shown.
void Shown(const char* prefix, const char* foundName, char* out, size_t capacity) {
  char path[8192];
  snprintf(path, sizeof path, "%s%s", prefix, foundName);
  VisibleName(path, out, capacity);
}

WalkVerdict LocateFile(const char* prefix, const char* foundName, const char*) {
  char shown[VisibleCapacity(8192)];
  Shown(prefix, foundName, shown, sizeof shown);
  printf("%s\n", shown);
  return WalkVerdict::kCounted;
}

bool Yes(int key) { return key == 'Y' || key == 'y'; }

int AskKey() {
  // The prompts end without a line break, so they could stay in the buffer while the program waits
  // for the key.
  fflush(stdout);
  return ReadKey();
}

void WipeAndReport(const char* shown, const char* disk, const char* wipedText) {
  // The message stands on the screen while the file is being wiped.
  fflush(stdout);
  if (WipeOneFile(disk, gChosenLength, CurrentOptions().force)) {
    printf("%s", wipedText);
  } else {
    fflush(stdout);
    fprintf(stderr, "Can't wipe %s", shown);
  }
}

WalkVerdict WipeFile(const char* prefix, const char* foundName, const char* diskName) {
  char shown[VisibleCapacity(8192)], disk[8192];
  Shown(prefix, foundName, shown, sizeof shown);
  snprintf(disk, sizeof disk, "%s%s", prefix, diskName);
  if (CurrentOptions().interactive) {
    printf("\nWipe %s (Y/N) ?: ", shown);
    if (Yes(AskKey())) {
      WipeAndReport(shown, disk, " wiped ...");
    } else {
      printf(" not wiped ...");
    }
  } else {
    printf("\nTrying to wipe %s -> ", shown);
    WipeAndReport(shown, disk, "wiped ...");
  }
  // Declined and failed files count as well, so the result is the number of files found, not of
  // files wiped.
  return WalkVerdict::kCounted;
}

int WalkOperands(char** operands, int operandCount, WalkOperation operation) {
  for (int i = 0; i < operandCount; ++i) {
    MaskOperand split;
    SplitMaskOperand(operands[i], &split);
    gChosenLength = operation.chosenLength = strlen(split.prefix);
    WalkDirectory(split.prefix, split.mask, operation);
  }
  return MatchCount();
}

}  // namespace

int LocateCommand(char** operands, int operandCount) {
  WalkOperation operation;
  operation.onFile = LocateFile;
  operation.recurse = CurrentOptions().recurse;
  // Only locate falls back to "*.*"; wipe without operands walks nothing.
  if (operandCount == 0) {
    WalkDirectory("", "*.*", operation);
    return MatchCount();
  }
  return WalkOperands(operands, operandCount, operation);
}

int WipeCommand(char** operands, int operandCount) {
  printf("Selected files will be irreversible lost. Do you want to continue (Y/N) ?:");
  if (!Yes(AskKey())) return 0;
  WalkOperation operation;
  operation.onFile = WipeFile;
  operation.recurse = CurrentOptions().recurse;
  // With -r the walk is also told to remove the directories it has visited.
  operation.removeVisitedDirectories = CurrentOptions().recurse;
  return WalkOperands(operands, operandCount, operation);
}
