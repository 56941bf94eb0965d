/*
 * Numbers the wipe dialog and its controls. Most control ids come from list_transfer_ids through
 * the using-directive, so a change of number there changes this dialog too; the target list and
 * the check box are declared here.
 */
#pragma once
#include "resources/dialogs/list_transfer_ids.h"

// Dialog 14, "Dateien vernichten (Wipe)" (wipe_list_template.cpp, WIPEDLGPROC).
namespace wipe_list_ids {

inline constexpr int kDialog = 14;

using namespace list_transfer_ids;
inline constexpr int kChosen = 315;
inline constexpr int kRemoveDirectories = 387;

inline constexpr int kControls[] = {kCandidates, kChosen,   kMarkedDown, kAllDown,
                                    kAllUp,      kMarkedUp, kSummary,    kRemoveDirectories,
                                    kOk,         kCancel,   kHelp};

}  // namespace wipe_list_ids
