#pragma once

// The controls the three list dialogs (15 encrypt, 14 wipe, 13 decrypt) have
// in common: the upper list, the four transfers and the summary line.
namespace list_transfer_ids {

inline constexpr int kCandidates = 313;
inline constexpr int kMarkedDown = 221;
inline constexpr int kAllDown = 219;
inline constexpr int kAllUp = 220;
inline constexpr int kMarkedUp = 222;
inline constexpr int kSummary = 269;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 998;

}  // namespace list_transfer_ids
