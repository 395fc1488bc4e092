// The About box: its texts and version line.

#include "AppInfo.h"
#include "KasSitas.h"
#include "Plauk.h"
#include "TestApp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds the About box on a test application and checks its texts against the program's version
// numbers and the start screen's bottom line, then the version formatting by itself, and last the
// two ways of closing it. Each test makes its own box, so none depends on another's state.
TEST(AboutBox, ShowsTheFullVersionAndTheDescription)
{
    TestApp t;
    KasSitas about(t.app);
    EXPECT_TRUE(about.windowTitle().startsWith("About Orvale Baccarat"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version  %1 . %2 . %3")
                                            .arg(platform::versionMajor())
                                            .arg(platform::versionMinor())
                                            .arg(platform::versionRevision()));
    EXPECT_EQ(about.lblDescription->text(),
              "Improve your Betting Strategy and Money Management by using the marking card to practise the "
              "trend spotting skills that are necessary for successful baccarat. At the same time have some "
              "fun revealing the face of the cards as done in the casinos. Please spend some time reading the "
              "HELP screens for the many other features of Orvale Baccarat.");
    EXPECT_TRUE(about.lblDescription->wordWrap());
    EXPECT_EQ(about.Label3->text(), Plauk::bottomLine());
    // A top edge at or past the window's height keeps the label in the form but out of sight.
    EXPECT_GE(about.Label3->y(), about.height()) << "the bottom line lies below the client area";
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST(AboutBox, VersionLineKeepsEveryNumberWithItsBlanks)
{
    // Zeros are printed and two-digit numbers stay whole: 10, 0, 12 gives 10 . 0 . 12, with two
    // blanks after the word.
    EXPECT_EQ(KasSitas::versionText(2, 4, 0), "Version  2 . 4 . 0");
    EXPECT_EQ(KasSitas::versionText(10, 0, 12), "Version  10 . 0 . 12");
}

TEST(AboutBox, OkAndTheCloseBoxCloseIt)
{
    TestApp t;
    // A fresh box for each way out, since the first pass leaves its box closed.
    for (bool byOk : {true, false}) {
        KasSitas about(t.app);
        about.show();
        if (byOk)
            QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        else
            about.close();
        EXPECT_FALSE(about.isVisible());
    }
}

} // namespace
