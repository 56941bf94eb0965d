/*
 * Holds the out-of-line definition of the abstract sink's virtual destructor.
 */
#include "kvx32/engines/progress_sink.h"

ProgressSink::~ProgressSink() = default;
