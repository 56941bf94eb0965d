// kvd: encrypts files into archives, lists and decrypts them, locates and
// wipes files. One command per run.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kvd/archive_commands.h"
#include "kvd/encrypt_command.h"
#include "kvd/file_commands.h"
#include "kvd/kvd_options.h"
#include "kvd/kvd_texts.h"
#include "platform/console/console.h"
#include "platform/console/interrupt.h"
#include "platform/fs/pending_file.h"
#include "reader/enter_key.h"
#include "reader/messages.h"
#include "reader/option_scanner.h"

namespace {

// The exit status of a decrypt command that skipped a member because of an
// error (a fatal error gives 1).
constexpr int kSomeMembersSkipped = 2;

// Banner, usage and help screens are framed by line breaks like fatal errors.
void Framed(const char* text) { fprintf(stderr, "\n%s\n", text); }

[[noreturn]] void Help() {
  Framed(kKvdBanner);
  Framed(kKvdHelp1);
  ReadKey();
  Framed(kKvdHelp2);
  ReadKey();
  Fatal("%s", kKvdHelp3);
}

}  // namespace

KvdOptions& CurrentOptions() {
  static KvdOptions options;
  return options;
}

namespace {

// One run; its exit status.
int Run(int argc, char** argv) {
  if (argc < 2) {
    Framed(kKvdBanner);
    Framed(kKvdUsage);
    return 1;
  }
  KvdOptions& options = CurrentOptions();
  OptionScanner scanner;
  scanner.argc = argc;
  scanner.argv = argv;
  scanner.options = "k:m:p:rfhiqs";
  const int command = NextOption(scanner);
  if (command == 0 || strchr("edvlw?", command) == nullptr) {
    Fatal("\nInvalid command: %c\n", command);
  }
  options.command = static_cast<char>(command);
  if (command == '?') Help();

  for (int option = NextOption(scanner); option != kOptionsEnd; option = NextOption(scanner)) {
    if (TakeKeySwitch(option, scanner.value, &options.keySource)) continue;
    switch (option) {
      case 'm':
        options.method = strtol(scanner.value, nullptr, 10);
        break;
      case 'r':
        options.recurse = true;
        break;
      case 'f':
        options.force = true;
        break;
      case 'i':
        options.interactive = true;
        break;
      case 'q':
        options.quiet = true;
        break;
      case 's':
        options.selfDecrypting = true;
        break;
      default:
        fprintf(stderr, "Invalid switch: %c\n", '?');
        return 1;
    }
  }
  char** operands = argv + scanner.index;
  const int operandCount = argc - scanner.index;

  // Locate and wipe end with their match count, of which the exit status
  // keeps the low 8 bits.
  if (command == 'l') return LocateCommand(operands, operandCount) & 0xFF;
  if (operandCount <= 0) Fatal("Parameter is required");
  Status status;
  int skipped = 0;
  if (command == 'v') {
    status = ListCommand(operands[0], operands + 1, operandCount - 1);
  } else if (command == 'w') {
    return WipeCommand(operands, operandCount) & 0xFF;
  } else if (command == 'e') {
    status = EncryptCommand(operands[0], operands + 1, operandCount - 1);
  } else {
    status = DecryptCommand(operands[0], operands + 1, operandCount - 1, &skipped);
  }
  // The command has closed and removed its files by now.
  if (!status.ok()) EndRun(status);
  return skipped > 0 ? kSomeMembersSkipped : 0;
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsError();
  // Marked temporaries that a killed run left go when one is made beside them.
  EnableStalePendingCleanup();
  EndProgram(Run(argc, argv));
}
