#include "install/program/inf_texts.h"

#include <algorithm>

#include "base/text_translation.h"
#include "install/engine/inf_file.h"
#include "install/program/dialog_setup.h"
#include "install/program/message_box.h"
#include "platform/progman/program_manager.h"
#include "resources/install/install_strings.h"
#include "resources/install/install_templates.h"

namespace {

using namespace install_strings;

void Add(std::vector<InfText>& texts, std::string_view context, const std::string& german) {
  if (german.empty()) return;
  const InfText text{context, german};
  const auto same = [&](const InfText& other) {
    return other.context == text.context && other.german == text.german;
  };
  if (std::none_of(texts.begin(), texts.end(), same)) texts.push_back(text);
}

// Field n of every line of a section.
void AddFields(std::vector<InfText>& texts, std::string_view context, const InfFile& inf,
               InfFile::Line first, int n) {
  for (auto line = first; line; line = inf.NextLine(*line))
    Add(texts, context, InfFile::GetField(inf.LineText(*line), n).value_or(""));
}

void AddSubstitutions(std::vector<InfText>& texts, const InfFile& inf) {
  for (const DialogTemplate* dialog :
       {&kDialog11Install, &kDialog16DiskPrompt, &kDialog19CopyError, &kDialog400Progress}) {
    std::vector<std::string> shown = {dialog->caption};
    for (const GroupTemplate& group : dialog->groups) {
      shown.emplace_back(group.caption);
      for (const ControlTemplate& control : group.controls) shown.emplace_back(control.text);
    }
    for (const std::string& text : shown) {
      if (const std::string value = SubstitutedText(text, inf); value != text)
        Add(texts, kInfTextContext, value);
    }
  }
}

}  // namespace

std::string ShownInfText(std::string_view value) {
  return std::string(Translate(kInfTextContext, value));
}

std::vector<InfText> ShownInfTexts(const InfFile& inf) {
  std::vector<InfText> texts;
  AddSubstitutions(texts, inf);
  AddFields(texts, kInfTextContext, inf, inf.FindSection(InstallText(kDisksSection)), 2);
  for (auto line = inf.FindSection(InstallText(kInstallSection)); line;
       line = inf.NextLine(*line)) {
    const std::string source = InfFile::GetField(inf.LineText(*line), 1).value_or("");
    // A single file named in the section itself shows no text.
    if (source.starts_with('#'))
      AddFields(texts, kInfTextContext, inf, inf.FindSection(source.substr(1)), 2);
  }
  Add(texts, kMenuNameContext, std::string(kProgramGroupName));
  const auto groups = inf.FindSection(InstallText(kGroupSection));
  AddFields(texts, kInfTextContext, inf, groups, 1);
  for (auto line = groups; line; line = inf.NextLine(*line)) {
    const std::string title = InfFile::GetField(inf.LineText(*line), 1).value_or("");
    AddFields(texts, kInfTextContext, inf, inf.FindSection(title), 1);
    AddFields(texts, kMenuNameContext, inf, inf.FindSection(title), 1);
  }
  return texts;
}
