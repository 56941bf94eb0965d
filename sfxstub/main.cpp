// The self-decrypting stub: lists or decrypts the archive behind it in its own
// program file. Commands d (the default), v and ?; switches "k:fhp:q".
#include <stdio.h>
#include <stdlib.h>

#include "core/fd_file.h"
#include "platform/console/console.h"
#include "platform/console/interrupt.h"
#include "platform/fs/pending_file.h"
#include "reader/archive_reader.h"
#include "reader/enter_key.h"
#include "reader/messages.h"
#include "reader/option_scanner.h"
#include "sfxstub/own_archive.h"
#include "sfxstub/stub_texts.h"

namespace {

// What the command line asks for.
struct StubOptions {
  char command = 'd';  // 0: an invalid command letter, nothing is run
  KeySource keySource;
  bool force = false;
  bool quiet = false;
  int firstOperand = 1;
};

// Reads the command and the switches; ends the program for help and for an
// invalid switch.
StubOptions ParseCommandLine(int argc, char** argv) {
  StubOptions options;
  if (argc <= 1) return options;  // no arguments: decrypt everything
  OptionScanner scanner;
  scanner.argc = argc;
  scanner.argv = argv;
  scanner.options = "k:fhp:q";
  const int command = NextOption(scanner);
  if (command == 'd' || command == 'v' || command == '?') {
    options.command = static_cast<char>(command);
  } else {
    printf("\nInvalid command: %c\n", command);
    options.command = 0;
  }
  if (options.command == '?') {
    printf("%s\n%s", kSfxBanner, kSfxHelp);
    exit(1);
  }
  for (int c; (c = NextOption(scanner)) != kOptionsEnd;) {
    if (TakeKeySwitch(c, scanner.value, &options.keySource)) continue;
    switch (c) {
      case 'f':
        options.force = true;
        break;
      case 'q':
        options.quiet = true;
        break;
      default:
        EndRun(Status::Failed("Invalid switch: %c\n", c));
    }
  }
  options.firstOperand = scanner.index;
  return options;
}

// One run; its exit status.
int Run(int argc, char** argv) {
  MessageStyle style;
  style.stub = true;
  style.warningPrefix = "KSFX";
  style.tempPrefix = "KSFX";
  SetMessageStyle(style);

  const StubOptions options = ParseCommandLine(argc, argv);
  printf("%s\n", kSfxBanner);

  // Shown under the name the program was started by, found by its real path.
  const char* self = argc > 0 ? argv[0] : "";
  FdFile archive(OpenOwnArchive(self));
  if (!archive.IsOpen()) EndRun(Status::Failed("Can't open %s\n", self));

  char** masks = argv + options.firstOperand;
  const int maskCount = argc > options.firstOperand ? argc - options.firstOperand : 0;
  switch (options.command) {
    case 'v': {
      int listed = 0;
      const Status status = ListMembers(archive, self, masks, maskCount, &listed);
      if (!status.ok()) EndRun(status);
      return listed;
    }
    case 'd': {
      // Ctrl+Break (and SIGTERM, SIGHUP) during the run removes the member's
      // temporary files before the program ends.
      DecryptSettings settings;
      settings.force = options.force;
      settings.quiet = options.quiet;
      const Status status = DecryptArchive(archive, options.keySource, settings, masks, maskCount);
      if (!status.ok()) EndRun(status);
      break;
    }
    default:
      break;
  }
  return options.firstOperand;
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsError();
  // Marked temporaries that a killed run left go when one is made beside them.
  EnableStalePendingCleanup();
  EndProgram(Run(argc, argv));
}
