#pragma once
// The shoe selector and the general options window. Start-up hides the
// button and the menu item that would open them, so neither is ever offered;
// they stand here so that the procedures that open them have something to open.

#include <QDialog>
#include <QWidget>

class frmSelectaShoe : public QWidget {
    Q_OBJECT
public:
    explicit frmSelectaShoe(QWidget* parent = nullptr);
};

class frmKaNori : public QDialog {
    Q_OBJECT
public:
    explicit frmKaNori(QWidget* parent = nullptr);
};
