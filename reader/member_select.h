#pragma once
#include <stddef.h>

#include "core/entry_header.h"

// Whether a member is selected: without masks every member is; otherwise the
// first mask (already upper-cased) that matches an upper-cased copy of the
// whole member name selects it, taken as stored or with "/" for "\".
bool MemberSelected(const EntryHeader& header, char* const* masks, int maskCount);
