#pragma once
#include <string_view>

#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"

// The phase an engine shows in the status window: one of the string-table
// texts kPhaseEncrypt to kPhaseRemoveDirectories, in the user's language.
inline std::string_view PhaseText(int stringId) { return LoadString(stringId).value_or(""); }
