/*
 * Paints a marking card's cell outlines and one-pixel grid lines as widgets that let the mouse
 * through; the setters store values and then either schedule a repaint or recompute the geometry.
 */
#include "MarkCardCell.h"

#include "Twips.h"

#include <QPainter>

MarkCardCell::MarkCardCell(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkCardCell::setOval(bool oval)
{
    if (oval_ == oval)
        return;
    oval_ = oval;
    update();
}

void MarkCardCell::setBorderColor(const QColor& color)
{
    if (border_ == color)
        return;
    border_ = color;
    update();
}

void MarkCardCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, oval_);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the stroke inside the
    // widget: a width of 20 gives edges at 0.5 and 19.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (oval_)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

MarkCardLine::MarkCardLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkCardLine::setSpan(int x1, int x2)
{
    x1_ = x1;
    x2_ = x2;
    place();
}

void MarkCardLine::setY(int y)
{
    y_ = y;
    place();
}

void MarkCardLine::place()
{
    // The ends may come in either order, and a zero span still gets one pixel of width.
    const int left = platform::twips(std::min(x1_, x2_));
    const int right = platform::twips(std::max(x1_, x2_));
    setGeometry(left, platform::twips(y_), std::max(1, right - left), 1);
}

void MarkCardLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}
