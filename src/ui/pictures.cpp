#include "ui/pictures.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QtMath>

namespace ui {

namespace {

// A transparent pixmap of the given logical size, ready to paint on with antialiasing.
QPixmap canvas(int width, int height, qreal ratio) {
  QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// One stick figure, its head the digit, standing in the box (x, 0, width, 32).
void drawFigure(QPainter& painter, qreal x, qreal width, int digit) {
  const qreal centre = x + width / 2;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(QPen(Qt::darkBlue, 1));
  painter.drawText(QRectF(centre - 7, 0, 14, 14), Qt::AlignCenter, QString::number(digit));
  painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(centre, 14), QPointF(centre, 23));          // body
  painter.drawLine(QPointF(centre - 5, 18), QPointF(centre + 5, 18));  // arms
  painter.drawLine(QPointF(centre, 23), QPointF(centre - 4, 31));      // legs
  painter.drawLine(QPointF(centre, 23), QPointF(centre + 4, 31));
}

// The telephone in the square (0, 0, size, size) of the painter.
void drawTelephone(QPainter& painter, qreal size) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  // Body of the set.
  QPainterPath body;
  body.moveTo(10, 56);
  body.lineTo(16, 30);
  body.lineTo(48, 30);
  body.lineTo(54, 56);
  body.closeSubpath();
  painter.setPen(QPen(QColor(40, 20, 20), 2.5));
  painter.setBrush(QColor(200, 40, 40));
  painter.drawPath(body);
  // Dial.
  painter.setBrush(QColor(245, 235, 220));
  painter.drawEllipse(QPointF(32, 43), 9, 9);
  painter.setBrush(QColor(40, 20, 20));
  painter.drawEllipse(QPointF(32, 43), 2.5, 2.5);
  // Handset.
  QPainterPath handset;
  handset.moveTo(6, 22);
  handset.cubicTo(6, 8, 58, 8, 58, 22);
  handset.lineTo(48, 26);
  handset.cubicTo(46, 18, 18, 18, 16, 26);
  handset.closeSubpath();
  painter.setBrush(QColor(200, 40, 40));
  painter.drawPath(handset);
}

// The program icon. It paints the telephone at the size asked for, only when a size is asked for,
// and keeps each size in the pixmap cache, so that all windows share one picture per size and
// nothing is painted before a window needs it. Every mode gets the same picture: the icon is only
// ever shown as a window icon.
class TelephoneIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int side = qMin(rect.width(), rect.height());
    painter->save();
    painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    drawTelephone(*painter, side);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    if (side <= 0) return {};
    const QString key = QStringLiteral("zumbo-telephone-%1").arg(side);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
      picture = telephonePicture(side);
      QPixmapCache::insert(key, picture);
    }
    return picture;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMax(0, qMin(size.width(), size.height()));
    return {side, side};
  }

  // The sizes offered to the window system for its window icons; it scales them for the rest.
  // The installed launcher icon covers the large sizes of docks and switchers.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
  }

  QIconEngine* clone() const override { return new TelephoneIconEngine; }
};

}  // namespace

QPixmap personPicture(int person, qreal devicePixelRatio) {
  if (person < 1 || person > 6) return {};
  QPixmap pixmap = canvas(32, 32, devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (person <= 3) {
    drawFigure(painter, 0, 32, person);
  } else {
    drawFigure(painter, 0, 16, person - 3);
    drawFigure(painter, 16, 16, person - 3);
  }
  return pixmap;
}

QPixmap telephonePicture(int size, qreal devicePixelRatio) {
  QPixmap pixmap = canvas(size, size, devicePixelRatio);
  QPainter painter(&pixmap);
  drawTelephone(painter, size);
  return pixmap;
}

QIcon programIcon() {
  return QIcon(new TelephoneIconEngine);
}

QPixmap logoFrame(int frame, int size, qreal devicePixelRatio) {
  QPixmap pixmap = canvas(size, size, devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  // A globe of three rings that turns a third of the way at each frame.
  painter.setPen(QPen(QColor(20, 60, 140), 2.5));
  painter.setBrush(QColor(170, 205, 240));
  painter.drawEllipse(QPointF(32, 32), 26, 26);
  painter.setBrush(Qt::NoBrush);
  const qreal turn = 40.0 * (frame % 3);
  for (int ring = 0; ring < 3; ++ring) {
    painter.save();
    painter.translate(32, 32);
    painter.rotate(turn + ring * 60.0);
    painter.drawEllipse(QPointF(0, 0), 26, 9);
    painter.restore();
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 40, 40));
  const qreal angle = qDegreesToRadians(120.0 * (frame % 3));
  painter.drawEllipse(QPointF(32 + 18 * qCos(angle), 32 + 18 * qSin(angle)), 5, 5);
  return pixmap;
}

QPixmap bookPicture(int size, qreal devicePixelRatio) {
  QPixmap pixmap = canvas(size, size, devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  painter.setPen(QPen(QColor(60, 30, 10), 2));
  painter.setBrush(QColor(245, 240, 225));
  painter.drawRect(QRectF(14, 8, 40, 50));  // pages
  painter.setBrush(QColor(30, 110, 60));
  painter.drawRect(QRectF(10, 6, 40, 50));  // cover
  painter.setPen(QPen(QColor(240, 220, 120), 2));
  painter.drawLine(QPointF(18, 18), QPointF(42, 18));
  painter.drawLine(QPointF(18, 24), QPointF(36, 24));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(18);
  painter.setFont(font);
  painter.drawText(QRectF(10, 28, 40, 24), Qt::AlignCenter, QStringLiteral("i"));
  return pixmap;
}

QPixmap launchFrame(int frame, int size, qreal devicePixelRatio) {
  QPixmap pixmap = canvas(size, size, devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);
  // A sheet of paper with a pencil that writes along its lines.
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(3, 2, 22, 28));
  const int step = frame % launchFrameCount;
  painter.setPen(QPen(QColor(30, 60, 160), 1.5));
  for (int line = 0; line < step; ++line)
    painter.drawLine(QPointF(6, 8 + line * 6), QPointF(21, 8 + line * 6));
  const QPointF tip(6 + 15.0 * (step % 2), 8 + step * 6);
  painter.setPen(QPen(QColor(120, 70, 20), 1));
  painter.setBrush(QColor(240, 190, 40));
  QPolygonF pencil;
  pencil << tip << tip + QPointF(3, -4) << tip + QPointF(9, -10) << tip + QPointF(6, -13)
         << tip + QPointF(0, -7) << tip + QPointF(-1, -1);
  painter.drawPolygon(pencil);
  return pixmap;
}

}  // namespace ui
