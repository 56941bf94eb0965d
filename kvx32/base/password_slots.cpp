#include "kvx32/base/password_slots.h"

PasswordBuffer& PasswordSlots::ForMethod(CipherMethod method) {
  switch (method) {
    case CipherMethod::kDes2:
      return slot16;
    case CipherMethod::kDes3:
      return slot24;
    case CipherMethod::kSRotor:
    case CipherMethod::kDes1:
      break;
  }
  return slot8;
}

void PasswordSlots::Clear() {
  slot8.Clear();
  slot16.Clear();
  slot24.Clear();
}

PasswordSlots& Slots() {
  static PasswordSlots slots;
  return slots;
}
