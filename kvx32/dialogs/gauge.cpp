/*
 * Draws a progress bar controlled by numbered messages. Registration fixes the default colours,
 * which the constructor copies into the new gauge, so later changes to the defaults do not reach
 * existing ones. Message stores raw 16-bit values, ShowValue passes their clamped form to
 * QProgressBar, and paintEvent draws from the same clamped form, so the Qt value and the picture
 * agree.
 */
#include "kvx32/dialogs/gauge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <cstdio>

#include "platform/ui/ui_services.h"

namespace {

// Display defaults, fixed at registration for every gauge of the process.
std::uint32_t defaultBar = Rgb(0, 0, 255);
std::uint32_t defaultBack = Rgb(255, 255, 255);

// Red sits in the lowest byte: Rgb(0, 0, 255) is 0xFF0000 and unpacks to red 0, green 0, blue 255.
QColor ToColor(std::uint32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

bool RegisterGaugeClass(int bitsPerPixel, int planes) {
  const bool registered = RegisterControlClass(
      kGaugeClassName,
      [](QWidget* parent, const ControlTemplate&) { return new GAUGEWNDPROC(parent); });
  // A refused registration leaves the defaults as they were.
  if (!registered) return false;
  if (bitsPerPixel == 1 && planes == 1) {
    defaultBar = Rgb(255, 255, 255);
    defaultBack = Rgb(0, 0, 0);
  } else {
    defaultBar = Rgb(0, 0, 255);
    defaultBack = Rgb(255, 255, 255);
  }
  return true;
}

bool RegisterGaugeClass() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  return RegisterGaugeClass(screen->depth(), 1);
}

void UnregisterGaugeClass() { UnregisterControlClass(kGaugeClassName); }

GAUGEWNDPROC::GAUGEWNDPROC(QWidget* parent)
    : QProgressBar(parent), barColor_(defaultBar), backColor_(defaultBack) {
  // Qt does not erase the background first, so paintEvent has to cover the whole widget with
  // frame, filled part and rest.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setTextVisible(true);
  setMinimumHeight(QFontMetrics(QApplication::font()).height() + 6);
  ShowValue();
}

void GAUGEWNDPROC::ShowValue() {
  // The range goes first because QProgressBar ignores a value outside its range: going from 50 of
  // 100 to 150 of 200, the 150 would be lost. A range of 0 to 0 would show a busy indicator, which
  // ShownRange prevents by giving at least 1.
  setRange(0, static_cast<int>(ShownRange()));
  setValue(static_cast<int>(ShownPosition()));
}

QString GAUGEWNDPROC::PercentText() const {
  // The division rounds down: position 1 of range 3 gives 33. Clamping keeps the result within 0
  // to 100, so the text is four characters long.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%3d%%",
                static_cast<int>(ShownPosition() * 100 / ShownRange()));
  return QString::fromLatin1(buffer);
}

QSize GAUGEWNDPROC::sizeHint() const {
  const QFontMetrics metrics(font_.value_or(QApplication::font()));
  return {metrics.horizontalAdvance(QStringLiteral("100%")) * 6, metrics.height() + 6};
}

