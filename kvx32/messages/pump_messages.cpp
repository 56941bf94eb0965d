/*
 * Pumps window events with a stop test that reads the shared cancellation flag afresh at each
 * call.
 */
#include "kvx32/messages/pump_messages.h"

#include "kvx32/base/operation_flags.h"
#include "platform/ui/ui_services.h"

void PumpMessages() {
  PumpEvents([] { return CancelRequested(); });
}
