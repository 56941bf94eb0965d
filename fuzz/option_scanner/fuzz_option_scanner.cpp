// The option scanner of kvd and the stub on an argument vector taken from
// the input (arguments separated by zero bytes), with both option strings.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_scratch.h"
#include "kvd/reader/option_scanner.h"

namespace {

// Whether p points into one of the arguments (or at its terminating zero).
bool InsideArguments(const char* p, const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (p >= arg.c_str() && p <= arg.c_str() + arg.size()) return true;
  }
  return false;
}

void Scan(const char* options, std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  OptionScanner scanner;
  scanner.argc = static_cast<int>(args.size());
  scanner.argv = argv.data();
  scanner.options = options;
  // The command, then at most one option per character of the arguments.
  std::size_t limit = 2;
  for (const std::string& arg : args) limit += arg.size() + 1;
  NextOption(scanner);  // the command
  std::size_t calls = 0;
  for (int option; (option = NextOption(scanner)) != kOptionsEnd; ++calls) {
    if (calls > limit) FuzzFailure("the scanner does not end", options);
    if (option != '?' && std::strchr(options, option) == nullptr) {
      FuzzFailure("an option outside the option string", std::string(1, char(option)));
    }
    const char* spec = std::strchr(options, option);
    if (option != '?' && spec[1] == ':' &&
        (scanner.value == nullptr || !InsideArguments(scanner.value, args))) {
      FuzzFailure("a value outside the arguments", options);
    }
  }
  if (scanner.index < 1 || scanner.index > scanner.argc) {
    FuzzFailure("the first operand is out of range", std::to_string(scanner.index));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"kvd"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  args.push_back(current);
  Scan("k:m:rfhiqs", args);
  Scan("k:fhq", args);
  return 0;
}
