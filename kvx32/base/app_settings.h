#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's settings, section KVX32 of KVX32.INI, one field per key and
// named by it. Flags read any non-zero value as set and are written as "1"
// and "0".
struct AppSettings {
  bool PBW = true;             // ask before wiping a single input file
  bool PBO = true;             // ask before overwriting an output archive or a decrypted file
  bool RED = true;             // remove directories emptied by a wipe of a selection
  bool CDR = true;             // create the directories a decrypted file needs
  bool DNW = false;            // delete plainly instead of wiping
  bool NDW = false;            // wipe a selection without the wipe list dialog
  bool NDC = false;            // encrypt a selection without the encrypt list dialog
  bool HVE = true;             // append "." and DAE to an output name without a dot
  bool IMR = true;             // hand on window messages at every progress report
  std::string DAE = "KX3";     // default archive extension, 0 to 3 characters
  std::string DAN = "ARCHIV";  // base of generated archive names, up to 6 characters
  int DEA = 3;                 // default method: 0 S-Rotor, 1 DES I, 2 DES II, 3 DES III
  bool HPW = true;             // masked decryption password entry
  bool WAC = false;            // wipe a selection after encrypting it
  bool SFX = true;             // output format: 1 self-decrypting program, 0 archive
  bool SWD = false;            // start in LWD, store the directory in LWD at close
  std::string LWD;             // last working directory
  bool FAF = true;             // take all files, ignore the criteria
  std::string DFM = "*";       // selection mask, up to 12 characters
  int DFA = 39;                // attribute filter: read-only, hidden, system, archive
  bool EFA = false;            // attributes must equal DFA
  long FOT = 0;                // only files older than this many days
  long FNT = 99999;            // only files younger than this many days
  long FGT = 0;                // only files larger than this many KByte
  long FST = 99999;            // only files smaller than this many KByte
  int L = 0;                   // main window's left edge
  int T = 0;                   // main window's top edge

  // Not a key of KVX32.INI: the date order from WIN.INI [intl] iDate,
  // 0 month/day/year, 1 day/month/year, 2 year/month/day.
  int dateOrder = 0;
};

// The one program-wide record.
AppSettings& Settings();

// The settings file and its section.
inline constexpr std::string_view kSettingsFile = "KVX32.INI";
inline constexpr std::string_view kSettingsSection = "KVX32";

// Reads L and T alone (before the main window exists).
void LoadWindowPosition();

// Reads every key of the record, the date order and L and T; a missing key
// or file gives the built-in default. LWD is read too, whatever SWD says.
void LoadAppSettings();

// With SWD set: changes to LWD, ignoring a failure.
void EnterLastWorkingDirectory();

// Closing: writes L and T, and with SWD the current directory to LWD.
void SaveWindowPosition(int left, int top);
void SaveLastWorkingDirectory();

// One key of KVX32.INI and the text it is to hold.
struct SettingValue {
  std::string key;
  std::string value;
};
SettingValue IntSetting(std::string_view key, long value);
SettingValue FlagSetting(std::string_view key, bool value);  // "1" or "0"

// Writes the keys, in this order, in one replacement of KVX32.INI: all of
// them or, when the file cannot be replaced, none (false then). What the
// setup and criteria dialogs store goes together, so that a failed save
// never leaves the file with some keys new and the rest old.
bool WriteSettings(const std::vector<SettingValue>& settings);
bool WriteSettingText(std::string_view key, std::string_view value);
