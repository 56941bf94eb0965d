/*
 * Finds the hint string for a control of the selection dialog by searching a small constant table,
 * with one general string for whatever is not in it.
 */
#include "resources/dialogs/selection_hints.h"

#include "resources/dialogs/selection_ids.h"
#include "resources/strings/string_ids.h"

namespace {

using namespace string_ids;
namespace dlg = selection_ids;

constexpr HintEntry kHints[] = {
    {dlg::kExpert, kHintExpert},         {dlg::kFileList, kHintFileList},
    {dlg::kDirList, kHintDirectoryList}, {dlg::kSetStart, kHintSetStart},
    {dlg::kSelectAll, kHintSelectAll},   {dlg::kDeselectAll, kHintDeselectAll},
    {dlg::kUpdate, kHintUpdate},         {dlg::kRemove, kHintRemove},
    {dlg::kRemoveAll, kHintRemoveAll},   {dlg::kSelectionList, kHintSelectionList},
    {dlg::kOk, kHintAcceptSelection},    {dlg::kCancel, kHintCancelSelection},
    {dlg::kHelp, kHintSelectionHelp},    {dlg::kSummary, kHintSummary},
    {dlg::kRecursive, kHintRecursive},
};

}  // namespace

const std::span<const HintEntry> kSelectionHints{kHints};

// kOk, for instance, gives kHintAcceptSelection. kStartDirectory, kClock and kHintLine have no
// row, so they end at the fallback like an unknown id.
int SelectionHintFor(int id) {
  for (const HintEntry& entry : kHints) {
    if (entry.id == id) return entry.stringId;
  }
  return kHintPressF1;
}
