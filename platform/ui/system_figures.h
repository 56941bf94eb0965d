#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the about box reports of the system it runs on: the window system
// (Qt's version and the display protocol), the kernel, the processor and
// the memory.
struct SystemFigures {
  std::string qtVersion;     // "6.4.2"
  std::string windowSystem;  // "X11", "Wayland", else Qt's platform name
  int kernelMajor = 0;       // of the kernel release, "6.1.0-18-amd64" gives 6 and 1
  int kernelMinor = 0;
  std::string processor;         // the model name, else the machine ("x86_64")
  std::uint64_t freeMemory = 0;  // bytes: MemAvailable
  unsigned freeResources = 0;    // per cent: MemAvailable of MemTotal
};

SystemFigures QuerySystemFigures();

// The first two numbers of a version text such as "6.4.2" or
// "6.1.0-18-amd64"; false unless both are there.
bool ParseVersion(std::string_view text, int* major, int* minor);

// MemAvailable and MemTotal of a /proc/meminfo text, in bytes; false unless
// both are there.
bool ParseMemInfo(std::string_view text, std::uint64_t* available, std::uint64_t* total);

// The first "model name" of a /proc/cpuinfo text, its blanks tidied; "" when
// there is none.
std::string ParseCpuModel(std::string_view text);

// The window system of a Qt platform name: "xcb" is X11, "wayland..." is
// Wayland; any other name is shown as it is.
std::string WindowSystemOf(std::string_view platformName);
