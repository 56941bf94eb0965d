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
  SetItemText(kWindowsVersion, Text(string_ids::kWindowsVersion) + figures.qtVersion);
  SetItemText(kMode, figures.windowSystem);
  SetItemText(kDosVersion, Text(string_ids::kDosVersion) + std::to_string(figures.kernelMajor) +
                               "." + std::to_string(figures.kernelMinor));
  SetItemText(kProcessor, figures.processor);
  char text[160];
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
