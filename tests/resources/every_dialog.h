#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/ui_dialog.h"
#include "tests/support/text_language.h"

// Every dialog template of kvx32 and of the installer, with the program it
// belongs to, for tests that look at all of them.
struct NamedTemplate {
  const char* program;  // "kvx32" or "kvx-install"
  const DialogTemplate* dialogTemplate;
};
std::span<const NamedTemplate> EveryDialogTemplate();

// The template built as a dialog without its procedure, offscreen, with the
// control classes its programs register, laid out and shown at the
// application's current font. The test application is made on first use.
std::unique_ptr<UiDialog> LoadDialog(const DialogTemplate& dialogTemplate);

// The controls of a dialog as a person sees them: every visible widget that
// is not a frame or block holding others (a list's own scroll bars and
// viewport belong to the list).
std::vector<QWidget*> VisibleControls(const QWidget& dialog);

// The languages the dialogs are checked in: the design's German and English.
inline constexpr std::string_view kTextLanguages[] = {"de", "en"};
