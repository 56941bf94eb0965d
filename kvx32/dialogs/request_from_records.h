#pragma once
#include "kvx32/engines/operation_request.h"

// The request of the main dialog's Encrypt, Decrypt or Wipe command, taken
// from the program-wide records as the dialogs have left them: the
// operation's file table, output and method, the settings, the temporary
// drive and the passwords' keys. The one place where what an engine works
// from is gathered.
OperationRequest RequestFromRecords(OperationKind kind);
