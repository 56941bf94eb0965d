#pragma once

// Hands waiting window events on during a long operation, so that windows
// repaint and the status dialog's cancel button works. Returns as soon as
// cancellation has been requested, or when nothing is waiting.
void PumpMessages();

// The cancellation request of the running operation, set by the status
// dialog and cleared when an operation starts.
void SetCancelRequested(bool requested);
bool CancelRequested();
