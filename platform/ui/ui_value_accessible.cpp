#include "platform/ui/ui_value_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr const char* kValueFieldProperty = "kvxValueField";

class ValueAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return label_->accessibleName();
    if (t == QAccessible::Description || t == QAccessible::Value) return label_->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  // The text interface, read-only: no caret to move, nothing to select.
  QString text(int startOffset, int endOffset) const override {
    return label_->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(label_->text().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QLabel* label_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  (void)className;
  auto* label = qobject_cast<QLabel*>(object);
  return label != nullptr && IsValueField(label) ? new ValueAccessible(label) : nullptr;
}

}  // namespace

void MakeValueField(QLabel* label, const QString& caption) {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
  label->setProperty(kValueFieldProperty, true);
  label->setAccessibleName(caption);
}

bool IsValueField(const QLabel* label) { return label->property(kValueFieldProperty).toBool(); }
