/*
 * Holds the cancellation flag that the event pump polls, so a handler run during pumping can end
 * it.
 */
#include "kvx32/shell/pump_messages.h"

#include "platform/ui/ui_services.h"

namespace {
bool cancelRequested = false;
}

void SetCancelRequested(bool requested) { cancelRequested = requested; }
bool CancelRequested() { return cancelRequested; }

void PumpMessages() {
  PumpEvents([] { return cancelRequested; });
}
