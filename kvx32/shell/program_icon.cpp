/*
 * Draws a padlock from vector shapes on a transparent pixmap and gathers four sizes of it into one
 * icon.
 */
#include "kvx32/shell/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap Padlock(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Coordinates are on a grid of 32 units: at size 16, s is 0.5 and the body's 22 units become 11
  // pixels.
  const qreal s = size / 32.0;
  // Shackle.
  QPen shackle(QColor(90, 90, 100), 3.5 * s);
  p.setPen(shackle);
  p.setBrush(Qt::NoBrush);
  // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse. It ends
  // at y = 3 + 16 / 2 = 11, where the two legs start.
  p.drawArc(QRectF(9 * s, 3 * s, 14 * s, 16 * s), 0, 180 * 16);
  p.drawLine(QPointF(9 * s, 11 * s), QPointF(9 * s, 15 * s));
  p.drawLine(QPointF(23 * s, 11 * s), QPointF(23 * s, 15 * s));
  // Body.
  p.setPen(QPen(QColor(0, 0, 120), 1 * s));
  p.setBrush(QColor(0, 0, 255));
  // Painted after the shackle, whose legs reach down to 15, so the body from 14 on covers their
  // ends.
  p.drawRoundedRect(QRectF(5 * s, 14 * s, 22 * s, 16 * s), 2 * s, 2 * s);
  // Keyhole.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16 * s, 20 * s), 2.5 * s, 2.5 * s);
  p.drawRect(QRectF(15 * s, 21 * s, 2 * s, 6 * s));
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(Padlock(size));
  return icon;
}
