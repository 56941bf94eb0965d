#pragma once
#include <array>

#include "platform/ui/dialog_template.h"
#include "resources/dialogs/list_transfer_ids.h"

// The four transfers of the three list dialogs, a row between the two lists.
// They show "markierte" and "alles" twice each, so the accessibility bridge
// reads which list each one moves the lines to. Each dialog gives the text of
// "all up" as it writes it ("All&es" or "all&es").
constexpr std::array<ControlTemplate, 4> ListTransferButtons(const char* allUpText) {
  auto button = [](int id, const char* text, int column, const char* accessibleName) {
    ControlTemplate control{id, ControlKind::kButton, text, 0, column};
    control.accessibleName = accessibleName;
    return control;
  };
  using namespace list_transfer_ids;
  return {
      button(kMarkedDown, "&markierte", 0, "Markierte in die untere Liste"),
      button(kAllDown, "&alles", 1, "Alles in die untere Liste"),
      button(kAllUp, allUpText, 2, "Alles in die obere Liste"),
      button(kMarkedUp, "mar&kierte", 3, "Markierte in die obere Liste"),
  };
}
