#pragma once
#include "core/entry_header.h"

// "\nListing: %s\n" and the column header, on standard output.
void PrintListingHeader(const char* archivePath);
// One member's line: stored size, signature, local date and time of
// fileTime, dataCrc and the name.
void PrintListingLine(const EntryHeader& header);
