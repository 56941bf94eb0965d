#include "kvx32/dialogs/screen_view.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "platform/ui/dialog_template.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/templates.h"

namespace {

constexpr int kFrame = 3;  // outline and strips
constexpr QSize kViewSize(420, 240);

QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
  auto* view =
      className == QLatin1String("ScreenView") ? qobject_cast<ScreenView*>(object) : nullptr;
  return view != nullptr ? new QAccessibleWidget(view, QAccessible::Graphic) : nullptr;
}

}  // namespace

ScreenView::ScreenView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ScreenView::sizeHint() const { return kViewSize; }

QRect ScreenView::Interior() const { return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame); }

QSize ScreenView::InteriorSize() const { return Interior().size(); }

void ScreenView::Show(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void ScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  painter.setPen(Qt::black);
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), 2), Qt::white);
  painter.fillRect(QRect(inner.left(), inner.top(), 2, inner.height()), Qt::white);
  painter.fillRect(QRect(inner.left(), inner.bottom() - 1, inner.width(), 2), Qt::gray);
  painter.fillRect(QRect(inner.right() - 1, inner.top(), 2, inner.height()), Qt::gray);
  const QRect interior = Interior();
  if (picture_.isNull()) {
    painter.fillRect(interior, Qt::black);
  } else {
    painter.drawPixmap(interior, picture_);
  }
}

bool RegisterScreenViewClass() {
  static const bool registered =
      RegisterControlClass(kScreenViewClassName, [](QWidget* parent, const ControlTemplate& c) {
        auto* view = new ScreenView(parent);
        view->setAccessibleName(QString::fromUtf8(c.text));
        return view;
      });
  static const bool reported = (QAccessible::installFactory(&PictureAccessible), true);
  return registered && reported;
}
