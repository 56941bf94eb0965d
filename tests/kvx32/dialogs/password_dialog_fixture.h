#pragma once
// What the tests of the password dialogs share: a clean program state, the
// information dialog answered and recorded, typing into a field, and a
// stand-in for the main dialog that records the commands it is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvx32/base/password_buffer.h"
#include "platform/ui/ui_dialog.h"
#include "tests/support/config_home.h"

class CommandRecorder : public UiDialog {
 public:
  CommandRecorder();
  std::vector<int> commands;

 protected:
  void OnCommand(int id, int) override { commands.push_back(id); }
};

class PasswordDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Types text into the field as a user does, key by key, after emptying it.
  static void Type(UiDialog& dialog, int id, const std::string& text);
  static void PressEnter(UiDialog& dialog, int id);
  static std::string Text(const PasswordBuffer& buffer);

  ConfigHome home_;
  std::vector<std::string> messages_;  // texts of the information dialog
};
