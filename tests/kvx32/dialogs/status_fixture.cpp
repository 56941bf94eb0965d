/*
 * Lets a modal status dialog close itself by polling its close button from the event loop, and
 * gives tests a single drive of known free space.
 */
#include "tests/kvx32/dialogs/status_fixture.h"

#include <QTimer>
#include <memory>

#include "platform/drives/drive_table.h"
#include "resources/dialogs/status_ids.h"

void CloseStatusWhenDone(UiDialog& dialog, std::vector<std::string>& outcomes) {
  auto* poll = new QTimer(&dialog);
  QObject::connect(poll, &QTimer::timeout, &dialog, [&outcomes, &dialog, poll] {
    if (!dialog.IsItemEnabled(status_ids::kClose)) return;
    // Stopped before the click, so no further tick records the outcome twice.
    poll->stop();
    outcomes.push_back(dialog.ItemText(status_ids::kPhase));
    dialog.ClickItem(status_ids::kClose);
  });
  poll->start(10);
}

void UseOneDrive(const std::string& directory, std::int64_t freeBytes) {
  InstallDriveTable(std::make_unique<FakeDriveTable>(
      std::vector<FakeDriveTable::Entry>{{{'C', directory, kDriveFixed}, freeBytes}}));
}
