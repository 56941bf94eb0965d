#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entry_header.h"

// How the decryption engine shows a member name: "/" between directories,
// control characters made visible (base/visible_name.h). Never used for
// I/O; the stored bytes are.
std::string ShownMemberName(std::string_view memberName);

// The member's line in the decrypt list, "%-30s %8lu %04X %5.5s   \t%s": the
// shown name shortened to 30 and padded to 30 columns, storedSize, dataCrc,
// the signature, three blanks, a tab and the name as stored.
std::string MemberLine(const EntryHeader& header);

// The stored size a member line shows. Read from the line's end, since the
// shown name in front of it may hold blanks and digits. False when the line
// is no member line.
bool MemberLineSize(std::string_view line, std::int64_t* size);
