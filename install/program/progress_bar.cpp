/*
 * Draws a progress bar with a percentage that changes colour where the filled part ends. Range and
 * position arrive as messages, are kept as 16-bit values and are mirrored into the Qt base class.
 * The painting works from the same two values, not from Qt's style.
 */
#include "install/program/progress_bar.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/ui/ui_services.h"
#include "resources/install/install_templates.h"

namespace {

// Kept outside the lambda below, which captures nothing and reads it whenever a bar is created.
bool monochromeDisplay = false;

}  // namespace

bool RegisterProgressBarClass(bool monochrome) {
  monochromeDisplay = monochrome;
  return RegisterControlClass(kProgressBarClass, [](QWidget* parent, const ControlTemplate&) {
    return new PROWNDPROC(parent, monochromeDisplay);
  });
}

void UnregisterProgressBarClass() { UnregisterControlClass(kProgressBarClass); }

PROWNDPROC::PROWNDPROC(QWidget* parent, bool monochrome)
    : QProgressBar(parent), monochrome_(monochrome) {
  setTextVisible(true);
  Message(kProSetRange, range_);
}

QSize PROWNDPROC::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(QStringLiteral("100%")) * 8, metrics.height() + 8};
}

void PROWNDPROC::Message(unsigned message, int argument) {
  // Arguments are cut to 16 bits, and the sum for an advance wraps the same way: 65535 advanced by
  // 2 gives 1.
  const auto word = static_cast<std::uint16_t>(argument);
  switch (message) {
    case kProSetRange:
      range_ = word;
      break;
    case kProSetPosition:
      position_ = word;
      break;
    case kProAdvance:
      position_ = static_cast<std::uint16_t>(position_ + word);
      break;
    default:
      return;
  }
  // An empty range counts as 1, here and in the drawing, to avoid a division by zero.
  const int range = range_ == 0 ? 1 : range_;
  setRange(0, range);
  setValue(std::min<int>(position_, range));
  // Paints at once, so the bar moves even while a copy keeps the event loop waiting.
  repaint();
}

QString PROWNDPROC::PercentText() const {
  const unsigned range = range_ == 0 ? 1u : range_;
  const unsigned position = std::min<unsigned>(position_, range);
  // Rounded down and padded to three places: 1 of 3 gives " 33%".
  return QString::asprintf("%3u%%", position * 100 / range);
}

void PROWNDPROC::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect inner = rect().adjusted(1, 1, -1, -1);

  const unsigned range = range_ == 0 ? 1u : range_;
  const unsigned position = std::min<unsigned>(position_, range);
  // The right edge as the window system counts it, one past the last pixel.
  const int right = inner.left() + inner.width();
  // For a widget 100 wide, right is 99, so 50 of 100 gives 49 + 1 = 50: pixels 1 to 49 are filled,
  // 50 to 98 are not. At 0 the left part is empty, at 100 the remaining one.
  const int split = static_cast<int>(position * static_cast<unsigned>(right) / range) + 1;
  const QString text = PercentText();

  const QColor bar = monochrome_ ? Qt::black : Qt::blue;
  const QColor done = Qt::white;
  const QColor rest = monochrome_ ? Qt::black : Qt::blue;
  const QRect left(QPoint(inner.left(), inner.top()),
                   QPoint(std::min(split, right) - 1, inner.bottom()));
  const QRect remaining(QPoint(split, inner.top()), inner.bottomRight());
  // The same text is drawn twice at the same place, each time clipped to one part, so a digit
  // across the edge shows both colours.
  for (const auto& [part, back, fore] :
       {std::tuple{left, bar, done}, std::tuple{remaining, QColor(Qt::white), rest}}) {
    if (part.isEmpty()) continue;
    painter.save();
    painter.setClipRect(part);
    painter.fillRect(part, back);
    painter.setPen(fore);
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.restore();
  }
}
