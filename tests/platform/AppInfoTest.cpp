#include "AppInfo.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(AppInfo, TitleVersionAndFolder)
{
    EXPECT_EQ(platform::programTitle(), QStringLiteral("Orvale Baccarat"));
    EXPECT_EQ(platform::versionMajor(), 2);
    EXPECT_EQ(platform::versionMinor(), 4);
    EXPECT_EQ(platform::versionRevision(), 0);

    const QString folder = platform::programFolder();
    EXPECT_FALSE(folder.endsWith(QLatin1Char('/')));
    // On Linux this link leads to the running binary; dropping the last section turns /a/b/prog
    // into /a/b.
    EXPECT_EQ(folder, QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
}

TEST(AppInfo, WebAddressesAreHttp)
{
    for (const QString& page : {platform::homePage(), platform::downloadPage()})
        EXPECT_TRUE(page.startsWith(QLatin1String("https://")) || page.startsWith(QLatin1String("http://")))
            << page.toStdString();
}

} // namespace
