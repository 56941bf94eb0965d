#pragma once
#include <span>

#include "resources/dialogs/main_hints.h"

// The hint line of the selection dialog, dialog 9.
extern const std::span<const HintEntry> kSelectionHints;

// The hint of the control under the mouse; string 129 (press F1) for any
// other place.
int SelectionHintFor(int id);
