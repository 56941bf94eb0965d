// MatchMask on a mask and a name taken from the input, each in a heap block
// of exactly its length so that a read past either terminating zero is seen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/match_mask.h"
#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"

namespace {

std::unique_ptr<char[]> Copy(const std::uint8_t* data, std::size_t size) {
  auto text = std::make_unique<char[]>(size + 1);
  std::memcpy(text.get(), data, size);
  text[size] = '\0';
  return text;
}

// A mask that takes the name literally: each character escaped.
std::unique_ptr<char[]> Escaped(const char* name) {
  const std::size_t length = std::strlen(name);
  auto mask = std::make_unique<char[]>(2 * length + 1);
  for (std::size_t i = 0; i < length; ++i) {
    mask[2 * i] = '\\';
    mask[2 * i + 1] = name[i];
  }
  mask[2 * length] = '\0';
  return mask;
}

}  // namespace

// Input: mask, a zero byte, name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* split = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t maskLength = split != nullptr ? static_cast<std::size_t>(split - data) : size;
  const auto mask = Copy(data, maskLength);
  const std::size_t nameStart = split != nullptr ? maskLength + 1 : size;
  const auto name = Copy(data + nameStart, size - nameStart);
  GuardedRun guard;
  const bool matched = MatchMask(mask.get(), name.get());

  if (!MatchMask("*", name.get())) FuzzFailure("\"*\" does not match", name.get());
  if (!MatchMask(Escaped(name.get()).get(), name.get())) {
    FuzzFailure("the escaped name does not match the name", name.get());
  }
  // A literal mask (no special character) matches exactly the name equal to
  // it.
  if (std::strpbrk(mask.get(), "?*[\\") == nullptr &&
      matched != (std::strcmp(mask.get(), name.get()) == 0)) {
    FuzzFailure("a literal mask disagrees with string equality", mask.get());
  }
  FuzzScratch::Enter().CheckNowAndThen();
  return 0;
}
