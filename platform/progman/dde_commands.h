#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One command of a DDE execute string: "[name(arg, "quoted arg", ...)]".
struct DdeCommand {
  std::string name;  // upper case
  std::vector<std::string> arguments;
};

// The commands of an execute string in order; nothing when it is malformed
// (unbalanced brackets or quotes).
std::optional<std::vector<DdeCommand>> ParseDdeCommands(std::string_view text);
