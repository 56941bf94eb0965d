#pragma once
#include "core/cipher_method.h"
#include "core/des_file_transform.h"
#include "core/key_material.h"
#include "core/srotor.h"
#include "core/transform_io.h"
#include "core/transform_progress.h"

// The transform of a member's method in one direction: the DES file
// transform in the method's variant, or the S-Rotor cipher. Inline, so that
// a program that only decrypts (the self-decrypting stub) carries no
// encryption. Results as the transform's.
[[gnu::always_inline]] inline int MemberTransform(CipherMethod method, CipherDirection direction,
                                                  TransformSource& source,
                                                  TransformSink& destination,
                                                  const KeyMaterial& key,
                                                  TransformObserver* observer = nullptr) {
  if (const auto variant = MethodDesVariant(method)) {
    return DesFileTransform(source, destination, key, *variant, direction, observer);
  }
  return direction == CipherDirection::kEncrypt ? SRotorEncrypt(source, destination, key, observer)
                                                : SRotorDecrypt(source, destination, key, observer);
}
