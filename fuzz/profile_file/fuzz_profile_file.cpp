// The profile-file reader and writer on a file in the scratch directory.
// Input: section, key and value separated by zero bytes, then one byte for
// the buffer size, then the file's text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"
#include "platform/profile/private_profile.h"
#include "platform/profile/profile_file.h"

namespace {

// Takes the text up to the next zero byte off the input.
std::string NextField(std::string_view& input) {
  const std::size_t end = input.find('\0');
  std::string field(input.substr(0, end));
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return field;
}

// A name the format can hold: not empty, no blank at either end, none of
// the characters that start or end a section, a comment or a value.
bool PlainName(const std::string& name) {
  return !name.empty() && name.find_first_of("[]=;\r\n") == std::string::npos &&
         name.front() != ' ' && name.front() != '\t' && name.back() != ' ' && name.back() != '\t';
}

// Reads the key, writes it and reads it back; another key must keep its value.
void ReadAndWrite(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value, std::size_t bufferSize) {
  const std::string read = GetPrivateProfileString(section, key, "default", bufferSize, path);
  if (read.size() >= bufferSize) FuzzFailure("a text longer than its buffer", read);
  GetPrivateProfileInt(section, key, -1, path);

  // Another key of the file, which a write of the first must keep.
  const ProfileFile before = ProfileFile::Load(path);
  const std::string otherKey = key + "x";
  const auto otherBefore = before.Get(section, otherKey);

  if (WritePrivateProfileString(section, key, value, path) && PlainName(section) &&
      PlainName(key)) {
    const std::string back = GetPrivateProfileString(section, key, "", value.size() + 2, path);
    if (back != value) FuzzFailure("a written value reads back differently", value + " / " + back);
    if (ProfileFile::Load(path).Get(section, otherKey) != otherBefore) {
      FuzzFailure("a write changed another key", otherKey);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzScratch& scratch = FuzzScratch::Enter();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string section = NextField(input);
  const std::string key = NextField(input);
  const std::string value = NextField(input);
  const std::size_t bufferSize = input.empty() ? 1 : static_cast<unsigned char>(input[0]) + 1;
  if (!input.empty()) input.remove_prefix(1);

  if (ProfileFile::Parse(input).Text() != input) FuzzFailure("the text changed on its way", "");

  const std::string path = scratch.WriteFile("KVX32.INI", input.data(), input.size());
  {
    GuardedRun guard;
    ReadAndWrite(path, section, key, value, bufferSize);
  }
  scratch.CheckAndClear({"KVX32.INI"});
  return 0;
}
