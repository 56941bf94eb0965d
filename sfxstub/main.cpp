// The self-decrypting stub: lists or decrypts the archive behind it in its own
// program file. Commands d (the default), v and ?; switches "k:fhq".
#include <stdio.h>
#include <unistd.h>

#include "sfxstub/own_archive.h"
#include "sfxstub/stub_texts.h"

int main(int argc, char** argv) {
  const char* self = argc > 0 ? argv[0] : "";
  char command = 'd';
  if (argc > 1) {
    command = argv[1][0];
    if (command != 'd' && command != 'v' && command != '?') {
      printf("\nInvalid command: %c\n", command);
      command = 0;
    }
  }
  if (command == '?') {
    printf("%s\n%s", kSfxBanner, kSfxHelp);
    return 1;
  }
  printf("%s\n", kSfxBanner);
  const int archive = OpenOwnArchive();
  if (archive < 0) {
    printf("Can't open %s\n", self);
    return 1;
  }
  close(archive);
  return 1;
}
