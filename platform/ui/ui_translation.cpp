#include "platform/ui/ui_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/charset.h"

namespace {

struct LoadedLanguage {
  std::string language;
  std::unique_ptr<QTranslator> translator;
};

std::mutex lock;
std::vector<LoadedLanguage> loaded;
std::string userLanguage = "de";
// Qt's own texts (an edit field's context menu) in the same language, where
// the system has them.
std::unique_ptr<QTranslator> qtTexts;
// Translations once made, by language, context and German text: the views
// handed out point into these strings, which are never dropped.
std::map<std::string, std::string, std::less<>> made;

QTranslator* TranslatorOf(std::string_view language) {
  for (const LoadedLanguage& entry : loaded) {
    if (entry.language == language) return entry.translator.get();
  }
  return nullptr;
}

std::string_view TranslateByQt(std::string_view language, std::string_view context,
                               std::string_view german) {
  const std::lock_guard<std::mutex> guard(lock);
  if (language.empty()) language = userLanguage;
  QTranslator* translator = TranslatorOf(language);
  if (translator == nullptr) return german;
  std::string key;
  key.append(language).append(1, '\0').append(context).append(1, '\0').append(german);
  if (auto it = made.find(key); it != made.end()) return it->second;
  // QTranslator wants terminated texts.
  const std::string contextText(context), germanText(german);
  const QString translated = translator->translate(contextText.c_str(), germanText.c_str());
  if (translated.isEmpty()) return german;
  return made.emplace(std::move(key), translated.toStdString()).first->second;
}

const char* Environment(const char* name) { return std::getenv(name); }

void InstallQtTexts(const std::string& language) {
  if (QCoreApplication::instance() == nullptr) return;
  if (qtTexts) QCoreApplication::removeTranslator(qtTexts.get());
  qtTexts = std::make_unique<QTranslator>();
  if (qtTexts->load(QString::fromStdString("qtbase_" + language),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts.get());
  } else {
    qtTexts.reset();
  }
}

}  // namespace

std::string_view InstallUserLanguage(std::span<const TranslationFile> translations) {
  return InstallTextLanguage(translations, ChooseTextLanguage(translations, Environment));
}

std::string_view InstallTextLanguage(std::span<const TranslationFile> translations,
                                     std::string_view chosen) {
  const std::lock_guard<std::mutex> guard(lock);
  loaded.clear();
  for (const TranslationFile& file : translations) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file.data.data(), static_cast<int>(file.data.size()))) continue;
    loaded.push_back({std::string(file.language), std::move(translator)});
  }
  userLanguage = TranslatorOf(chosen) != nullptr ? std::string(chosen) : "de";
  SetTextTranslator(&TranslateByQt);
  InstallQtTexts(userLanguage);
  return userLanguage;
}

QString UiText(std::string_view context, std::string_view german) {
  const std::string_view text = Translate(context, german);
  return ToDisplay(text);
}

const char* TranslatedTemplateText(std::string_view context, const char* german) {
  if (german == nullptr || german[0] == '\0') return german;
  // Translate hands back either `german` itself or one of its own strings,
  // both terminated.
  return Translate(context, german).data();
}
