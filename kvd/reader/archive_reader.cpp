#include "kvd/reader/archive_reader.h"

#include "core/archive_read.h"
#include "kvd/reader/member_listing.h"
#include "kvd/reader/member_select.h"
#include "kvd/reader/messages.h"
#include "select/ascii_case.h"

namespace {

void UpperCaseMasks(char** masks, int maskCount) {
  // Changes the caller's strings in place.
  for (int i = 0; i < maskCount; ++i) UpperCaseAscii(masks[i]);
}

// The next header, or false at the end marker.
bool NextMember(FdFile& archive, EntryHeader& header) {
  const HeaderStatus status = ReadNextHeader(archive, header);
  if (status == HeaderStatus::kDamaged) Fatal("Header sum error");
  return status == HeaderStatus::kEntry;
}

}  // namespace

int ListMembers(FdFile& archive, const char* shownPath, char** masks, int maskCount) {
  UpperCaseMasks(masks, maskCount);
  int count = 0;
  EntryHeader header;
  while (NextMember(archive, header)) {
    if (MemberSelected(header, masks, maskCount)) {
      if (count == 0) PrintListingHeader(shownPath);
      PrintListingLine(header);
      ++count;
    }
    SkipMember(archive, header.storedSize());
  }
  return count;
}

void DecryptMembers(FdFile& archive, const EnteredKey& key, char** masks, int maskCount,
                    DecryptSettings& settings) {
  UpperCaseMasks(masks, maskCount);
  InstallDecryptCleanup();
  EntryHeader header;
  while (NextMember(archive, header)) {
    if (MemberSelected(header, masks, maskCount)) {
      DecryptMember(archive, header, key, settings);
    } else {
      SkipMember(archive, header.storedSize());
    }
  }
}

void DecryptArchive(FdFile& archive, const char* givenKey, bool hexKey, DecryptSettings settings,
                    char** masks, int maskCount) {
  InstallDecryptCleanup();
  EnteredKey key;
  EnterKey(givenKey, hexKey, &key);
  DecryptMembers(archive, key, masks, maskCount, settings);
}
