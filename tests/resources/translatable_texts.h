#pragma once
#include <string>
#include <vector>

// Every German text the desktop programs translate, with its context and
// where it comes from, gathered from the tables themselves (string tables,
// dialog templates, menus) and from the literal Translate and UiText calls
// in the sources, so that a new text cannot go unnoticed.
struct TranslatableText {
  std::string context;
  std::string german;
  std::string origin;  // "string 36", "template Dialog11Question", "kvx32/x.cpp"
};
std::vector<TranslatableText> EveryTranslatableText();
