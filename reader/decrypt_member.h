#pragma once
#include "core/entry_header.h"
#include "core/fd_file.h"
#include "reader/enter_key.h"
#include "reader/messages.h"

struct DecryptSettings {
  bool force = false;  // overwrite without asking; the answer "All" sets it
  bool quiet = false;  // no "Decrypting" lines and no progress dots
  int skipped = 0;     // members not decrypted because of an error
};

// Turns the member whose header was just read into a file under its name,
// relative to the current directory; the archive stands at the member's
// stored data and is left at the next member. The stored data is checked
// against its CRC where it stands, then decrypted into a temporary file
// beside the output (unnamed where the file system allows), and only the
// complete decrypted file takes the output name, so a failure never leaves a
// partial file there nor loses a file being overwritten.
// A member that cannot be written is skipped with its message and counted in
// settings.skipped (a declined overwrite is no error); a failure
// that ends the run is returned, its temporaries already deleted.
Status DecryptMember(FdFile& archive, const EntryHeader& header, const EnteredKey& key,
                     DecryptSettings& settings);

// The refusal of an empty S-Rotor key.
inline constexpr const char kEmptySRotorKey[] =
    "Empty key: the S-Rotor method needs a key of at least one character";
