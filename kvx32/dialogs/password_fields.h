#pragma once
#include <cstddef>
#include <string>

#include "kvx32/base/password_buffer.h"

class UiDialog;

// Passwords in edit fields. A password is bytes; a field shows text.
//
// A masked field is given the password's bytes themselves: what it shows
// are dots, and it reads back the very same bytes as long as the user leaves
// it alone, so a generated key of any bytes 1 to 254 goes through unchanged.
// A plain field shows each byte that has no visible character (controls,
// and bytes that do not decode) as "·"; a password placed there by a button
// is never read back from the screen.

// Reads the field's bytes, at most `limit` of them, into `password` (cut
// to its capacity).
void ReadPasswordField(const UiDialog& dialog, int id, std::size_t limit, PasswordBuffer& password);

// Shows the password in the field, as the field's masking asks.
void ShowPasswordField(UiDialog& dialog, int id, const PasswordBuffer& password);

// Two lower-case hexadecimal digits per byte, blank-separated: how a
// generated key is shown in the clear.
std::string PasswordAsHex(const PasswordBuffer& password);
