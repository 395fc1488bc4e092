#pragma once
// Saves a picture as <name>.png into the folder named by ORVALE_SCREENSHOTS,
// when that variable is set; does nothing otherwise.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline QString screenshotFolder() { return qEnvironmentVariable("ORVALE_SCREENSHOTS"); }

inline bool saveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty() || image.isNull())
        return false;
    QDir().mkpath(folder);
    return image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline bool saveScreenshot(QWidget* widget, const QString& name)
{
    if (screenshotFolder().isEmpty() || !widget)
        return false;
    return saveScreenshot(widget->grab().toImage(), name);
}
