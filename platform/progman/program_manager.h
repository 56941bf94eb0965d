#pragma once
#include <memory>
#include <string_view>

// The Program Manager that DDE clients talk to (application and topic
// "PROGMAN"). It carries out execute strings of commands "[name(args)]":
// creategroup, deletegroup, additem, showgroup and exitprogman.
class ProgramManager {
 public:
  virtual ~ProgramManager() = default;
  // Carries out every command of the string in order; true is the positive
  // acknowledgement (every command done), false the negative one.
  virtual bool Execute(std::string_view commands) = 0;
};

// The Program Manager in force: the freedesktop menu's, unless a test
// installed another. It is always running.
ProgramManager& CurrentProgramManager();
// Installs a Program Manager (tests); nullptr goes back to the menu's.
void InstallProgramManager(std::unique_ptr<ProgramManager> manager);

// The one on the freedesktop menu: a group is a submenu (a .directory file
// in $XDG_DATA_HOME/desktop-directories and a menu file in
// $XDG_CONFIG_HOME/menus/applications-merged), an item a .desktop file in
// $XDG_DATA_HOME/applications. A program may bring beside it "NAME.desktop",
// desktop entry keys for its item (Exec may use {program} and {dir}), and
// "NAME.mime.xml", a shared-mime-info package of the file types it opens,
// which its item registers with it as their application. deletegroup removes
// everything its group's items made.
//
// Group and item names are given in German, and they alone name the files,
// so that a group made again in another language replaces the same one. An
// entry shows a name as freedesktop localises it: English as its Name, where
// the translations of kMenuNameContext have it, the German as Name[de].
std::unique_ptr<ProgramManager> MakeMenuProgramManager();

inline constexpr std::string_view kMenuNameContext = "Program Manager";
