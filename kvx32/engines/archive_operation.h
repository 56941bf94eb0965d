#pragma once
#include "kvx32/base/output_file.h"
#include "kvx32/engines/operation_request.h"
#include "kvx32/engines/progress_sink.h"

// Results of the archive engines.
inline constexpr int kOperationDone = 0;        // ran to its end (failures were reported)
inline constexpr int kOperationCancelled = 1;   // cancelled by the user or a fatal error
inline constexpr int kOperationBadHeader = 11;  // an invalid member header stopped it
