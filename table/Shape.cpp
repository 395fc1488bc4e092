/*
 * Keeps the look of a shape in a few fields and draws it from them. Each setter stores its value
 * and calls update(), which only queues a repaint, so several setters in a row need not paint
 * several times; paintEvent then reads all the fields afresh.
 */
#include "Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setRounded(bool rounded)
{
    rounded_ = rounded;
    update();
}

void Shape::setFillColor(const QColor& color)
{
    fill_ = color;
    update();
}

void Shape::setBorderColor(const QColor& color)
{
    border_ = color;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    borderWidth_ = pixels;
    update();
}

void Shape::setBackOpaque(bool opaque)
{
    opaque_ = opaque;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, rounded_);
    // Qt centres the pen on the outline, so half the width is taken off each side: a border of 4
    // moves the outline in by 2 and covers pixels 0 to 4.
    const qreal inset = borderWidth_ / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // A Qt pen of width 0 still draws a thin line, so no border needs NoPen.
    if (borderWidth_ > 0)
        painter.setPen(QPen(border_, borderWidth_));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(opaque_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (rounded_) {
        // An area of 80 by 160 gets a radius of 10.
        const qreal radius = std::min(area.width(), area.height()) / 8.0;
        painter.drawRoundedRect(area, radius, radius);
    } else {
        painter.drawRect(area);
    }
}
