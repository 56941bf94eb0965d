#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui_dialog.h"

// Closes the status dialog once its close button is enabled (the engine has
// finished), recording its outcome text first.
void CloseStatusWhenDone(UiDialog& dialog, std::vector<std::string>& outcomes);

// A drive table of one drive C: at directory with the given free bytes.
void UseOneDrive(const std::string& directory, std::int64_t freeBytes);
