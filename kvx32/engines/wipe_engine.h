#pragma once

#include "kvx32/base/user_questions.h"
#include "kvx32/engines/operation_request.h"
#include "kvx32/engines/progress_sink.h"

// The wipe: every file of request.files (full paths, sizes as recorded) in
// order is overwritten with zeros, given the time 0, renamed to the byte
// 0xFF in its directory and deleted (WipeFile), or with request.deleteOnly
// only deleted. A file below request.selectionDirectory is reached from it
// through directories opened without following a link. With request.removeEmptyDirectories the
// empty directories below the current directory go afterwards. A first file on a drive without free
// space refuses the whole table (message 35). Questions about read-only files go to questions,
// asked over a suspended sink. True when cancelled.
bool WipeEngine(const OperationRequest& request, ProgressSink& sink, UserQuestions& questions);
