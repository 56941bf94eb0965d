#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives/drive_table.h"

// The drives that a /proc/self/mountinfo text describes: C: for "/", then
// mounts of user file systems in mount order. isRemovable answers for a
// block device given as "major:minor".
std::vector<Drive> DrivesFromMountInfo(std::string_view mountInfo,
                                       const std::function<bool(const std::string&)>& isRemovable);
