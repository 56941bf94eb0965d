/*
 * Puts the program's global state back to empty before each password test and drives dialog fields
 * through real key events. SetUp clears settings, operation, password slots and users, then
 * installs an answer that records each information dialog in messages_ and closes it with OK.
 * TearDown removes the answers, which hold a pointer to the fixture.
 */
#include "tests/kvx32/dialogs/password_dialog_fixture.h"

#include <stdlib.h>

#include <QLineEdit>
#include <QtTest/QTest>

#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/settings_defaults.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/messages/error_window.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/templates.h"
#include "tests/support/qt_app.h"

CommandRecorder::CommandRecorder() : UiDialog(kDialog5Information, nullptr) {}

void PasswordDialogTest::SetUp() {
  TestApplication();
  // The application, made on first use, points the configuration elsewhere.
  setenv("XDG_CONFIG_HOME", home_.root().c_str(), 1);
  SetSettingsDefaultsPathForTest({});
  Operation() = OperationState{};
  Slots().Clear();
  Users() = UserPasswords();
  InstallWindowErrorReporter();
  SetDialogAnswer(information_ids::kDialog, [this](UiDialog& d) {
    messages_.push_back(d.ItemText(information_ids::kText));
    d.ClickItem(information_ids::kOk);
  });
}

void PasswordDialogTest::TearDown() { ClearDialogAnswers(); }

void PasswordDialogTest::Type(UiDialog& dialog, int id, const std::string& text) {
  // An id that is no line edit gives null and ends the helper here, before the pointer is used.
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
  ASSERT_NE(edit, nullptr) << id;
  edit->clear();
  dialog.SetFocusItem(id);
  QTest::keyClicks(edit, QString::fromStdString(text));
}

void PasswordDialogTest::PressEnter(UiDialog& dialog, int id) {
  dialog.SetFocusItem(id);
  // Return is sent to the field itself, so the dialog sees it as coming from there.
  QTest::keyClick(dialog.Item(id), Qt::Key_Return);
}

std::string PasswordDialogTest::Text(const PasswordBuffer& buffer) {
  return {buffer.password().begin(), buffer.password().end()};
}
