#include "kvx32/dialogs/password_fields.h"

#include "base/wipe_bytes.h"
#include "kvx32/base/hex_routines.h"
#include "platform/ui/ui_dialog.h"

namespace {

constexpr char kNoGlyph[] = "\xC2\xB7";  // "·"

void Wipe(std::string& text) { WipeBytes(text.data(), text.size()); }

// Length of the valid UTF-8 sequence at text[i] that encodes a visible
// character, 0 when there is none.
std::size_t VisibleSequence(const unsigned char* text, std::size_t size, std::size_t i) {
  const unsigned char lead = text[i];
  if (lead >= 0x20 && lead < 0x7F) return 1;
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || i + length > size) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((text[i + k] & 0xC0) != 0x80) return 0;
  }
  // The C1 controls U+0080 to U+009F have nothing to show.
  if (length == 2 && lead == 0xC2 && text[i + 1] < 0xA0) return 0;
  return length;
}

std::string Printable(const PasswordBuffer& password) {
  const auto bytes = password.password();
  std::string shown;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = VisibleSequence(bytes.data(), bytes.size(), i);
    if (length == 0) {
      shown += kNoGlyph;
      ++i;
    } else {
      shown.append(reinterpret_cast<const char*>(bytes.data()) + i, length);
      i += length;
    }
  }
  return shown;
}

}  // namespace

void ReadPasswordField(const UiDialog& dialog, int id, std::size_t limit,
                       PasswordBuffer& password) {
  std::string text = dialog.ItemText(id);
  password.Assign(std::string_view(text).substr(0, limit));
  Wipe(text);
}

void ShowPasswordField(UiDialog& dialog, int id, const PasswordBuffer& password) {
  if (dialog.IsItemMasked(id)) {
    const auto bytes = password.password();
    dialog.SetItemText(id,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return;
  }
  std::string shown = Printable(password);
  dialog.SetItemText(id, shown);
  Wipe(shown);
}

std::string PasswordAsHex(const PasswordBuffer& password) {
  const auto bytes = password.password();
  std::string hex;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) hex += ' ';
    hex += BytesToHex(bytes.data() + i, 1);
  }
  return hex;
}
