#pragma once
#include <functional>

#include "core/cipher_method.h"
#include "core/key_material.h"

// Where the engines take each method's key from: the passwords that the
// password dialogs left for the operation. Installed by the code that holds
// the passwords; without one every key is empty.
using OperationKeySource = std::function<KeyMaterial(CipherMethod)>;
void SetOperationKeySource(OperationKeySource source);
KeyMaterial OperationKey(CipherMethod method);
