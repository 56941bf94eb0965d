#pragma once
#include <string_view>

#include "platform/ui/menu_template.h"

// The main window's menu "KVX32" and the accelerator table named by string 75.
extern const MenuTemplate kMenuKvx32;
extern const AcceleratorTable kAcceleratorsKvx32;

// The accelerator table of this name, or nullptr.
const AcceleratorTable* FindAcceleratorTable(std::string_view name);
