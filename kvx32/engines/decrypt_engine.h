#pragma once
#include "kvx32/engines/archive_operation.h"

// The Decrypt operation of RunOperation: the members of the archive at
// request.archivePath whose names match the request's files
// (MemberNameMatches) become files below the current directory, the output
// directory; with request.createDirectories under their stored paths, else
// under their last component. The reading stops once as many members as the
// request names have been handled. request.keys give the key of a member's
// method; overwritePrompt answers the overwrite questions, asked while the
// overwrite question (request.askBeforeOverwrite, until answered "all")
// holds; without one an existing file is skipped. Each member's stored data
// is checked against its CRC where it stands, then decrypted into a
// temporary beside its file, which takes the file's name only when it is
// complete. Results kOperationDone, kOperationCancelled, kOperationBadHeader.
int DecryptArchive(const OperationRequest& request, ProgressSink& sink,
                   OverwritePrompt* overwritePrompt);
