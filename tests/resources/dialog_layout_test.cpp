// Every dialog template of kvx32 and the installer, laid out offscreen in
// German and in English, at the default font and at 1.25 times its size:
// each control's text fits its rectangle, no two controls overlap, each lies
// inside its dialog, and each dialog is named by a caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/status_ids.h"
#include "resources/install/message_box_ids.h"
#include "tests/resources/every_dialog.h"

namespace {

std::string Describe(const QWidget* widget) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  return std::string(widget->metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

QRect InDialog(const QWidget* widget, const QWidget& dialog) {
  return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
}

// Why the control's text does not fit, or "" when it does.
std::string TextProblem(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    const QSize needed = button->minimumSizeHint();
    if (button->width() < needed.width() || button->height() < needed.height())
      return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height());
    return {};
  }
  if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
    if (box->fontMetrics().horizontalAdvance(box->title()) > box->width()) return "title cut";
    return {};
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    // A field scrolls its text sideways; a line of it must fit its height.
    if (edit->height() < edit->fontMetrics().height() + 2)
      return "too low for its text: " + std::to_string(edit->height());
    return {};
  }
  auto* label = qobject_cast<const QLabel*>(widget);
  if (label == nullptr) return {};
  const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
  if (!label->pixmap().isNull()) {
    const QSize picture = label->pixmap().deviceIndependentSize().toSize();
    if (picture.width() > area.width() || picture.height() > area.height()) return "picture cut";
    return {};
  }
  // A label that shortens its text itself takes whatever room it gets.
  if (label->sizeHint().width() < label->fontMetrics().horizontalAdvance(label->text())) return {};
  if (label->text().isEmpty()) return {};
  const QFontMetrics metrics = label->fontMetrics();
  if (label->wordWrap()) {
    if (label->heightForWidth(label->width()) > label->height()) return "wrapped text cut";
    return {};
  }
  QString shown = label->text();
  shown.remove('&');
  const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, shown);
  if (needed.width() > area.width() || metrics.height() > area.height())
    return "text needs " + std::to_string(needed.width()) + " of " + std::to_string(area.width());
  return {};
}

// Controls that stand in one place on purpose: the status dialog's OK and
// Abbrechen, one hidden while the other shows.
bool SharePlaceOnPurpose(int dialog, int a, int b) {
  return dialog == status_ids::kDialog && ((a == status_ids::kClose && b == status_ids::kCancel) ||
                                           (a == status_ids::kCancel && b == status_ids::kClose));
}

int IdOf(const UiDialog& dialog, const QWidget* widget, const DialogTemplate& dialogTemplate) {
  for (const GroupTemplate& group : dialogTemplate.groups)
    for (const ControlTemplate& control : group.controls)
      if (control.id >= 0 && dialog.Item(control.id) == widget) return control.id;
  return -1;
}

// Value fields as wide as their digits show a value of that many digits.
void FillValueFields(UiDialog& dialog, const DialogTemplate& dialogTemplate) {
  for (const GroupTemplate& group : dialogTemplate.groups)
    for (const ControlTemplate& control : group.controls)
      if (control.kind == ControlKind::kLabel && control.id >= 0 && control.widthDigits > 0 &&
          *control.text == '\0')
        dialog.SetItemText(control.id,
                           std::string(static_cast<std::size_t>(control.widthDigits), '8'));
}

void CheckLayout(const NamedTemplate& named) {
  const DialogTemplate& t = *named.dialogTemplate;
  SCOPED_TRACE(std::string(named.program) + " dialog " + std::to_string(t.number) + " " +
               t.textContext);
  const auto dialog = LoadDialog(t);
  FillValueFields(*dialog, t);
  QApplication::processEvents();
  const std::vector<QWidget*> controls = VisibleControls(*dialog);
  ASSERT_FALSE(controls.empty());
  const QRect inside = dialog->rect();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect place = InDialog(controls[i], *dialog);
    EXPECT_TRUE(inside.contains(place))
        << Describe(controls[i]) << " at " << place.x() << "," << place.y() << " " << place.width()
        << "x" << place.height() << " runs past the dialog of " << inside.width() << "x"
        << inside.height();
    EXPECT_EQ(TextProblem(controls[i]), "") << Describe(controls[i]);
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (SharePlaceOnPurpose(t.number, IdOf(*dialog, controls[i], t),
                              IdOf(*dialog, controls[j], t)))
        continue;
      const QRect other = InDialog(controls[j], *dialog);
      EXPECT_FALSE(place.intersects(other))
          << Describe(controls[i]) << " at " << place.x() << "," << place.y() << " "
          << place.width() << "x" << place.height() << " overlaps " << Describe(controls[j])
          << " at " << other.x() << "," << other.y() << " " << other.width() << "x"
          << other.height();
    }
  }
}

struct Appearance {
  std::string_view language;
  double fontScale;
};

void PrintTo(const Appearance& appearance, std::ostream* out) {
  *out << appearance.language << " at " << appearance.fontScale << " times the font";
}

class DialogLayoutTest : public ::testing::TestWithParam<Appearance> {
 protected:
  void SetUp() override {
    LoadDialog(*EveryDialogTemplate().front().dialogTemplate);  // the application
    original_ = QApplication::font();
    QFont scaled = original_;
    scaled.setPointSizeF(original_.pointSizeF() * GetParam().fontScale);
    QApplication::setFont(scaled);
  }
  void TearDown() override { QApplication::setFont(original_); }
  QFont original_;
};

TEST_P(DialogLayoutTest, TextsFitAndNoControlsOverlap) {
  const TextLanguage language(GetParam().language);
  for (const NamedTemplate& named : EveryDialogTemplate()) CheckLayout(named);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, DialogLayoutTest,
                         ::testing::Values(Appearance{"de", 1.0}, Appearance{"de", 1.25},
                                           Appearance{"en", 1.0}, Appearance{"en", 1.25}),
                         [](const auto& info) {
                           return std::string(info.param.language == "de" ? "German" : "English") +
                                  (info.param.fontScale == 1.0 ? "Default" : "Larger");
                         });

// The main dialog stands inside the main window, which has the caption;
// the installer's message boxes get theirs from each caller.
bool CaptionedByItsWindow(const DialogTemplate& t) {
  return &t == EveryDialogTemplate().front().dialogTemplate ||
         t.number == message_box_ids::kWarningDialog ||
         t.number == message_box_ids::kQuestionDialog ||
         t.number == message_box_ids::kInformationDialog;
}

TEST(DialogNames, EveryDialogHasACaptionThatNamesIt) {
  for (std::string_view languageName : kTextLanguages) {
    const TextLanguage language(languageName);
    for (const NamedTemplate& named : EveryDialogTemplate()) {
      const DialogTemplate& t = *named.dialogTemplate;
      if (CaptionedByItsWindow(t)) continue;
      SCOPED_TRACE(std::string(named.program) + " dialog " + std::to_string(t.number) + " in " +
                   std::string(languageName));
      const auto dialog = LoadDialog(t);
      EXPECT_FALSE(dialog->windowTitle().trimmed().isEmpty());
      EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.get())->text(QAccessible::Name),
                dialog->windowTitle());
    }
  }
}

}  // namespace
