/*
 * Holds the shared operation record, built on the first call and kept until exit.
 */
#include "kvx32/base/operation_state.h"

OperationState& Operation() {
  static OperationState state;
  return state;
}
