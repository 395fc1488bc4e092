#pragma once
// A drawn shape of the table window: a rectangle or rounded rectangle with
// a border and a fill that shows only while the back style is opaque.
// Shapes take no pointer input; it falls through to the window beneath.

#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    void setRounded(bool rounded);
    void setFillColor(const QColor& color);
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return border_; }
    void setBorderWidth(int pixels);
    int borderWidth() const { return borderWidth_; }
    // Opaque: filled with the fill colour; transparent: only the border shows.
    void setBackOpaque(bool opaque);
    bool backOpaque() const { return opaque_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool rounded_ = false;
    bool opaque_ = true;
    QColor fill_ = Qt::black;
    QColor border_ = Qt::black;
    int borderWidth_ = 0;
};
