#pragma once

// The stub's banner (two lines, no final line feed) and its help page.
extern const char kSfxBanner[];
extern const char kSfxHelp[];
