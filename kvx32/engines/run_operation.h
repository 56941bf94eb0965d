#pragma once
#include "kvx32/base/output_file.h"
#include "kvx32/base/user_questions.h"
#include "kvx32/engines/archive_operation.h"
#include "kvx32/engines/operation_request.h"
#include "kvx32/engines/progress_sink.h"

// Whom an engine reports to and asks, beside its request: the progress
// sink; for Wipe who answers the questions about read-only files; for
// Decrypt who answers the overwrite questions (none: nothing existing is
// replaced unasked, see CreateOutputFile).
struct EnginePeers {
  ProgressSink& sink;
  UserQuestions& questions;
  OverwritePrompt* overwritePrompt = nullptr;
};

// Runs the engine that request names:
//
// Encrypt (encrypt_engine.h): the files become the archive, or
// self-decrypting program, at the request's archive path; in append mode the
// old archive's members that no new one replaces follow them. The output is
// replaced only when the new file is complete and on the disk; until then,
// and on every failure or cancel, it stays as it was.
//
// Decrypt (decrypt_engine.h): the requested members of the archive become
// files below the current directory.
//
// Wipe (wipe_engine.h): the files are overwritten and deleted; its result is
// kOperationCancelled when it was cancelled, else kOperationDone.
int RunOperation(const OperationRequest& request, EnginePeers& peers);
