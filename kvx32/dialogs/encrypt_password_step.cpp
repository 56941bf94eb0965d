/*
 * Holds one replaceable password step for the process; while it is empty, asking yields false
 * instead of calling it.
 */
#include "kvx32/dialogs/encrypt_password_step.h"

#include <utility>

namespace {

EncryptPasswordStep& Step() {
  static EncryptPasswordStep step;
  return step;
}

}  // namespace

void SetEncryptPasswordStep(EncryptPasswordStep step) { Step() = std::move(step); }

bool AskEncryptPassword(UiDialog& mainDialog) { return Step() && Step()(mainDialog); }
