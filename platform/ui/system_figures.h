#pragma once
#include <cstdint>
#include <string_view>

// What the about box reports of the system, in the terms of the system it
// was written for: the window system is the Qt runtime, the DOS version the
// kernel release, free memory what /proc/meminfo calls available and free
// resources the available share of all memory.
enum class WindowMode { kEnhanced, kStandard, kReal };

struct SystemFigures {
  int windowsMajor = 0;
  int windowsMinor = 0;
  WindowMode mode = WindowMode::kEnhanced;
  int dosMajor = 0;
  int dosMinor = 0;
  int processor = 486;           // 86, 186, 286, 386 or 486: every current processor is the highest
  std::uint64_t freeMemory = 0;  // bytes
  unsigned freeResources = 0;    // per cent
};

SystemFigures QuerySystemFigures();

// The first two numbers of a version text such as "6.4.2" or
// "6.1.0-18-amd64"; false unless both are there.
bool ParseVersion(std::string_view text, int* major, int* minor);

// MemAvailable and MemTotal of a /proc/meminfo text, in bytes; false unless
// both are there.
bool ParseMemInfo(std::string_view text, std::uint64_t* available, std::uint64_t* total);
