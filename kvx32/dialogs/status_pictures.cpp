/*
 * Draws the status dialog's pictures with QPainter on request. StatusPicture prepares a
 * transparent pixmap and an antialiased painter, and its index chooses the one drawing function
 * that fills it.
 */
#include "kvx32/dialogs/status_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = kStatusPictureSize;

// A key turning in a lock: the frame's key stands at frame × 60 degrees.
void DrawFrame(QPainter& p, int frame) {
  p.setPen(QPen(QColor(64, 64, 64), 2));
  p.setBrush(QColor(255, 220, 96));
  p.drawEllipse(QRectF(3, 3, kSize - 6, kSize - 6));
  // The plate is drawn before the origin moves to the centre, so only the key turns: frame 2
  // stands at 120 degrees.
  p.translate(kSize / 2.0, kSize / 2.0);
  p.rotate(frame * 60.0);
  p.setBrush(QColor(64, 64, 160));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(-5, -5, 10, 10));
  p.drawRect(QRectF(3, -2, 10, 4));
  p.drawRect(QRectF(9, 2, 3, 4));
}

void DrawCheck(QPainter& p) {
  p.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  path.moveTo(6, 17);
  path.lineTo(13, 25);
  path.lineTo(26, 7);
  p.drawPath(path);
}

void DrawClosedLock(QPainter& p) {
  p.setPen(QPen(QColor(64, 64, 64), 3));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree: this is the upper half, ending at y 11, where the
  // two lines go on down.
  p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
  p.drawLine(QPointF(9, 11), QPointF(9, 15));
  p.drawLine(QPointF(23, 11), QPointF(23, 15));
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(QColor(0, 150, 0));
  p.drawRoundedRect(QRectF(5, 14, 22, 15), 2, 2);
}

void DrawCross(QPainter& p) {
  p.setPen(QPen(QColor(200, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 7), QPointF(25, 25));
  p.drawLine(QPointF(25, 7), QPointF(7, 25));
}

}  // namespace

QPixmap StatusPicture(int index) {
  QPixmap pixmap(kSize, kSize);
  // A new QPixmap's content is undefined until filled.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (index >= 0 && index < 6) {
    DrawFrame(p, index);
  } else if (index == 6) {
    DrawClosedLock(p);
  } else if (index == 7) {
    DrawCheck(p);
  } else {
    // An index outside 0 to 8 gives the cross too.
    DrawCross(p);
  }
  return pixmap;
}
