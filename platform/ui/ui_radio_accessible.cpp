#include "platform/ui/ui_radio_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QRadioButton>
#include <cstring>

#include "platform/ui/ui_field_labels.h"

namespace {

// The pointer is kept, not a copy of the text, so the string must outlive the factory. Null also
// means that nothing is installed yet.
const char* radioClass = nullptr;

class RadioAccessible : public QAccessibleWidget {
 public:
  explicit RadioAccessible(QRadioButton* radio)
      : QAccessibleWidget(radio, QAccessible::RadioButton), radio_(radio) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }

  QString text(QAccessible::Text t) const override {
    // An accessible name set on the button goes before its own text.
    if (t == QAccessible::Name && radio_->accessibleName().isEmpty())
      return WithoutMnemonic(radio_->text());
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = radio_->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // Queued, as Qt queues a push button's: the action returns first.
      QPointer<QRadioButton> radio(radio_);
      QMetaObject::invokeMethod(
          radio_,
          [radio] {
            if (radio != nullptr && radio->isEnabled()) radio->click();
          },
          Qt::QueuedConnection);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* radio_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Null leaves the object to Qt's other factories.
  if (radioClass == nullptr || className != QLatin1String(radioClass)) return nullptr;
  auto* radio = qobject_cast<QRadioButton*>(object);
  return radio != nullptr ? new RadioAccessible(radio) : nullptr;
}

}  // namespace

void UseRadioAccessible(const char* className) {
  // Later calls change nothing, even with another class name.
  if (radioClass != nullptr) return;
  radioClass = className;
  QAccessible::installFactory(&Factory);
}
