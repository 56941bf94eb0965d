#include "kvx32/dialogs/hex_key_dialog.h"

#include "base/wipe_bytes.h"
#include "kvx32/base/hex_routines.h"
#include "kvx32/messages/help_requests.h"
#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"

namespace ids = hex_key_ids;

namespace {

constexpr char kDigitTexts[] = "0123456789ABCDEF";
constexpr std::size_t kBytesPerRow = 8;
constexpr int kRows[] = {ids::kRow0, ids::kRow1, ids::kRow2};

}  // namespace

// The digits never outgrow their first buffer, so no copy of them is left
// behind in memory given back.
HEXKEYDLGPROC::HEXKEYDLGPROC(PasswordBuffer& slot, QWidget* parent)
    : UiDialog(kDialog22HexKey, parent), slot_(slot) {
  // Two digits for each byte of the longest key; DigitLimit keeps typing within that.
  digits_.reserve(2 * kMaxKeyLength + 1);
}

// Bytes beyond the digits left by "E&ntf" and "C&lear" go as well.
HEXKEYDLGPROC::~HEXKEYDLGPROC() { WipeBytes(digits_.data(), digits_.capacity()); }

bool HEXKEYDLGPROC::OnInitDialog() {
  EnableItem(ids::kDelete, false);
  EnableItem(ids::kClear, false);
  EnableItem(ids::kOk, false);
  // One row shows eight bytes: a 16-byte slot gives 2, so the third row is disabled.
  const std::size_t rows = slot_.capacity() / kBytesPerRow;
  for (std::size_t row = rows; row < 3; ++row) EnableItem(kRows[row], false);
  std::string initial = BytesToHex(slot_.data(), slot_.length());
  digits_.assign(initial);
  WipeBytes(initial.data(), initial.size());
  Refresh();
  return true;
}

void HEXKEYDLGPROC::OnCommand(int id, int) {
  if (id >= ids::kDigit0 && id < ids::kDigit0 + ids::kDigitCount) {
    AddDigit(kDigitTexts[id - ids::kDigit0]);
  } else if (id == ids::kDelete) {
    // Removes a whole byte. After an odd digit nothing is removed, matching the disabled button.
    if (digits_.size() >= 2 && digits_.size() % 2 == 0) digits_.resize(digits_.size() - 2);
    Refresh();
  } else if (id == ids::kClear) {
    digits_.clear();
    Refresh();
  } else if (id == ids::kOk) {
    if (digits_.empty() || digits_.size() % 2 != 0) return;
    Store();
    EndDialog(0);
  } else if (id == ids::kCancel) {
    EndDialog(1);
  } else if (id == ids::kHelp) {
    OpenHelp(help_contexts::kHexKey);
  }
}

void HEXKEYDLGPROC::AddDigit(char digit) {
  if (digits_.size() >= DigitLimit()) return;
  // No byte may be 00: it would end the password.
  if (digit == '0' && digits_.size() % 2 == 1 && digits_.back() == '0') return;
  digits_ += digit;
  Refresh();
}

void HEXKEYDLGPROC::Refresh() {
  // A half-entered byte is not shown: with "A1B" the row reads "A1", the count is 1, and OK and
  // delete wait for the fourth digit.
  const std::size_t whole = digits_.size() / 2;
  const bool begun = digits_.size() % 2 == 1;
  const bool any = !digits_.empty();
  EnableItem(ids::kClear, any);
  EnableItem(ids::kDelete, any && !begun);
  EnableItem(ids::kOk, any && !begun);
  EnableItem(ids::kDigit0, !(begun && digits_.back() == '0'));
  std::string text;
  // Eight bytes take three characters each, so the text fits without a reallocation that would
  // leave key digits in released memory.
  text.reserve(3 * kBytesPerRow);
  for (std::size_t row = 0; row < 3; ++row) {
    text.clear();
    for (std::size_t b = row * kBytesPerRow; b < whole && b < (row + 1) * kBytesPerRow; ++b) {
      // Byte b occupies digits 2b and 2b+1: byte 9, the second in the middle row, is digits 18 and
      // 19.
      text.append(digits_, 2 * b, 2);
      text += ' ';
    }
    SetItemText(kRows[row], text);
  }
  // The last row is often empty, so wiping by size would miss digits left from the rows before it.
  WipeBytes(text.data(), text.capacity());
  SetItemText(ids::kCount, std::to_string(whole));
}

void HEXKEYDLGPROC::Store() {
  unsigned char bytes[kMaxKeyLength + 1];
  const std::size_t count = std::min(digits_.size() / 2, slot_.capacity());
  HexToBytes(digits_, bytes, count);
  slot_.Assign(bytes, count);
  WipeBytes(bytes, sizeof bytes);
}

int RunHexKeyDialog(PasswordBuffer& slot, QWidget* parent) {
  HEXKEYDLGPROC dialog(slot, parent);
  return dialog.RunModal();
}
