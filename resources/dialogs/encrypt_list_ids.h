/*
 * Names the controls of dialog 15: the ids shared through list_transfer_ids and three of its own.
 */
#pragma once
#include "resources/dialogs/list_transfer_ids.h"

// Dialog 15, "Dateien chiffrieren" (encrypt_list_template.cpp, ENCRYPTDLGPROC).
namespace encrypt_list_ids {

inline constexpr int kDialog = 15;

using namespace list_transfer_ids;
// The chosen list has a different id in dialog 13, 314, so the two constants are not
// interchangeable.
inline constexpr int kChosen = 316;
inline constexpr int kStart = 240;
inline constexpr int kOutput = 241;

inline constexpr int kControls[] = {kCandidates, kChosen, kMarkedDown, kAllDown, kAllUp,  kMarkedUp,
                                    kSummary,    kStart,  kOutput,     kOk,      kCancel, kHelp};

}  // namespace encrypt_list_ids
