#pragma once

// Hands waiting window events on during a long operation, so that windows
// repaint and the status dialog's cancel button works. Returns as soon as
// cancellation has been requested (kvx32/base/operation_flags.h), or when
// nothing is waiting.
void PumpMessages();