std::uint32_t GAUGEWNDPROC::Message(unsigned message, std::uint32_t value) {
  // Range, position, orientation and the two widths use the low 16 bits, so 65536 arrives as 0;
  // the colours use the full value.
  const auto word = static_cast<std::uint16_t>(value);
  switch (message) {
    case kGaugeSetRange:
      range_ = word;
      break;
    case kGaugeGetRange:
      return range_;
    case kGaugeSetPosition:
      position_ = word;
      break;
    case kGaugeGetPosition:
      return position_;
    case kGaugeSetOrientation:
      orientation_ = static_cast<std::int16_t>(word);
      break;
    case kGaugeGetOrientation:
      // Widened without a sign: a stored -1 is returned as 65535.
      return static_cast<std::uint16_t>(orientation_);
    case kGaugeSetBarColor:
      barColor_ = value;
      return 0;  // shown at the next paint
    case kGaugeGetBackColor:
      return backColor_;
    case kGaugeSetBackColor:
      backColor_ = value;
      return 0;
    case kGaugeGetBarColor:
      return barColor_;
    case kGaugeSet3DWidth:
      width3d_ = static_cast<std::int16_t>(word);
      break;
    case kGaugeGet3DWidth:
      return static_cast<std::uint16_t>(width3d_);
    case kGaugeSetBezelFace:
      bezelFace_ = static_cast<std::int16_t>(word);
      break;
    case kGaugeGetBezelFace:
      return static_cast<std::uint16_t>(bezelFace_);
    case kGaugeDeltaPosition:
      // The sum wraps at 16 bits, so a step of 65535 counts as -1: 50 becomes 49. The stored
      // position may pass the range; only the shown one is clamped.
      position_ = static_cast<std::uint16_t>(position_ + word);
      break;
    default:
      return 0;
  }
  // Reached by the setters that did not return above. repaint draws at once, so progress is
  // visible even while the caller keeps the event loop waiting.
  ShowValue();
  repaint();
  return 0;
}

void GAUGEWNDPROC::SetFont(std::optional<QFont> font, bool redraw) {
  font_ = std::move(font);
  if (redraw) repaint();
}

void GAUGEWNDPROC::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor bar = ToColor(barColor_);
  const QColor back = ToColor(backColor_);

  QRect r = rect();
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
  // -1.
  painter.drawRect(r.adjusted(0, 0, -1, -1));
  r.adjust(1, 1, -1, -1);
  const int w = r.width();
  const int h = r.height();

  const unsigned range = ShownRange();
  const unsigned p = ShownPosition();
  // With position 25, range 100 and an inner width of 200, dx is 50.
  const int dx = static_cast<int>(p * static_cast<unsigned>(w) / range);
  const int dy = static_cast<int>(p * static_cast<unsigned>(h) / range);

  QRect filled;
  QRect rest;
  switch (orientation_) {
    case 1:  // from the right
      // QRect::right() is the last pixel inside, hence the +1: with left 1, w 200 and dx 50, the
      // filled part covers 151 to 200 and the rest 1 to 150.
      filled = QRect(r.right() - dx + 1, r.top(), dx, h);
      rest = QRect(r.left(), r.top(), w - dx, h);
      break;
    case 2:  // from the bottom
      filled = QRect(r.left(), r.bottom() - dy + 1, w, dy);
      rest = QRect(r.left(), r.top(), w, h - dy);
      break;
    case 3:  // from the top
      filled = QRect(r.left(), r.top(), w, dy);
      rest = QRect(r.left(), r.top() + dy, w, h - dy);
      break;
    default:  // from the left
      filled = QRect(r.left(), r.top(), dx, h);
      rest = QRect(r.left() + dx, r.top(), w - dx, h);
      break;
  }

  painter.setFont(font_.value_or(QApplication::font()));
  const QString text = PercentText();
  const QFontMetrics metrics = painter.fontMetrics();
  const int x = 1 + (w - metrics.horizontalAdvance(text)) / 2;
  // drawText expects the baseline, so the ascent is added to the top of the centred text.
  const int y = 1 + (h - metrics.height()) / 2 + metrics.ascent();

  // The rest in the background colour with the text in the bar colour; then
  // the filled part with the colours swapped.
  painter.save();
  painter.setClipRect(rest);
  painter.fillRect(rest, back);
  painter.setPen(bar);
  painter.drawText(x, y, text);
  // Drops the clip and pen of the first pass; the font was set before save and stays. Both passes
  // use the same x and y, so the two halves of a cut digit meet.
  painter.restore();

  painter.setClipRect(filled);
  painter.fillRect(filled, bar);
  painter.setPen(back);
  painter.drawText(x, y, text);
}
