#pragma once

#include <QString>

#include "platform/ui/ui_translation.h"

// The help window's own page, in the user's language.

// Shown when the help file `path` cannot be read; it names the file where it
// belongs, beside the program or where the system package puts it.
inline QString MissingFilePage(const QString& path) {
  return QString("<html><body><h2>%1</h2><p>%2</p></body></html>")
      .arg(UiText("Help window", "Hilfedatei nicht gefunden").toHtmlEscaped(),
           UiText("Help window", "Die Hilfedatei %1 kann nicht geöffnet werden.")
               .toHtmlEscaped()
               .arg("<b>" + path.toHtmlEscaped() + "</b>"));
}
