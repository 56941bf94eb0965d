#include "kvx32/dialogs/operation_state.h"

OperationState& Operation() {
  static OperationState state;
  return state;
}
