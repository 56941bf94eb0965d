#include "platform/progman/menu_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/fs/pending_file.h"
#include "platform/fs/whole_file.h"

namespace {

std::filesystem::path XdgHome(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // Only an absolute path is accepted; an unset, empty or relative value falls back to the home
  // directory.
  if (value != nullptr && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/") / fallback;
}

std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Shared by MenuFileText and ReadMenuItems, which must agree on the exact spelling of the tags.
constexpr std::string_view kFilenameOpen = "<Filename>";
constexpr std::string_view kFilenameClose = "</Filename>";

}  // namespace

std::filesystem::path DataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path ConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }
std::filesystem::path ApplicationsDir() { return DataHome() / "applications"; }

std::string MenuSlug(std::string_view name) {
  static constexpr struct {
    std::string_view utf8, ascii;
  } kSpelt[] = {{"\xc3\xa4", "ae"}, {"\xc3\xb6", "oe"}, {"\xc3\xbc", "ue"}, {"\xc3\x84", "ae"},
                {"\xc3\x96", "oe"}, {"\xc3\x9c", "ue"}, {"\xc3\x9f", "ss"}};
  std::string slug;
  bool gap = false;
  for (std::size_t i = 0; i < name.size();) {
    std::string letters;
    for (const auto& spelt : kSpelt) {
      if (name.substr(i).starts_with(spelt.utf8)) letters = spelt.ascii;
    }
    if (!letters.empty()) {
      // The sequences in the table are two bytes long; an entry of another length would need a
      // different step here.
      i += 2;
    } else {
      char c = name[i++];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        letters = std::string(1, c);
      } else {
        // A gap is only noted here and written as "-" once another letter follows, so the slug has
        // no dash at either end: " My -- App!" gives "my-app".
        gap = true;
        continue;
      }
    }
    if (gap && !slug.empty()) slug += '-';
    slug += letters;
    gap = false;
  }
  return slug.empty() ? "unnamed" : slug;
}

GroupFiles FilesOfGroup(std::string_view groupName) {
  GroupFiles files;
  // Names with equal slugs share their files: "My Tools" and "my-tools" both give
  // "progman-my-tools".
  files.id = "progman-" + MenuSlug(groupName);
  files.directoryFile = DataHome() / "desktop-directories" / (files.id + ".directory");
  files.menuFile = ConfigHome() / "menus/applications-merged" / (files.id + ".menu");
  return files;
}

std::string ItemFileName(const GroupFiles& group, std::string_view itemName) {
  return group.id + "-" + MenuSlug(itemName) + ".desktop";
}

std::string MenuFileText(std::string_view groupName, const GroupFiles& group,
                         const std::vector<std::string>& items) {
  // The outer menu carries the name of the main menu it is merged into, and the group is a submenu
  // of it. The id needs no escaping because it consists of "progman-" and a slug.
  std::string text =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
      XmlEscaped(groupName) + "</Name>\n    <Directory>" + group.id +
      ".directory</Directory>\n    <Include>\n";
  for (const std::string& item : items) {
    text += "      " + std::string(kFilenameOpen) + XmlEscaped(item) + std::string(kFilenameClose) +
            "\n";
  }
  text += "    </Include>\n  </Menu>\n</Menu>\n";
  return text;
}

std::optional<std::vector<std::string>> ReadMenuItems(const std::filesystem::path& menuFile) {
  const auto text = ReadWholeFile(menuFile);
  // An unreadable file differs from a menu without items, which gives an empty list; DeleteGroup
  // relies on the difference.
  if (!text) return std::nullopt;
  std::vector<std::string> items;
  for (std::size_t at = text->find(kFilenameOpen); at != std::string::npos;
       at = text->find(kFilenameOpen, at)) {
    at += kFilenameOpen.size();
    const std::size_t end = text->find(kFilenameClose, at);
    // An opening tag that is not closed ends the search, and the items found before it are still
    // returned.
    if (end == std::string::npos) break;
    // Item file names are slugs: nothing in them was escaped.
    items.push_back(text->substr(at, end - at));
  }
  return items;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::string directory = path.parent_path().native();
  PendingFile pending;
  const int fd = pending.Create(directory.c_str(), ".progman-", 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    ok = put > 0;
    if (ok) done += static_cast<std::size_t>(put);
  }
  // Flushed before it takes the name, and the directory after.
  ok = ok && pending.CommitReplacing(fd, path.c_str()) == 0;
  return close(fd) == 0 && ok;
}

std::string ExecQuoted(std::string_view path) {
  // Inside the quotes ", `, $ and \ take a backslash, which the file's own
  // escaping writes twice; % is doubled.
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') {
      // For example, a$b is written with two backslashes before the $: reading the file turns them
      // into one, and that one escapes the $ within the quotes.
      out += "\\\\";
      out += c;
    } else if (c == '%') {
      // A single % would start a field code such as %f.
      out += "%%";
    } else if (c == '\n') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string EntryValue(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A line break would end the entry early and turn the rest of the text into a line of its own.
    if (c == '\n' || c == '\r') {
      out += ' ';
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}
