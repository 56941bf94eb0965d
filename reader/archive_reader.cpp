#include "reader/archive_reader.h"

#include "base/ascii_case.h"
#include "core/archive_read.h"
#include "reader/member_listing.h"
#include "reader/member_select.h"

namespace {

void UpperCaseMasks(char** masks, int maskCount) {
  for (int i = 0; i < maskCount; ++i) UpperCaseAscii(masks[i]);
}

Status HeaderSumError() { return Status::Failed("Header sum error"); }

}  // namespace

Status ListMembers(FdFile& archive, const char* shownPath, char** masks, int maskCount,
                   int* listed) {
  UpperCaseMasks(masks, maskCount);
  *listed = 0;
  EntryHeader header;
  HeaderStatus status;
  while ((status = ReadNextHeader(archive, header)) == HeaderStatus::kEntry) {
    if (MemberSelected(header, masks, maskCount)) {
      if (*listed == 0) PrintListingHeader(shownPath);
      PrintListingLine(header);
      ++*listed;
    }
    SkipMember(archive, header.storedSize());
  }
  if (status == HeaderStatus::kDamaged) return HeaderSumError();
  return {};
}

Status DecryptMembers(FdFile& archive, const EnteredKey& key, char** masks, int maskCount,
                      DecryptSettings& settings) {
  UpperCaseMasks(masks, maskCount);
  EntryHeader header;
  HeaderStatus status;
  while ((status = ReadNextHeader(archive, header)) == HeaderStatus::kEntry) {
    if (MemberSelected(header, masks, maskCount)) {
      if (Status done = DecryptMember(archive, header, key, settings); !done.ok()) return done;
    } else {
      SkipMember(archive, header.storedSize());
    }
  }
  if (status == HeaderStatus::kDamaged) return HeaderSumError();
  return {};
}

Status DecryptArchive(FdFile& archive, const KeySource& keySource, DecryptSettings& settings,
                      char** masks, int maskCount) {
  EnteredKey key;
  if (Status entered = EnterKey(keySource, &key); !entered.ok()) return entered;
  return DecryptMembers(archive, key, masks, maskCount, settings);
}
