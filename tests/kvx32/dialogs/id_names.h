#pragma once
// The ids headers of resources/ and the names a source file takes from them,
// read from their text: what the ids test needs to tell whether an id a
// procedure writes is a control of a dialog's template.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

std::string ReadText(const std::filesystem::path& path);

// What an ids header declares.
struct HeaderNames {
  std::set<std::string> names;       // its constants, with those it takes in
  std::set<std::string> controls;    // the names in its kControls
  std::vector<std::string> imports;  // namespaces it takes in by "using namespace"
  bool ofADialog = false;            // it has kControls
};
using Headers = std::map<std::string, HeaderNames>;  // by namespace

Headers ReadHeaders(const std::vector<std::filesystem::path>& files);

// The controls a namespace names: those of its dialog, or for a header that
// dialogs take in (the list dialogs' shared controls), those each of them has.
std::set<std::string> ControlsOf(const std::string& space, const Headers& headers);

// The names a source file has in scope: aliases, using-directives and
// using-declarations of the ids namespaces.
struct FileScope {
  std::string text;
  std::map<std::string, std::string> aliases;
  std::vector<std::string> spaces;
  std::map<std::string, std::string> declared;  // name -> namespace
};
FileScope ScopeOf(const std::string& text);

// An id as a procedure writes it: a header's constant (the namespace that
// declares it, and its name), a constant of the file itself, or anything
// else (a number, a variable, a call).
struct NamedId {
  std::string space;      // "" when no ids header declares it
  std::string name;       // "" when it is no constant
  std::string fileValue;  // the initialiser of the file's own constant
  bool number = false;
};
NamedId Resolve(const std::string& argument, const FileScope& scope, const Headers& headers);

// What is wrong with `argument` as the id of a control ("" for nothing): it
// must be a control of an ids header, or a constant of the file itself made
// of such controls only.
std::string ControlFault(const std::string& argument, const FileScope& scope,
                         const Headers& headers, bool inFileConstant = false);
