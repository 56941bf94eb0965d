// The installer's INF loader and field access on a file from the input,
// loaded from the scratch directory and from memory, and the confinement of
// the names it gives: a confined destination or file entry must resolve below
// the chosen directory or its disk's directory.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"
#include "install/engine/inf_file.h"
#include "install/engine/install_paths.h"

namespace {

// The path with "." and ".." worked out, relative paths kept relative.
std::string Normal(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string part(path.substr(start, end - start));
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = path.starts_with('/') ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return out;
}

bool Below(const std::string& path, const std::string& dir) {
  const std::string p = Normal(path);
  const std::string d = Normal(dir);
  // An empty d is the current directory: below it lies every relative path
  // that does not climb out.
  if (d.empty()) return !p.starts_with('/') && p != ".." && !p.starts_with("../");
  return p == d || p.starts_with(d == "/" ? d : d + "/");
}

// The section names the file's own headers give, and the installer's.
std::vector<std::string> SectionNames(std::string_view text) {
  std::vector<std::string> names = {"Daten",   "Platz",  "Fenster",   "Disketten",
                                    "Install", "Gruppe", "Programme", "Bibliotheken"};
  for (std::size_t at = text.find('['); at != std::string_view::npos && names.size() < 24;
       at = text.find('[', at + 1)) {
    const std::size_t close = text.find_first_of("]\n", at);
    if (close == std::string_view::npos || text[close] != ']') continue;
    names.emplace_back(text.substr(at + 1, close - at - 1));
  }
  return names;
}

// Checks one field. Its checks depend on nothing but the file and the
// field's text (and, for the key lookups, whether it is field 0), so a text
// met before in this input is not checked again: keys and disk entries
// repeat across lines, and each lookup walks the whole file.
void CheckField(const InfFile& inf, const InstallContext& context, int n, const std::string& field,
                std::set<std::string>& checkedFields) {
  if (!checkedFields.insert((n == 0 ? "0" : "1") + field).second) return;
  if (n == 0 && !field.empty()) {
    inf.GetValue("Disketten", field);
    inf.GetByName("Daten." + field);
  }
  if (IsConfinedDestination(field) &&
      !Below(ResolveSource(field, context), context.destinationDirectory)) {
    FuzzFailure("a confined destination resolves outside", field);
  }
  if (IsConfinedFileSpec(field) && field.size() >= 2 && field[1] == ':') {
    const auto disk = DiskDirectory(field[0], context);
    if (disk && !Below(ResolveSource(field, context), *disk)) {
      FuzzFailure("a confined file entry resolves outside its disk", field);
    }
  }
}

void CheckLine(const InfFile& inf, const InstallContext& context, std::string_view text,
               std::set<std::string>& checkedFields) {
  if (text.find('\0') != std::string_view::npos) FuzzFailure("a line holds a zero byte", "");
  for (int n = 0; n < 6; ++n) {
    const auto field = InfFile::GetField(text, n);
    if (field) CheckField(inf, context, n, *field, checkedFields);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzScratch& scratch = FuzzScratch::Enter();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = scratch.WriteFile("KVX32G.INF", data, size);
  {
    GuardedRun guard;
    const auto loaded = InfFile::Load(path);
    const InfFile inf = InfFile::FromBytes(bytes);
    if (!loaded || loaded->Data() != inf.Data()) FuzzFailure("the file loads otherwise", "");
    if (!inf.Data().ends_with(std::string_view("\0\0\x1a", 3))) {
      FuzzFailure("the loaded form lacks its end mark", "");
    }
    const InstallContext context{inf, "/disks/DISK1", "/home/user/kryvox"};
    // A header given twice is walked once, and a line text met before (in
    // another section, or a section found under two spellings) is not checked
    // again: the check depends on nothing but the file and the text.
    const std::vector<std::string> names = SectionNames(bytes);
    const std::set<std::string> distinctNames(names.begin(), names.end());
    std::set<std::string_view> checked;
    std::set<std::string> checkedFields;
    for (const std::string& name : distinctNames) {
      const InfFile::Line first = inf.FindSection(name);
      int walked = 0;
      for (InfFile::Line line = first; line; line = inf.NextLine(*line)) {
        if (++walked > static_cast<int>(inf.Data().size()))
          FuzzFailure("a section never ends", name);
        const std::string_view text = inf.LineText(*line);
        if (checked.insert(text).second) CheckLine(inf, context, text, checkedFields);
      }
      if (inf.CountLines(first) != walked) FuzzFailure("CountLines disagrees with the walk", name);
    }
  }
  scratch.CheckAndClear({"KVX32G.INF"});
  return 0;
}
