#include "install/program/dialog_setup.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include "install/engine/inf_file.h"
#include "install/program/inf_texts.h"
#include "platform/ui/charset.h"

namespace {

// The text as a template holds it, UTF-8; the INF's value translated.
QString Substituted(const QString& text, const InfFile& inf) {
  const std::string bytes = text.toStdString();
  const std::string value = SubstitutedText(bytes, inf);
  return value == bytes ? text : QString::fromStdString(ShownInfText(value));
}

}  // namespace

std::string SubstitutedText(const std::string& text, const InfFile& inf) {
  // A dot alone does not make a key: a text with one but without a value in the INF, or with an
  // empty value, stays as it is.
  if (text.find('.') == std::string::npos) return text;
  const auto value = inf.GetByName(text);
  return value && !value->empty() ? *value : text;
}

void CentreDialog(QWidget& dialog) {
  // The layout must take in changed texts first, or adjustSize would work from old size hints.
  if (dialog.layout() != nullptr) dialog.layout()->activate();
  dialog.adjustSize();
  const QScreen* screen =
      dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize size = dialog.frameGeometry().size().expandedTo(dialog.size());
  // On a screen 768 high, a dialog of 168 leaves 600 free and gets 200 of it above.
  dialog.move(area.left() + (area.width() - size.width()) / 2,
              area.top() + (area.height() - size.height()) / 3);
}

void SetUpInstallDialog(QWidget& dialog, const InfFile& inf) {
  CentreDialog(dialog);
  dialog.setWindowTitle(Substituted(dialog.windowTitle(), inf));
  for (QWidget* child : dialog.findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
      label->setText(Substituted(label->text(), inf));
    } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      button->setText(Substituted(button->text(), inf));
    } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
      edit->setText(Substituted(edit->text(), inf));
    } else if (auto* box = qobject_cast<QGroupBox*>(child)) {
      box->setTitle(Substituted(box->title(), inf));
    }
  }
  // The title may have changed the width the dialog needs.
  CentreDialog(dialog);
}
