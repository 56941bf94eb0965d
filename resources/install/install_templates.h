#pragma once
#include "platform/ui/dialog_template.h"

// The installer's dialog templates. Each dialog's ids stand in its own
// header beside its template (install_ids.h beside install_template.cpp).
extern const DialogTemplate kDialog11Install;     // destination directory
extern const DialogTemplate kDialog16DiskPrompt;  // "Die Installation benötigt folgende Diskette"
extern const DialogTemplate kDialog19CopyError;   // "Fehler beim Kopieren"
extern const DialogTemplate kDialog400Progress;   // progress, modeless
extern const DialogTemplate kMessageBoxWarning;   // message box: warning, OK
extern const DialogTemplate kMessageBoxQuestion;  // message box: warning, Yes and No
extern const DialogTemplate kMessageBoxInformation;  // message box: information, OK

// Control classes the templates name, registered by the installer.
inline constexpr const char* kProgressBarClass = "PRO";
inline constexpr const char* kDiskIconClass = "Disk";
