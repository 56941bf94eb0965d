#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The directory typed into dialog 11 as a path: "~" is the home directory,
// a drive prefix ("c:\kvx") lies on that drive, a relative path below the
// current directory. Any length.
std::string DestinationDirectory(std::string_view typed);

// Whether the destination's drive has the room "Platz.min" asks for (the
// leading digits of the value; none: 0). A drive that cannot be queried has
// no room.
bool HasRoomFor(const std::string& destination, std::string_view required);
