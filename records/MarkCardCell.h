#pragma once
// The drawn pieces of the marking card's grid: a cell's border (a rectangle,
// or an oval for a natural) and a horizontal grid line. Neither takes input.

#include <QColor>
#include <QWidget>

class MarkCardCell : public QWidget {
    Q_OBJECT
public:
    explicit MarkCardCell(QWidget* parent = nullptr);

    void setOval(bool oval);
    bool isOval() const { return oval_; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool oval_ = false;
    QColor border_ = Qt::black;
};

class MarkCardLine : public QWidget {
    Q_OBJECT
public:
    explicit MarkCardLine(QWidget* parent = nullptr);

    // The line's ends and height in twips, on the grid.
    void setSpan(int x1, int x2);
    void setY(int y);
    int x1() const { return x1_; }
    int x2() const { return x2_; }
    int y() const { return y_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int x1_ = 0, x2_ = 0, y_ = 0;
};
