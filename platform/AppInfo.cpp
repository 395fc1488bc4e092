/*
 * Answers where the program is installed and how it is titled, with version and web addresses
 * taken from build-time macros.
 */
#include "AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the process's own link is resolved and its last path section
    // dropped: /opt/x/bin/app gives /opt/x/bin.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString programTitle() { return QStringLiteral("Orvale Baccarat"); }
int versionMajor() { return ORVALE_VERSION_MAJOR; }
int versionMinor() { return ORVALE_VERSION_MINOR; }
int versionRevision() { return ORVALE_VERSION_PATCH; }
QString homePage() { return QStringLiteral(ORVALE_HOME_PAGE); }
QString downloadPage() { return QStringLiteral(ORVALE_DOWNLOAD_PAGE); }

} // namespace platform
