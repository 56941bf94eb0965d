#pragma once
#include <optional>
#include <string>
#include <string_view>

class InfFile;

// What a copy job resolves its names against: the INF, the directory the
// disks are read from (the start directory, replaced by the path typed into
// the disk prompt) and the directory the user chose.
struct InstallContext {
  const InfFile& inf;
  std::string sourceDirectory;
  std::string destinationDirectory;
};

// A file entry ("d:name") or destination ("0:", "0:sub") as a path: the
// disk's directory with the rest appended, or the entry as written when its
// disk does not resolve.
std::string ResolveSource(std::string_view spec, const InstallContext& context);

// The directory of disk character c: "0" is the destination; any other is
// looked up in section Disketten. Nothing when the disk is not described.
std::optional<std::string> DiskDirectory(char disk, const InstallContext& context);

// dir and rest joined with "/" (none after "/" or "\"); a leading "./"
// of rest is skipped and an empty rest or "." appends nothing.
std::string JoinDiskPath(std::string_view dir, std::string_view rest);

// INF names are outside input. A file entry's name must stay on its disk and
// a destination below the chosen directory: relative, without ".." and
// without a drive prefix. A destination is "0:" or "0:" and such a path.
bool IsConfinedFileSpec(std::string_view spec);
bool IsConfinedDestination(std::string_view destination);

// The part of an entry after its disk prefix ("1:a/b" gives "a/b").
std::string_view SpecRest(std::string_view spec);
// The last component of a path, either separator.
std::string_view FileNamePart(std::string_view path);
// The path with its last component removed ("" when there is none).
std::string DirectoryPart(std::string_view path);
