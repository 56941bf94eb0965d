// The option scanner of kvd and the stub on an argument vector taken from
// the input (arguments separated by zero bytes), with both option strings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"
#include "reader/option_scanner.h"

namespace {

// The arguments: the program name, then the input's zero-separated texts,
// all in one block so that a value can be checked to point into it.
struct Arguments {
  std::string block;
  std::vector<char*> argv;

  Arguments(const std::uint8_t* data, std::size_t size) {
    block = "kvd";
    block.push_back('\0');
    block.append(reinterpret_cast<const char*>(data), size);
    block.push_back('\0');
    argv.push_back(block.data());
    for (std::size_t i = 0; i + 1 < block.size(); ++i) {
      if (block[i] == '\0') argv.push_back(block.data() + i + 1);
    }
  }
  bool Inside(const char* p) const { return p >= block.data() && p < block.data() + block.size(); }
};

void Scan(const char* options, std::size_t inputSize, Arguments& args) {
  std::vector<char*> argv = args.argv;
  argv.push_back(nullptr);
  OptionScanner scanner;
  scanner.argc = static_cast<int>(args.argv.size());
  scanner.argv = argv.data();
  scanner.options = options;
  // The command, then at most one option per character of the arguments.
  const std::size_t limit = inputSize + 2;
  NextOption(scanner);
  std::size_t calls = 0;
  for (int option; (option = NextOption(scanner)) != kOptionsEnd; ++calls) {
    if (calls > limit) FuzzFailure("the scanner does not end", options);
    const char* spec = option == '?' ? nullptr : std::strchr(options, option);
    if (option != '?' && spec == nullptr) {
      FuzzFailure("an option outside the option string", std::string(1, char(option)));
    }
    if (spec != nullptr && spec[1] == ':' &&
        (scanner.value == nullptr || !args.Inside(scanner.value))) {
      FuzzFailure("a value outside the arguments", options);
    }
  }
  if (scanner.index < 1 || scanner.index > scanner.argc) {
    FuzzFailure("the first operand is out of range", std::to_string(scanner.index));
  }
}

}  // namespace

// The scanner's messages go to the error stream, which the fuzzer closes;
// buffered, they cost one failing write per buffer instead of one each.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static char buffer[1 << 16];
  setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Arguments args(data, size);
  {
    GuardedRun guard;
    Scan("k:m:rfhiqs", size, args);
    Scan("k:fhq", size, args);
  }
  FuzzScratch::Enter().CheckNowAndThen();
  return 0;
}
