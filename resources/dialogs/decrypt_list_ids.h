/*
 * Names the controls of dialog 13, adding its own ids to those the list dialogs share through
 * list_transfer_ids.
 */
#pragma once
#include "resources/dialogs/list_transfer_ids.h"

// Dialog 13, "Dateien dechiffrieren" (decrypt_list_template.cpp, DECRYPTDLGPROC).
namespace decrypt_list_ids {

inline constexpr int kDialog = 13;

using namespace list_transfer_ids;
inline constexpr int kChosen = 314;
// Dialog 15 uses 240 for kStart, so an id identifies a control just within its dialog.
inline constexpr int kArchive = 240;
inline constexpr int kCreateDirectories = 385;

inline constexpr int kControls[] = {kCandidates, kChosen,  kMarkedDown, kAllDown,           kAllUp,
                                    kMarkedUp,   kSummary, kArchive,    kCreateDirectories, kOk,
                                    kCancel,     kHelp};

}  // namespace decrypt_list_ids
