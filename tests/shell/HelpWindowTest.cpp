// The help viewer across the windows: one per program, opened from the start
// screen or the main window, never owned by either.

#include "AppInfo.h"
#include "HelpService.h"
#include "HelpViewer.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

class HelpWindow : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The start screen looks for the help file in the test's folder, the
        // main window beside the program: the same file in both.
        QFile::remove(t.folder() + "/BACCARAT.HLP");
        ASSERT_TRUE(QFile::copy(platform::programFolder() + "/BACCARAT.HLP", t.folder() + "/BACCARAT.HLP"));
    }

    // Closes the viewer as its close box does.
    static void closeViewer(platform::HelpViewer* viewer)
    {
        ASSERT_NE(viewer, nullptr);
        viewer->close();
        QCoreApplication::processEvents();
        ASSERT_FALSE(viewer->isVisible());
    }

    platform::QtHelpService help{t.messages};
    App realApp{g, t.messages, t.errors, help, t.urls};
};

TEST_F(HelpWindow, ContentsOpensAfterHelpWasOpenedFromTheStartScreen)
{
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "h key" : "HELP button");
        auto* plauk = new Plauk(realApp, t.folder());
        if (byKey)
            QTest::keyClick(plauk->cmdStart, Qt::Key_H);
        else
            QTest::mouseClick(plauk->cmdHelp, Qt::LeftButton);
        platform::HelpViewer* viewer = help.viewer();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->anchor(), "context-1");
        EXPECT_TRUE(viewer->isWindow());
        EXPECT_EQ(viewer->parentWidget(), nullptr) << "the start screen does not own the viewer";

        QTest::mouseClick(plauk->cmdStart, Qt::LeftButton);
        ASSERT_NE(realApp.mdiForm1, nullptr);
        flushDeletes();  // the start screen is gone now
        ASSERT_EQ(realApp.plauk, nullptr);
        ASSERT_EQ(help.viewer(), viewer);
        EXPECT_TRUE(viewer->isVisible()) << "the viewer stays open over the main window";

        closeViewer(viewer);
        realApp.mdiForm1->mnuContents->trigger();
        ASSERT_EQ(help.viewer(), viewer) << "one viewer, reused";
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->anchor(), "contents");

        closeViewer(viewer);
        realApp.mdiForm1->mnuContents->trigger();
        EXPECT_TRUE(viewer->isVisible()) << "and again after a second close";
        EXPECT_TRUE(t.messages.shown().empty());

        closeViewer(viewer);
        delete realApp.mdiForm1;
        flushDeletes();
    }
}

} // namespace
