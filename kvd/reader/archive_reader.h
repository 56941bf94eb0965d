#pragma once
#include "core/fd_file.h"
#include "kvd/reader/decrypt_member.h"
#include "kvd/reader/enter_key.h"

// The member loops of the list and decrypt commands, shared by the
// command-line tool and the self-decrypting stub. The archive stands at its
// first member. masks are upper-cased in place; none selects every member. A
// damaged header ends the run with "Header sum error".

// Lists the selected members under the listing header, which names
// shownPath and is written only before the first selected member. Returns
// the number of members listed.
int ListMembers(FdFile& archive, const char* shownPath, char** masks, int maskCount);

// Decrypts the selected members into files below the current directory.
void DecryptMembers(FdFile& archive, const EnteredKey& key, char** masks, int maskCount,
                    DecryptSettings& settings);

// The whole decrypt command on an open archive: the clean-up of the member's
// temporary files is installed first, then the key is entered (given, or
// asked for twice), then the selected members are decrypted.
void DecryptArchive(FdFile& archive, const char* givenKey, bool hexKey, DecryptSettings settings,
                    char** masks, int maskCount);
