#include "reader/member_listing.h"

#include <stdio.h>
#include <time.h>

#include "base/visible_name.h"

void PrintListingHeader(const char* archivePath) {
  printf("\nListing: %s\n", archivePath);
  fputs("      Size Method   Date     Time    CRC Name\n", stdout);
}

void PrintListingLine(const EntryHeader& header) {
  const time_t when = static_cast<time_t>(header.fileTime());
  struct tm local = {};
  localtime_r(&when, &local);
  // The signature shown as the name is, visibly.
  const auto signature = header.signature();
  char method[VisibleCapacity(5)];
  VisibleName(signature.data(), signature.size(), method, sizeof method);
  const auto stored = header.memberName();
  char name[VisibleCapacity(kMaxMemberName)];
  VisibleName(stored.data(), stored.size(), name, sizeof name);
  printf("%10lu  %5s %.2d/%.2d/%.2d %.2d:%.2d:%.2d %04X %s\n",
         static_cast<unsigned long>(header.storedSize()), method, local.tm_mon + 1, local.tm_mday,
         local.tm_year, local.tm_hour, local.tm_min, local.tm_sec,
         static_cast<unsigned>(header.dataCrc()), name);
}
