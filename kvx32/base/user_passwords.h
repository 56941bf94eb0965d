#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/cipher_method.h"
#include "kvx32/base/password_buffer.h"

// The user's default password per DES method: the one in effect (used by
// "&Default" and the screen lock) and the one the settings file holds.
struct UserPasswords {
  // DES I, DES II, DES III.
  std::array<PasswordBuffer, 3> inEffect{PasswordBuffer(8), PasswordBuffer(16), PasswordBuffer(24)};
  std::array<PasswordBuffer, 3> saved{PasswordBuffer(8), PasswordBuffer(16), PasswordBuffer(24)};

  // S-Rotor uses the DES I password.
  PasswordBuffer& InEffect(CipherMethod method);
  const PasswordBuffer& Saved(CipherMethod method) const;
  // The password in effect is not the stored one (taken by OK without Save).
  bool DiffersFromSaved(CipherMethod method) const;
};

// The one record of the program.
UserPasswords& Users();

// The keys of KVX32.INI: DUK, DU2, DU3 for DES I to III (index 0 to 2).
std::string_view UserPasswordKey(std::size_t index);

// Start-up: reads DUK, DU2 and DU3; an absent key gives an empty password.
// In effect and saved both become what was read. Stored values need the
// storage key: without one they read as empty and the result is false.
bool LoadUserPasswords();

// What went wrong in a save: a message id of ReportError and its detail;
// id 0 when all went well.
struct SaveFailure {
  int messageId = 0;
  std::string detail;
};

// "&Save": stores the three passwords (DES I, II, III in this order) and
// makes each the one in effect and saved. The file takes all three or, when
// it cannot be written, none; the passwords then still take effect, but the
// saved ones stay, so "&Default" goes on warning.
SaveFailure SaveUserPasswords(const std::array<const PasswordBuffer*, 3>& passwords);
