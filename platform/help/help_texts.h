#pragma once

#include <QString>
#include <string_view>

#include "base/text_translation.h"

// The help window's own texts, in the user's language.

inline QString HelpText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shown when the help file `path` cannot be read; it names the file where it
// belongs, beside the program or where the system package puts it.
inline QString MissingFilePage(const QString& path) {
  return QString("<html><body><h2>%1</h2><p>%2</p></body></html>")
      .arg(HelpText(Translate("Help window", "Hilfedatei nicht gefunden")).toHtmlEscaped(),
           HelpText(Translate("Help window", "Die Hilfedatei %1 kann nicht geöffnet werden."))
               .toHtmlEscaped()
               .arg("<b>" + path.toHtmlEscaped() + "</b>"));
}
