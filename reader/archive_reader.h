#pragma once
#include "core/fd_file.h"
#include "reader/decrypt_member.h"
#include "reader/enter_key.h"
#include "reader/messages.h"

// The member loops of the list and decrypt commands, shared by the
// command-line tool and the self-decrypting stub. The archive stands at its
// first member. masks are upper-cased in place; none selects every member. A
// damaged header is the failure "Header sum error".

// Lists the selected members under the listing header, which names
// shownPath and is written only before the first selected member; *listed
// is the number of members listed.
Status ListMembers(FdFile& archive, const char* shownPath, char** masks, int maskCount,
                   int* listed);

// Decrypts the selected members into files below the current directory.
Status DecryptMembers(FdFile& archive, const EnteredKey& key, char** masks, int maskCount,
                      DecryptSettings& settings);

// The whole decrypt command on an open archive: the key is entered (given,
// read from a file or asked for twice), then the selected members are
// decrypted. settings tells afterwards how many members were skipped.
Status DecryptArchive(FdFile& archive, const KeySource& keySource, DecryptSettings& settings,
                      char** masks, int maskCount);
