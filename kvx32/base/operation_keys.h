#pragma once
#include "core/cipher_method.h"
#include "core/key_material.h"

// The key of a method for the operation that runs: made from the password
// that the password dialogs left in its slot (kvx32/base/password_slots.h).
KeyMaterial OperationKey(CipherMethod method);
