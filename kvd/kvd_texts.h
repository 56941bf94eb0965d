#pragma once

// The banner, usage screen and the three help screens of kvd.
extern const char kKvdBanner[];
extern const char kKvdUsage[];
extern const char kKvdHelp1[];
extern const char kKvdHelp2[];
extern const char kKvdHelp3[];
