// What the accessibility bridge reads of every dialog template of kvx32 and
// the installer: each control a person can act on or read has a name, no
// two of one dialog share one, value fields are named by their caption and
// read with the value they show, and password fields give no text away.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_value_accessible.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/output_directory_ids.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/templates.h"
#include "tests/resources/every_dialog.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

std::string Name(QWidget* widget) {
  return Accessible(widget)->text(QAccessible::Name).toStdString();
}

// Static text: a caption, which names the control beside it and may share
// its name, or a line the program writes (a summary, a path) that no
// caption names and that reads as what it shows.
bool IsCaption(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  return label != nullptr && label->pixmap().isNull() && !IsValueField(label);
}

// What the bridge reads as the value field's text.
std::string ValueText(QWidget* widget) {
  QAccessibleTextInterface* text = Accessible(widget)->textInterface();
  return text != nullptr ? text->text(0, text->characterCount()).toStdString() : "<no text>";
}

TEST(AccessibleNames, EveryControlOfADialogHasANameOfItsOwn) {
  for (std::string_view languageName : kTextLanguages) {
    const TextLanguage language(languageName);
    for (const NamedTemplate& t : EveryDialogTemplate()) {
      SCOPED_TRACE(std::string(t.program) + " dialog " + t.dialogTemplate->caption + " in " +
                   std::string(languageName));
      auto dialog = LoadDialog(*t.dialogTemplate);
      std::map<std::string, int> named;
      for (QWidget* control : VisibleControls(*dialog)) {
        if (IsCaption(control)) continue;
        const std::string name = Name(control);
        EXPECT_FALSE(name.empty())
            << t.dialogTemplate->caption << ": " << control->metaObject()->className() << " at "
            << control->mapTo(dialog.get(), QPoint(0, 0)).y() << " without a name";
        if (!name.empty()) ++named[name];
      }
      for (const auto& [name, count] : named)
        EXPECT_EQ(count, 1) << t.dialogTemplate->caption << ": \"" << name << "\"";
    }
  }
}

TEST(AccessibleNames, ValueFieldsAreNamedByTheirCaptionAndReadWithTheirValue) {
  struct Case {
    const DialogTemplate* dialogTemplate;
    int id;
    const char* name;
    std::string_view language = "de";
  };
  const Case cases[] = {
      {&kDialog1Main, main_ids::kSizeField, "Größe:"},
      {&kDialog1Main, main_ids::kDateField, "Datum:"},
      {&kDialog7Status, status_ids::kPercentTotal, "Prozent: Gesamt"},
      {&kDialog7Status, status_ids::kPercentFile, "Prozent: Datei"},
      {&kDialog7Status, status_ids::kRateFile, "Durchsatz: Datei"},
      {&kDialog7Status, status_ids::kFilesLeft, "Zu bearbeitende Dateien:"},
      {&kDialog7Status, status_ids::kPhase, "Status:"},
      {&kDialog10FileInformation, file_info_ids::kSize, "Größe :"},
      {&kDialog12OutputDirectory, output_directory_ids::kFreeKByte, "Platz in KByte:"},
      // Named by the translated caption and column head.
      {&kDialog1Main, main_ids::kSizeField, "Size:", "en"},
      {&kDialog7Status, status_ids::kPercentFile, "Percent: File", "en"},
      {&kDialog7Status, status_ids::kRateTotal, "Throughput: Total", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLanguage language(c.language);
    auto dialog = LoadDialog(*c.dialogTemplate);
    dialog->SetItemText(c.id, "6000");
    EXPECT_EQ(Name(dialog->Item(c.id)), c.name);
    EXPECT_EQ(ValueText(dialog->Item(c.id)), "6000");
    dialog->SetItemText(c.id, "01/02/2027");
    EXPECT_EQ(ValueText(dialog->Item(c.id)), "01/02/2027");
    EXPECT_EQ(Accessible(dialog->Item(c.id))->text(QAccessible::Description), "01/02/2027");
  }
  // Every value field of every dialog reads back what it shows.
  for (const NamedTemplate& t : EveryDialogTemplate()) {
    auto dialog = LoadDialog(*t.dialogTemplate);
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!IsValueField(label)) continue;
      SCOPED_TRACE(std::string(t.dialogTemplate->caption) + ": " + Name(label));
      label->setText("4711");
      EXPECT_EQ(ValueText(label), "4711");
      EXPECT_NE(Name(label), "4711");
    }
  }
}

TEST(AccessibleNames, PasswordFieldsGiveNoTextAwayAndGaugesReadTheirPosition) {
  for (const NamedTemplate& t : EveryDialogTemplate()) {
    auto dialog = LoadDialog(*t.dialogTemplate);
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->echoMode() != QLineEdit::Password) continue;
      SCOPED_TRACE(std::string(t.dialogTemplate->caption) + ": " + Name(edit));
      edit->setText("Sesam-42");
      QAccessibleInterface* field = Accessible(edit);
      EXPECT_TRUE(field->state().passwordEdit);
      EXPECT_EQ(field->text(QAccessible::Value).toStdString().find("Sesam"), std::string::npos);
      if (QAccessibleTextInterface* text = field->textInterface()) {
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString().find("Sesam"),
                  std::string::npos);
      }
    }
  }
  auto status = LoadDialog(kDialog7Status);
  auto* gauge = qobject_cast<QProgressBar*>(status->Item(status_ids::kGaugeTotal));
  ASSERT_NE(gauge, nullptr);
  gauge->setValue(42);
  ASSERT_NE(Accessible(gauge)->valueInterface(), nullptr);
  EXPECT_EQ(Accessible(gauge)->valueInterface()->currentValue().toInt(), 42);
}

}  // namespace
