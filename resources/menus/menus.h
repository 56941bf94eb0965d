#pragma once
#include "platform/ui/menu_template.h"

// The main window's menu "KVX32" and the accelerator table named by string 75.
extern const MenuTemplate kMenuKvx32;
extern const AcceleratorTable kAcceleratorsKvx32;
