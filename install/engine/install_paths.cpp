/*
 * Turns disk-prefixed INF names into paths and judges whether such names stay inside their base
 * directory. ResolveSource takes the disk character to DiskDirectory and lets JoinDiskPath append
 * the rest. Resolving does not apply the confinement tests: a caller has to ask IsConfinedFileSpec
 * or IsConfinedDestination itself before it uses the path.
 */
#include "install/engine/install_paths.h"

#include <algorithm>
#include <filesystem>

#include "install/engine/inf_file.h"
#include "platform/fs/dos_names.h"

namespace {

constexpr std::string_view kDisksSection = "Disketten";

// INF paths may use either separator; on disk it is "/".
std::string Slashes(std::string_view path) {
  std::string result(path);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

bool HasDiskPrefix(std::string_view spec) { return spec.size() >= 2 && spec[1] == ':'; }

// Relative to its base, whose directory it is joined to, and without "..".
bool IsConfinedName(std::string_view name) {
  while (!name.empty() && (name[0] == '/' || name[0] == '\\')) name.remove_prefix(1);
  // Leading separators can be ignored because the base is put in front: "/a" still lands below it,
  // as "base//a".
  return !IsUnsafeMemberName(name.data(), name.size());
}

}  // namespace

std::string JoinDiskPath(std::string_view dir, std::string_view rest) {
  // Separators are converted first, so that ".\a" is recognised as "./a" and its prefix removed.
  std::string tail = Slashes(rest);
  if (tail.starts_with("./")) tail.erase(0, 2);
  if (tail.empty() || tail == ".") return std::string(dir);
  std::string path(dir);
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + tail;
}

std::optional<std::string> DiskDirectory(char disk, const InstallContext& context) {
  if (disk == '0') return context.destinationDirectory;
  const std::string value = context.inf.GetValue(kDisksSection, std::string_view(&disk, 1));
  // With nothing returned, ResolveSource falls back to the entry as written, prefix included.
  if (value.empty()) return std::nullopt;
  const std::string path = Slashes(InfFile::GetField(value, 1).value_or(""));
  // A path that does not begin with "." is taken as it stands, not joined to the source directory.
  if (!path.empty() && path[0] != '.') return path;
  // "./DISK1" from a source directory that ends in DISK1 already is that
  // directory.
  const std::string_view text = std::string_view(path).substr(path.starts_with("./") ? 2 : 0);
  // An empty text is found in any string, so an empty field or "./" gives the source directory.
  if (context.sourceDirectory.find(text) != std::string::npos) return context.sourceDirectory;
  // "DISK1/../DISK2" is shown as the directory it is.
  std::string joined =
      std::filesystem::path(JoinDiskPath(context.sourceDirectory, path)).lexically_normal();
  // Normalising keeps a final "/": "../DISK2/" from "/cd/DISK1" gives "/cd/DISK2/", shortened here
  // to "/cd/DISK2". The length test leaves the root "/" whole.
  if (joined.size() > 1 && joined.back() == '/') joined.pop_back();
  return joined;
}

std::string ResolveSource(std::string_view spec, const InstallContext& context) {
  if (HasDiskPrefix(spec)) {
    if (auto dir = DiskDirectory(spec[0], context)) return JoinDiskPath(*dir, spec.substr(2));
  }
  return Slashes(spec);
}

std::string_view SpecRest(std::string_view spec) {
  return HasDiskPrefix(spec) ? spec.substr(2) : spec;
}

bool IsConfinedFileSpec(std::string_view spec) {
  if (HasDiskPrefix(spec) && spec[0] == '0') return false;  // the destination is no disk
  return IsConfinedName(SpecRest(spec));
}

bool IsConfinedDestination(std::string_view destination) {
  if (!HasDiskPrefix(destination) || destination[0] != '0') return false;
  std::string_view rest = destination.substr(2);
  while (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) rest.remove_prefix(1);
  // An empty rest or "." means the chosen directory itself, so "0:" and "0:\" both pass.
  return rest.empty() || rest == "." || IsConfinedName(rest);
}

// A path that ends in a separator gives an empty name.
std::string_view FileNamePart(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "/a" gives "" just as "a" does, since nothing stands before the separator.
std::string DirectoryPart(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}
