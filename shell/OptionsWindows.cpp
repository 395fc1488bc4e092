/*
 * Gives two windows, a tool window and a dialog, their titles and size, nothing more.
 */
#include "OptionsWindows.h"

frmSelectaShoe::frmSelectaShoe(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Select a Shoe"));
    resize(240, 120);
}

frmKaNori::frmKaNori(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("General Options"));
    resize(240, 120);
}
