/*
 * Derives a method's key from its password slot afresh on each call.
 */
#include "kvx32/base/operation_keys.h"

#include "kvx32/base/password_slots.h"

KeyMaterial OperationKey(CipherMethod method) {
  const PasswordBuffer& slot = Slots().ForMethod(method);
  return PrepareKeyMaterial(slot.data(), slot.capacity(), method);
}
