/*
 * Shows the about box with its icon and six lines of system figures. When the dialog opens,
 * OnInitDialog queries the figures and hands them to ShowFigures, which joins each with a label
 * from the string table. The helpers turn the window mode and processor class into string ids.
 */
#include "kvx32/dialogs/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <string>

#include "kvx32/base/report_error.h"
#include "platform/ui/system_figures.h"
#include "resources/dialogs/about_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_ids.h"

namespace {

using namespace about_ids;

// A string-table text; one that cannot be loaded is reported and left out.
std::string Text(int stringId) { return std::string(LoadStringOrReport(stringId).value_or("")); }

// Joins label and number, such as 3 and 10 to "3.10" after the label. snprintf cuts the result to
// 159 characters, so a long label cannot overrun the buffer.
std::string Version(int stringId, int major, int minor) {
  char text[160];
  std::snprintf(text, sizeof text, "%s%d.%d", Text(stringId).c_str(), major, minor);
  return text;
}

int ModeText(WindowMode mode) {
  switch (mode) {
    case WindowMode::kEnhanced:
      return string_ids::kEnhancedMode;
    case WindowMode::kStandard:
      return string_ids::kStandardMode;
    case WindowMode::kReal:
      // Real mode shares the return below with any value that has no case of its own.
      break;
  }
  return string_ids::kRealMode;
}

// "CPU 8086" to "CPU 80486", by the processor's class.
int ProcessorText(int processor) {
  const int classes[] = {186, 286, 386, 486};
  for (int i = 0; i < 4; ++i) {
    // Needs the five processor strings to have consecutive ids in this order: 386 is found at i =
    // 2 and gives kCpu8086 + 3. A class not in the table gets the 8086 text.
    if (processor == classes[i]) return string_ids::kCpu8086 + 1 + i;
  }
  return string_ids::kCpu8086;
}

constexpr int kIconSize = 32;

}  // namespace

ABOUTDLGPROC::ABOUTDLGPROC(QWidget* parent) : UiDialog(kDialog3About, parent) {}

bool ABOUTDLGPROC::OnInitDialog() {
  // The cast gives null when the item is absent or no label, and the icon is then left out.
  if (auto* icon = dynamic_cast<QLabel*>(Item(kIcon)))
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize, kIconSize));
  ShowFigures(QuerySystemFigures());
  return true;
}

void ABOUTDLGPROC::ShowFigures(const SystemFigures& figures) {
  SetItemText(kWindowsVersion,
              Version(string_ids::kWindowsVersion, figures.windowsMajor, figures.windowsMinor));
  SetItemText(kMode, Text(ModeText(figures.mode)));
  SetItemText(kDosVersion, Version(string_ids::kDosVersion, figures.dosMajor, figures.dosMinor));
  SetItemText(kProcessor, Text(ProcessorText(figures.processor)));
  char text[160];
  // The division drops the remainder, so 2047 is shown as 1 KB. The cast makes the argument fit
  // %llu whatever the field's type.
  std::snprintf(text, sizeof text, "%s%llu KB", Text(string_ids::kFreeMemory).c_str(),
                static_cast<unsigned long long>(figures.freeMemory / 1024));
  SetItemText(kFreeMemory, text);
  std::snprintf(text, sizeof text, "%s%u%%", Text(string_ids::kFreeResources).c_str(),
                figures.freeResources);
  SetItemText(kFreeResources, text);
}

void ABOUTDLGPROC::OnCommand(int id, int notification) {
  (void)notification;
  if (id == kOk || id == kIdCancel) EndDialog(0);
}
