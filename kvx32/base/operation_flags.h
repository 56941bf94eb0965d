#pragma once

// The two program-wide flags of a running operation.

// Cancellation: set by the status dialog's cancel confirmation and by the
// engines when they abandon an operation; cleared when an engine starts.
void SetCancelRequested(bool requested);
bool CancelRequested();

// Failures an operation went on after (a file the wipe engine could not
// destroy): cleared when the status dialog opens, shown as its outcome.
void SetErrorsOccurred(bool occurred);
bool ErrorsOccurred();
