#pragma once
// Saves a picture of a window as <name>.png into the folder named by
// ORVALE_SCREENSHOTS, when that variable is set; does nothing otherwise.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline bool saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORVALE_SCREENSHOTS");
    if (folder.isEmpty() || !widget)
        return false;
    QDir().mkpath(folder);
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
