#include "tests/resources/translatable_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/text_translation.h"
#include "install/engine/inf_file.h"
#include "install/program/inf_texts.h"
#include "platform/ui/menu_template.h"
#include "resources/install/install_strings.h"
#include "resources/menus/menus.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"
#include "tests/resources/every_dialog.h"

namespace fs = std::filesystem;

namespace {

// The highest number either string table could use.
constexpr int kLastStringId = 30000;

void Add(std::vector<TranslatableText>& out, std::string_view context, const char* german,
         const std::string& origin) {
  if (german == nullptr || german[0] == '\0') return;
  out.push_back({std::string(context), german, origin});
}

void AddTemplates(std::vector<TranslatableText>& out) {
  for (const NamedTemplate& named : EveryDialogTemplate()) {
    const DialogTemplate& dialog = *named.dialogTemplate;
    const std::string origin = std::string("template ") + dialog.textContext;
    Add(out, dialog.textContext, dialog.caption, origin);
    for (const GroupTemplate& group : dialog.groups) {
      Add(out, dialog.textContext, group.caption, origin);
      for (const ControlTemplate& control : group.controls) {
        Add(out, dialog.textContext, control.text, origin);
        Add(out, dialog.textContext, control.accessibleName, origin);
      }
    }
  }
}

void AddMenu(std::vector<TranslatableText>& out, const MenuTemplate& menu) {
  const std::string context = MenuTextContext(menu);
  for (const PopupTemplate& popup : menu.popups) {
    Add(out, context, popup.text, "menu " + std::string(menu.name));
    for (const MenuItemTemplate& item : popup.items)
      Add(out, context, item.text, "menu " + std::string(menu.name));
  }
}

std::string Unescaped(const std::string& literal) {
  std::string text;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] != '\\' || i + 1 == literal.size()) {
      text += literal[i];
      continue;
    }
    const char next = literal[++i];
    text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
  }
  return text;
}

// Translate("context", "text") and UiText("context", "text") with literals.
void AddSourceCalls(std::vector<TranslatableText>& out) {
  static const std::regex call(
      R"re(\b(?:Translate|UiText)\(\s*"([^"]*)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\))re");
  const fs::path root = KRYVOX_SOURCE_DIR;
  for (const char* folder : {"kvx32", "install", "platform", "resources"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream content;
      content << in.rdbuf();
      const std::string text = content.str();
      for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        out.push_back(
            {(*it)[1].str(), Unescaped((*it)[2].str()), fs::relative(entry.path(), root).string()});
      }
    }
  }
}

// The values of the distribution's KVX32G.INF that the installer shows.
void AddInfTexts(std::vector<TranslatableText>& out) {
  const auto inf = InfFile::Load(KRYVOX_DIST_DIR "/DISK1/KVX32G.INF");
  if (!inf) {
    ADD_FAILURE() << "the distribution's KVX32G.INF is not built";
    return;
  }
  for (const InfText& text : ShownInfTexts(*inf))
    out.push_back({std::string(text.context), text.german, "KVX32G.INF"});
}

}  // namespace

std::vector<TranslatableText> EveryTranslatableText() {
  // The tables' own German texts.
  SetTextTranslator(nullptr);
  std::vector<TranslatableText> out;
  for (int id = 0; id <= kLastStringId; ++id) {
    // The accelerator table's name is looked up, never shown.
    if (const auto text = LoadString(id); text && id != string_ids::kAcceleratorName)
      Add(out, kStringTableContext, std::string(*text).c_str(), "string " + std::to_string(id));
    if (const auto text = LoadInstallString(id); text && !IsInstallFileKey(id))
      Add(out, kInstallStringContext, std::string(*text).c_str(),
          "install string " + std::to_string(id));
  }
  AddTemplates(out);
  AddMenu(out, kMenuKvx32);
  AddSourceCalls(out);
  AddInfTexts(out);
  return out;
}
