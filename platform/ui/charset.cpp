#include "platform/ui/charset.h"

#include <QByteArray>
#include <algorithm>

#include "base/wipe_bytes.h"

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 if there is none.
std::size_t ValidSequenceLength(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not valid.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

QString ToDisplay(std::string_view bytes) {
  // Most names are plain ASCII, which converts in one step.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t i = 0; i < bytes.size();) {
    // Characters go straight into the text, a code point beyond the basic
    // plane as its surrogate pair, so that long lists convert quickly.
    char32_t cp = 0;
    const std::size_t len = ValidSequenceLength(bytes, i, cp);
    if (len == 0) {
      out.append(QChar(static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    if (QChar::requiresSurrogates(cp)) {
      out.append(QChar(QChar::highSurrogate(cp)));
      out.append(QChar(QChar::lowSurrogate(cp)));
    } else {
      out.append(QChar(static_cast<char16_t>(cp)));
    }
    i += len;
  }
  return out;
}

// The UTF-8 copy in between may hold a password: it is wiped, not just freed.
std::string FromDisplay(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  if (!utf8.isEmpty()) WipeBytes(utf8.data(), static_cast<std::size_t>(utf8.size()));
  return bytes;
}
