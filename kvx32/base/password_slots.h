#pragma once
#include "core/cipher_method.h"
#include "kvx32/base/password_buffer.h"

// The passwords of the next operation, filled by the password dialogs and
// turned into the keys of the operation's request: one slot per key size. The user-password dialog
// edits in the same three buffers.
struct PasswordSlots {
  PasswordBuffer slot8{8};    // S-Rotor and DES I
  PasswordBuffer slot16{16};  // DES II
  PasswordBuffer slot24{24};  // DES III

  PasswordBuffer& ForMethod(CipherMethod method);
  void Clear();
};

// The one record of the program.
PasswordSlots& Slots();
