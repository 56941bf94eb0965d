/*
 * Judges from source text alone whether a control id used in a call belongs to its dialog.
 * ReadHeaders first collects the constants of the ids headers by namespace, and ScopeOf notes how
 * one source file refers to those namespaces. ControlFault then has Resolve trace an argument to
 * its namespace and ControlsOf supply the ids allowed there. Everything rests on regular
 * expressions, not a parser, so headers and sources have to keep the spacing the patterns expect.
 */
#include "tests/kvx32/dialogs/id_names.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

// A file that cannot be opened gives an empty text, not an error.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// Qualifiers fall away: "a_ids::kOk" gives "kOk", since the match starts at the k.
std::set<std::string> ConstantNames(const std::string& text) {
  static const std::regex name(R"(\bk[A-Z]\w*)");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it)
    names.insert(it->str());
  return names;
}

}  // namespace

Headers ReadHeaders(const std::vector<std::filesystem::path>& files) {
  static const std::regex space(R"(namespace (\w+) \{)"), constant(R"(constexpr int (k\w+))"),
      controls(R"(kControls\[\] = \{([^}]*)\})"), imports(R"(using namespace (\w+);)");
  Headers headers;
  for (const std::filesystem::path& file : files) {
    const std::string text = ReadText(file);
    std::smatch match;
    // Only the first namespace of a file counts, and a file without one is skipped.
    if (!std::regex_search(text, match, space)) continue;
    HeaderNames& header = headers[match[1]];
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
      header.names.insert((*it)[1]);
    // A kControls list is what makes a header a dialog's own; one without it is treated as shared.
    if (std::regex_search(text, match, controls)) {
      header.controls = ConstantNames(match[1]);
      header.ofADialog = true;
    }
    for (std::sregex_iterator it(text.begin(), text.end(), imports), end; it != end; ++it)
      header.imports.push_back((*it)[1]);
  }
  // Runs after all files are read, because a header may import one that comes later in the list.
  // Only names are merged; the controls stay those listed in kControls.
  for (auto& [space, header] : headers) {
    for (const std::string& imported : header.imports)
      header.names.insert(headers[imported].names.begin(), headers[imported].names.end());
  }
  return headers;
}

FileScope ScopeOf(const std::string& text) {
  static const std::regex alias(R"(namespace (\w+) = (\w+);)"),
      directive(R"(using namespace (\w+);)"), declaration(R"(using (\w+)::(k\w+);)");
  FileScope scope{text, {}, {}, {}};
  for (std::sregex_iterator it(text.begin(), text.end(), alias), end; it != end; ++it)
    scope.aliases[(*it)[1]] = (*it)[2];
  for (std::sregex_iterator it(text.begin(), text.end(), directive), end; it != end; ++it)
    scope.spaces.push_back((*it)[1]);
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
    scope.declared[(*it)[2]] = (*it)[1];
  return scope;
}

// A dialog's header answers with its own controls. A shared header answers with the ids that every
// importing dialog has: importers with {kOk, kHelp} and {kOk} leave only kOk, because shared code
// may run in either dialog.
std::set<std::string> ControlsOf(const std::string& space, const Headers& headers) {
  const auto header = headers.find(space);
  if (header == headers.end()) return {};
  if (header->second.ofADialog) return header->second.controls;
  // Unset means that no importer has been seen yet. A plain empty set would look like an empty
  // intersection and keep the first importer's names out.
  std::optional<std::set<std::string>> common;
  for (const auto& [importer, names] : headers) {
    if (std::find(names.imports.begin(), names.imports.end(), space) == names.imports.end())
      continue;
    std::set<std::string> both;
    for (const std::string& name : names.controls) {
      if (!common || common->count(name)) both.insert(name);
    }
    common = both;
  }
  return common.value_or(std::set<std::string>{});
}

NamedId Resolve(const std::string& argument, const FileScope& scope, const Headers& headers) {
  NamedId id;
  if (std::isdigit(static_cast<unsigned char>(argument[0]))) {
    id.number = true;
    return id;
  }
  std::string space, name = argument;
  if (const std::size_t colons = argument.rfind("::"); colons != std::string::npos) {
    name = argument.substr(colons + 2);
    space = argument.substr(0, colons);
    if (const auto alias = scope.aliases.find(space); alias != scope.aliases.end())
      space = alias->second;
  }
  // A variable or other expression cannot be judged from the text, so the id goes back empty and
  // ControlFault lets it pass.
  if (!std::regex_match(name, std::regex(R"(k[A-Z]\w*)"))) return id;
  id.name = name;
  if (space.empty()) {
    // A using declaration names the constant itself and so goes before the directives; among
    // those, the last one whose header has the name wins.
    if (const auto declared = scope.declared.find(name); declared != scope.declared.end()) {
      space = declared->second;
    } else {
      for (const std::string& candidate : scope.spaces) {
        const auto header = headers.find(candidate);
        if (header != headers.end() && header->second.names.count(name)) space = candidate;
      }
    }
  }
  // A qualified name its header does not have leaves both space and fileValue empty, which
  // ControlFault reports.
  const auto header = headers.find(space);
  if (header != headers.end() && header->second.names.count(name)) {
    id.space = space;
  } else if (space.empty()) {
    // The name may be a constant of the source file itself. For "kPair[] = {a_ids::kOne,
    // a_ids::kTwo};" the value kept is the whole braced list.
    const std::regex definition("\\b" + name + R"(\s*(\[\])?\s*=\s*(\{[^}]*\}|[^;]*);)");
    std::smatch match;
    if (std::regex_search(scope.text, match, definition)) id.fileValue = match[2];
  }
  return id;
}

// Returns an empty string when there is no fault, otherwise the reason.
std::string ControlFault(const std::string& argument, const FileScope& scope,
                         const Headers& headers, bool inFileConstant) {
  const NamedId id = Resolve(argument, scope, headers);
  if (id.number) return "a number";
  if (id.name.empty()) return "";
  if (!id.space.empty()) {
    return ControlsOf(id.space, headers).count(id.name) ? "" : "not a control of " + id.space;
  }
  // Constants are followed one level only: inside a file constant another one is a fault, which
  // also ends the recursion if a constant names itself.
  if (id.fileValue.empty() || inFileConstant) return "no id of an ids header";
  static const std::regex part(R"([\w:]+)");
  // Checks each name or number in the value and stops at the first fault: "{a_ids::kOne, 7}" in
  // kPair gives "7 in kPair: a number" if kOne passes.
  for (std::sregex_iterator it(id.fileValue.begin(), id.fileValue.end(), part), end; it != end;
       ++it) {
    const std::string fault = ControlFault(it->str(), scope, headers, true);
    if (!fault.empty()) return it->str() + " in " + id.name + ": " + fault;
  }
  return "";
}
