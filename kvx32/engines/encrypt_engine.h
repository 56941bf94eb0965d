#pragma once
#include "kvx32/engines/archive_operation.h"

// The Encrypt operation of RunOperation: request.files (names relative to the
// current directory) become the archive at request.archivePath, encrypted
// by request.method with its key.
int EncryptToArchive(const OperationRequest& request, ProgressSink& sink);
