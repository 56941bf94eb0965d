#pragma once
#include <functional>

class UiDialog;

// The encrypt command's password step: the encrypt password dialog, which
// leaves the operation's passwords (kvx32/base/operation_keys.h) and may
// change the current method. True when the user gave a password, false when
// the step was cancelled. Until the password dialog is part of the program
// no step is installed and the command ends here, so that nothing is ever
// encrypted under an empty key.
using EncryptPasswordStep = std::function<bool(UiDialog& mainDialog)>;
void SetEncryptPasswordStep(EncryptPasswordStep step);
bool AskEncryptPassword(UiDialog& mainDialog);
