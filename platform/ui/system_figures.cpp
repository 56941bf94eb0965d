#include "platform/ui/system_figures.h"

#include <sys/utsname.h>

#include <QGuiApplication>
#include <QtGlobal>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The number that stands first in text, from pos on; pos moves behind it.
bool NumberAt(std::string_view text, std::size_t* pos, std::uint64_t* value) {
  const char* begin = text.data() + *pos;
  const char* end = text.data() + text.size();
  // Accepts no leading blank or sign, so callers must skip blanks first; a number too large for 64
  // bits is an error too.
  const auto [next, error] = std::from_chars(begin, end, *value);
  if (error != std::errc() || next == begin) return false;
  *pos = static_cast<std::size_t>(next - text.data());
  return true;
}

// The value in kB of a "Key:   123 kB" line, in bytes.
bool MemInfoValue(std::string_view text, std::string_view key, std::uint64_t* bytes) {
  std::size_t line = 0;
  while (line < text.size()) {
    std::size_t end = text.find('\n', line);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(line, end - line);
    // The colon must follow the key directly, so a longer name that merely begins with the key
    // does not match.
    if (entry.size() > key.size() && entry.substr(0, key.size()) == key &&
        entry[key.size()] == ':') {
      std::size_t pos = entry.find_first_not_of(' ', key.size() + 1);
      std::uint64_t kilobytes = 0;
      if (pos == std::string_view::npos || !NumberAt(entry, &pos, &kilobytes)) return false;
      // A larger count would wrap around when multiplied into bytes.
      if (kilobytes > UINT64_MAX / 1024) return false;
      *bytes = kilobytes * 1024;
      return true;
    }
    line = end + 1;
  }
  return false;
}

std::string ReadWhole(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

bool ParseVersion(std::string_view text, int* major, int* minor) {
  std::size_t pos = 0;
  std::uint64_t first = 0, second = 0;
  if (!NumberAt(text, &pos, &first) || pos >= text.size() || text[pos] != '.') return false;
  ++pos;
  // "6.4.2" gives 6 and 4. The limit keeps the casts to int exact, and the outputs stay untouched
  // on failure.
  if (!NumberAt(text, &pos, &second) || first > 9999 || second > 9999) return false;
  *major = static_cast<int>(first);
  *minor = static_cast<int>(second);
  return true;
}

bool ParseMemInfo(std::string_view text, std::uint64_t* available, std::uint64_t* total) {
  return MemInfoValue(text, "MemAvailable", available) && MemInfoValue(text, "MemTotal", total);
}

std::string ParseCpuModel(std::string_view text) {
  constexpr std::string_view kKey = "model name";
  std::size_t line = 0;
  while (line < text.size()) {
    std::size_t end = text.find('\n', line);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(line, end - line);
    const std::size_t colon = entry.find(':');
    if (entry.starts_with(kKey) && colon != std::string_view::npos &&
        entry.substr(kKey.size(), colon - kKey.size()).find_first_not_of(" \t") ==
            std::string_view::npos) {
      // One blank between words: some processors pad their names.
      std::string model;
      for (char c : entry.substr(colon + 1)) {
        if (c == ' ' || c == '\t') {
          if (!model.empty() && model.back() != ' ') model += ' ';
        } else {
          model += c;
        }
      }
      if (!model.empty() && model.back() == ' ') model.pop_back();
      return model;
    }
    line = end + 1;
  }
  return {};
}

std::string WindowSystemOf(std::string_view platformName) {
  if (platformName == "xcb") return "X11";
  if (platformName.starts_with("wayland")) return "Wayland";
  return std::string(platformName);
}

SystemFigures QuerySystemFigures() {
  SystemFigures figures;
  figures.qtVersion = qVersion();
  figures.windowSystem = WindowSystemOf(QGuiApplication::platformName().toStdString());
  utsname system{};
  if (uname(&system) == 0) {
    ParseVersion(system.release, &figures.kernelMajor, &figures.kernelMinor);
    figures.processor = system.machine;
  }
  if (std::string model = ParseCpuModel(ReadWhole("/proc/cpuinfo")); !model.empty())
    figures.processor = std::move(model);
  std::uint64_t available = 0, total = 0;
  if (ParseMemInfo(ReadWhole("/proc/meminfo"), &available, &total) && total > 0) {
    figures.freeMemory = available;
    const std::uint64_t share = (available < total ? available : total) * 100 / total;
    figures.freeResources = static_cast<unsigned>(share);
  }
  return figures;
}
