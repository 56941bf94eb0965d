/*
 * Keeps the default passwords of the three DES methods in one record, with a copy in effect and a
 * copy as stored for each. LoadUserPasswords fills both copies from the settings file;
 * SaveUserPasswords changes the copy in effect at once and the stored copy only after the file is
 * written. Both need the storage key to convert between password and file text.
 */
#include "kvx32/base/user_passwords.h"

#include <optional>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/password_storage.h"
#include "kvx32/base/settings_defaults.h"
#include "platform/profile/private_profile.h"
#include "platform/profile/profile_file.h"

namespace {

// S-Rotor takes the DES I password.
std::size_t IndexOf(CipherMethod method) {
  switch (method) {
    case CipherMethod::kDes2:
      return 1;
    case CipherMethod::kDes3:
      return 2;
    case CipherMethod::kSRotor:
    case CipherMethod::kDes1:
      break;
  }
  return 0;
}

// A stored value is read as a text of up to 255 characters.
constexpr std::size_t kValueBuffer = 256;

}  // namespace

PasswordBuffer& UserPasswords::InEffect(CipherMethod method) { return inEffect[IndexOf(method)]; }

const PasswordBuffer& UserPasswords::Saved(CipherMethod method) const {
  return saved[IndexOf(method)];
}

bool UserPasswords::DiffersFromSaved(CipherMethod method) const {
  const std::size_t i = IndexOf(method);
  return !inEffect[i].SamePassword(saved[i]);
}

UserPasswords& Users() {
  static UserPasswords users;
  return users;
}

std::string_view UserPasswordKey(std::size_t index) {
  constexpr std::string_view kKeys[] = {"DUK", "DU2", "DU3"};
  // The index is not checked; it must be 0 to 2.
  return kKeys[index];
}

bool LoadUserPasswords() {
  UserPasswords& users = Users();
  const ProfileFile settings = ProfileFile::Load(ProfilePath(kSettingsFile));
  const std::optional<KeyMaterial> key = LoadStorageKey();
  bool ok = true;
  for (std::size_t i = 0; i < 3; ++i) {
    // Cleared first, so that an absent key, or a value without a storage key, leaves an empty
    // password and not an earlier one.
    users.saved[i].Clear();
    std::optional<std::string> value = settings.Get(kSettingsSection, UserPasswordKey(i));
    if (value && key) {
      // Longer texts are cut before decoding: one of 300 characters keeps its first 255.
      if (value->size() >= kValueBuffer) value->resize(kValueBuffer - 1);
      DecodeStoredPassword(*value, *key, users.saved[i]);
    } else if (value) {
      ok = false;
    }
    users.inEffect[i] = users.saved[i];
  }
  return ok;
}

SaveFailure SaveUserPasswords(const std::array<const PasswordBuffer*, 3>& passwords) {
  UserPasswords& users = Users();
  // Done before anything can fail, so the new passwords take effect even when the function returns
  // early.
  for (std::size_t i = 0; i < 3; ++i) users.inEffect[i] = *passwords[i];
  const std::optional<KeyMaterial> key = LoadStorageKey();
  if (!key) return {3, SettingsDefaultsPath().string()};
  const SaveFailure writeError{10, ProfilePath(kSettingsFile).string()};
  // The three keys go into the file in one rewrite, so that it never holds
  // a new DES I password beside old DES II and III ones.
  std::array<std::string, 3> values;
  // The texts stand in an array outside the loop and so last until the write below is done.
  std::array<ProfileEntry, 3> entries;
  for (std::size_t i = 0; i < 3; ++i) {
    std::optional<std::string> value = EncodeStoredPassword(*passwords[i], *key);
    if (!value) return writeError;
    values[i] = std::move(*value);
    entries[i] = {UserPasswordKey(i), values[i]};
  }
  if (!WritePrivateProfileStrings(kSettingsSection, entries, kSettingsFile)) return writeError;
  // Reached only after a successful write; until then DiffersFromSaved goes on comparing with the
  // old stored passwords.
  for (std::size_t i = 0; i < 3; ++i) users.saved[i] = *passwords[i];
  return {};
}
