#include <algorithm>
#include <map>
#include <sstream>

#include "base/text_translation.h"
#include "platform/fs/whole_file.h"
#include "platform/progman/dde_commands.h"
#include "platform/progman/menu_files.h"
#include "platform/progman/mime_registration.h"
#include "platform/progman/program_manager.h"

namespace {

namespace fs = std::filesystem;

// The keys a program's own "NAME.desktop" gives its item, in file order.
std::vector<std::pair<std::string, std::string>> TemplateKeys(const fs::path& program) {
  std::vector<std::pair<std::string, std::string>> keys;
  // A program without such a file gives no keys, and DesktopEntry then keeps its defaults.
  std::istringstream in(ReadWholeFile(fs::path(program.string() + ".desktop")).value_or(""));
  for (std::string line; std::getline(in, line);) {
    const auto equal = line.find('=');
    if (line.empty() || line[0] == '#' || line[0] == '[' || equal == std::string::npos) continue;
    // Splitting at the first "=" leaves later ones in the value, as in "Exec=app --mode=x".
    keys.emplace_back(line.substr(0, equal), line.substr(equal + 1));
  }
  return keys;
}

void ReplaceAll(std::string& text, std::string_view token, const std::string& by) {
  // The search resumes behind the inserted text, so a replacement that contains the token itself
  // is not expanded again.
  for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
    text.replace(at, token.size(), by);
}

// The Name keys of an entry for the name given.
std::string LocalisedNameKeys(std::string_view name) {
  const std::string_view english = TranslateInto("en", kMenuNameContext, name);
  std::string keys = "Name=" + EntryValue(english) + "\n";
  if (english != name) keys += "Name[de]=" + EntryValue(name) + "\n";
  return keys;
}

std::string DesktopEntry(const fs::path& program, std::string_view name, std::string_view icon,
                         const std::vector<std::string>& mimeTypes) {
  std::map<std::string, std::string> keys = {
      {"Type", "Application"},
      {"Exec", ExecQuoted(program.string()) + " %f"},
      {"Terminal", "false"},
  };
  for (auto [key, value] : TemplateKeys(program)) {
    if (key == "Type" || key == "Name" || key.starts_with("Name[") || key == "Icon") continue;
    ReplaceAll(value, "{program}", ExecQuoted(program.string()));
    ReplaceAll(value, "{dir}", ExecQuoted(program.parent_path().string()));
    keys[key] = value;
  }
  if (!icon.empty()) keys["Icon"] = EntryValue(icon);
  if (!mimeTypes.empty()) {
    std::string list;
    for (const std::string& type : mimeTypes) list += type + ";";
    keys["MimeType"] = list;
  }
  std::string text = "[Desktop Entry]\n" + LocalisedNameKeys(name);
  for (const auto& [key, value] : keys) text += key + "=" + value + "\n";
  return text;
}

class MenuProgramManager : public ProgramManager {
 public:
  bool Execute(std::string_view commands) override {
    const auto parsed = ParseDdeCommands(commands);
    // The whole string is parsed before the first command runs, so a malformed one changes
    // nothing.
    if (!parsed) return false;
    bool done = true;
    // Run stands to the left of && so that the remaining commands still run after one has failed.
    for (const DdeCommand& command : *parsed) done = Run(command) && done;
    return done;
  }

 private:
  bool Run(const DdeCommand& command) {
    const auto& args = command.arguments;
    if (command.name == "CREATEGROUP" && !args.empty()) return CreateGroup(args[0]);
    if (command.name == "DELETEGROUP" && !args.empty()) return DeleteGroup(args[0]);
    if (command.name == "SHOWGROUP" && !args.empty()) return ShowGroup(args[0]);
    if (command.name == "ADDITEM" && !args.empty()) {
      return AddItem(args[0], args.size() > 1 ? args[1] : "", args.size() > 2 ? args[2] : "");
    }
    // Nothing to show or leave: the menu is always there.
    return command.name == "EXITPROGMAN";
  }

  bool CreateGroup(const std::string& name) {
    const GroupFiles group = FilesOfGroup(name);
    const std::vector<std::string> items =
        ReadMenuItems(group.menuFile).value_or(std::vector<std::string>{});
    current_ = name;
    return WriteWholeFile(group.directoryFile, "[Desktop Entry]\nType=Directory\n" +
                                                   LocalisedNameKeys(name) + "Icon=folder\n") &&
           WriteWholeFile(group.menuFile, MenuFileText(name, group, items));
  }

  bool ShowGroup(const std::string& name) {
    // A failed call leaves the current group as it was.
    if (!fs::exists(FilesOfGroup(name).menuFile)) return false;
    current_ = name;
    return true;
  }

  bool DeleteGroup(const std::string& name) {
    const GroupFiles group = FilesOfGroup(name);
    // The menu file is the record of which desktop files belong to the group, so it is read first
    // and removed only after them.
    const auto items = ReadMenuItems(group.menuFile);
    if (!items) return false;
    std::error_code ec;
    bool typesRemoved = false;
    for (const std::string& item : *items) {
      // The error code is not examined: an item file that is already gone does not stop the rest
      // from being removed.
      fs::remove(ApplicationsDir() / item, ec);
      typesRemoved = UnregisterFileTypes(item) || typesRemoved;
    }
    fs::remove(group.menuFile, ec);
    fs::remove(group.directoryFile, ec);
    // From here ADDITEM fails until another group is created or shown.
    if (current_ == name) current_.reset();
    RefreshDesktopDatabases();
    return true;
  }

  bool AddItem(const std::string& commandLine, std::string name, const std::string& icon) {
    if (!current_ || commandLine.empty()) return false;
    const fs::path program(commandLine);
    // Without a name the item takes the last part of the path: /opt/ed/edit becomes "edit".
    if (name.empty()) name = program.filename().string();
    const GroupFiles group = FilesOfGroup(*current_);
    const std::string item = ItemFileName(group, name);
    // The optional package lies beside the program, so /opt/edit is accompanied by
    // /opt/edit.mime.xml.
    const auto package = ReadWholeFile(fs::path(program.string() + ".mime.xml"));
    const std::vector<std::string> types =
        package ? MimeTypesOfPackage(*package) : std::vector<std::string>{};
    // The menu is written last, so it does not list an item whose desktop file or type
    // registration failed.
    if (!WriteWholeFile(ApplicationsDir() / item, DesktopEntry(program, name, icon, types)))
      return false;
    if (package && !RegisterFileTypes(item, *package)) return false;
    std::vector<std::string> items =
        ReadMenuItems(group.menuFile).value_or(std::vector<std::string>{});
    // Adding an item again rewrites its desktop file but lists it only once.
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    const bool listed = WriteWholeFile(group.menuFile, MenuFileText(*current_, group, items));
    RefreshDesktopDatabases();
    return listed;
  }

  std::optional<std::string> current_;  // the group additem adds to
};

std::unique_ptr<ProgramManager>& Installed() {
  static std::unique_ptr<ProgramManager> manager;
  return manager;
}

}  // namespace

std::unique_ptr<ProgramManager> MakeMenuProgramManager() {
  return std::make_unique<MenuProgramManager>();
}

ProgramManager& CurrentProgramManager() {
  // Installed returns a reference to the static pointer, so the manager made here on first use is
  // kept for later calls.
  auto& manager = Installed();
  if (!manager) manager = MakeMenuProgramManager();
  return *manager;
}

void InstallProgramManager(std::unique_ptr<ProgramManager> manager) {
  // The previous manager is destroyed, which ends references obtained from CurrentProgramManager.
  // After a null pointer the next call there makes a menu manager again.
  Installed() = std::move(manager);
}
