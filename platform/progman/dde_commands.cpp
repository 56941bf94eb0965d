#include "platform/progman/dde_commands.h"

#include "base/ascii_case.h"

namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace

std::optional<std::vector<DdeCommand>> ParseDdeCommands(std::string_view text) {
  std::vector<DdeCommand> commands;
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    // Empty or blank text ends here and gives an empty list, which is not an error.
    if (at == text.size()) return commands;
    if (text[at] != '[') return std::nullopt;
    ++at;
    DdeCommand command;
    while (at < text.size() && text[at] != '(' && text[at] != ']')
      command.name += AsciiUpper(text[at++]);
    command.name = Trimmed(command.name);
    if (at == text.size()) return std::nullopt;
    if (text[at] == '(') {
      ++at;
      std::string argument;
      bool quoted = false, wasQuoted = false;
      for (;; ++at) {
        if (at == text.size()) return std::nullopt;
        const char c = text[at];
        // Quotes switch the mode and are not stored; between them commas, parentheses and blanks
        // are plain text.
        if (c == '"') {
          quoted = !quoted;
          wasQuoted = true;
        } else if (!quoted && (c == ',' || c == ')')) {
          // A quoted argument keeps its inner blanks: (/bin/ed, " My Ed") gives "/bin/ed" and " My
          // Ed". "()" gives one empty argument.
          command.arguments.push_back(wasQuoted ? argument : Trimmed(argument));
          argument.clear();
          wasQuoted = false;
          if (c == ')') break;
        } else if (!quoted && (c == ' ' || c == '\t') && (argument.empty() || wasQuoted)) {
          // Blanks around an argument, or outside the quotes of a quoted one.
        } else {
          argument += c;
        }
      }
      ++at;
      while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    }
    if (at == text.size() || text[at] != ']') return std::nullopt;
    ++at;
    commands.push_back(std::move(command));
  }
}
