#include "kvx32/base/operation_keys.h"

#include <utility>

namespace {

OperationKeySource& Source() {
  static OperationKeySource source;
  return source;
}

}  // namespace

void SetOperationKeySource(OperationKeySource source) { Source() = std::move(source); }

KeyMaterial OperationKey(CipherMethod method) {
  if (Source()) return Source()(method);
  return PrepareKeyMaterial("", method);
}
