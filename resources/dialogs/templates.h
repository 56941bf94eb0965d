#pragma once
#include "platform/ui/dialog_template.h"

// The dialog templates of KVX32, by dialog number.
extern const DialogTemplate kDialog1Main;         // the main dialog
extern const DialogTemplate kDialog4Warning;      // "Warnung"
extern const DialogTemplate kDialog5Information;  // "Information"
extern const DialogTemplate kDialog11Question;    // yes / all / no question

// Control ids of dialog 1 that the shell uses as well.
inline constexpr int kMainHintLine = 245;
