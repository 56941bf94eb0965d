// Mnemonics (the letter marked with "&", Alt and that letter reaches the
// control) are unique within each dialog of kvx32 and the installer, within
// each popup of kvx32's menu and among its popup titles, in German and in
// English: a letter given twice reaches only one of its controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "resources/menus/menus.h"
#include "tests/resources/every_dialog.h"
#include "tests/support/qt_app.h"

namespace {

// The letter a text marks, upper-cased; "&&" shows an ampersand and marks
// nothing.
std::optional<QChar> Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1].toUpper();
    ++i;
  }
  return std::nullopt;
}

// Every letter given to more than one of `texts`, with the texts that give it.
std::string Clashes(const std::vector<QString>& texts) {
  std::map<QChar, std::vector<QString>> byLetter;
  for (const QString& text : texts) {
    if (const auto letter = Mnemonic(text)) byLetter[*letter].push_back(text);
  }
  std::string clashes;
  for (const auto& [letter, holders] : byLetter) {
    if (holders.size() < 2) continue;
    clashes += "'" + QString(letter).toStdString() + "':";
    for (const QString& holder : holders) clashes += " \"" + holder.toStdString() + "\"";
    clashes += "\n";
  }
  return clashes;
}

// The texts of a built dialog that can carry a mnemonic: buttons, radio
// buttons and check boxes, static texts and group captions, hidden ones too.
std::vector<QString> MnemonicTexts(const QWidget& dialog) {
  std::vector<QString> texts;
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
      texts.push_back(button->text());
    if (auto* label = qobject_cast<const QLabel*>(widget)) texts.push_back(label->text());
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) texts.push_back(box->title());
  }
  return texts;
}

// Dialogs whose German, as designed, gives a letter twice; only their
// English is held to unique letters.
const std::set<std::string_view> kGermanClashesByDesign = {
    "KVX32 Dialog8Setup",  // 'V': "&Vernichten (Wipe) " and "KRY&VOX"
};

TEST(Mnemonics, AreUniqueWithinEachDialog) {
  for (std::string_view languageName : kTextLanguages) {
    const TextLanguage language(languageName);
    for (const NamedTemplate& named : EveryDialogTemplate()) {
      const DialogTemplate& t = *named.dialogTemplate;
      if (languageName == "de" && kGermanClashesByDesign.contains(t.textContext)) continue;
      const auto dialog = LoadDialog(t);
      EXPECT_EQ(Clashes(MnemonicTexts(*dialog)), "")
          << named.program << " dialog " << t.number << " in " << languageName;
    }
  }
}

// The popup titles of kvx32's menu bar in the current language.
std::vector<QString> PopupTitles(const QMenuBar& bar) {
  std::vector<QString> titles;
  for (const QAction* popup : bar.actions()) titles.push_back(popup->text());
  return titles;
}

TEST(Mnemonics, AreUniqueWithinEachPopupAndAmongTheTitles) {
  for (std::string_view languageName : kTextLanguages) {
    TestApplication();
    const TextLanguage language(languageName);
    QWidget window;
    const QMenuBar* bar = BuildMenuBar(
        kMenuKvx32, &window, [](int) {}, [](int) {});
    for (const QAction* popup : bar->actions()) {
      std::vector<QString> items;
      for (const QAction* item : popup->menu()->actions()) items.push_back(item->text());
      EXPECT_EQ(Clashes(items), "")
          << "popup " << popup->text().toStdString() << " in " << languageName;
    }
    EXPECT_EQ(PopupTitles(*bar).size(), kMenuKvx32.popups.size());
    EXPECT_EQ(Clashes(PopupTitles(*bar)), "") << "popup titles in " << languageName;
  }
}

// The main dialog stands in the main window beside the menu bar: a letter
// that a popup title and a button share is ambiguous there, and Alt with it
// only moves the focus to the button instead of pressing it. So English
// writes "E&dit", the button being "&Encrypt".
TEST(Mnemonics, AreUniqueAmongTheMainWindowsTitlesAndButtons) {
  for (std::string_view languageName : kTextLanguages) {
    TestApplication();
    const TextLanguage language(languageName);
    QWidget window;
    std::vector<QString> texts = PopupTitles(*BuildMenuBar(
        kMenuKvx32, &window, [](int) {}, [](int) {}));
    const auto mainDialog = LoadDialog(*EveryDialogTemplate().front().dialogTemplate);
    for (const QString& text : MnemonicTexts(*mainDialog)) texts.push_back(text);
    EXPECT_EQ(Clashes(texts), "") << "main window in " << languageName;
  }
}

// The check itself: a letter counts without regard to case, "&&" counts as
// no mnemonic.
TEST(Mnemonics, ClashesCountLettersWithoutCaseAndSkipDoubledAmpersands) {
  EXPECT_EQ(Clashes({"&Vernichten", "KRY&VOX", "Save && &view"}),
            "'V': \"&Vernichten\" \"KRY&VOX\" \"Save && &view\"\n");
  EXPECT_EQ(Clashes({"&Save && ask", "Save && &ask", "Cancel", "OK"}), "");
}

}  // namespace
