/*
 * Checks that the help service opens an HTML help file at its contents or at a numbered topic, and
 * reports a file it cannot read. SetUp writes a long help page into a temporary folder; the
 * service shows it in a single viewer window that later calls reuse. The tests judge the position
 * by the text at the top of the viewer's page, not by the anchor alone. Failures go to a scripted
 * message service, which records the box instead of showing it.
 */
#include "HelpService.h"

#include "HelpViewer.h"
#include "MessageService.h"
#include "Screenshot.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class HelpServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The anchors are the link between page and service: showContents looks for "contents",
        // and showContext(file, 3) for "context-3".
        QString html = QStringLiteral("<html><body><a name=\"contents\"></a><h1>Contents and Index</h1>");
        for (int topic = 1; topic <= 4; ++topic) {
            html += QStringLiteral("<a name=\"context-%1\"></a><h2>Topic %1 \u2013 Spielregeln</h2>").arg(topic);
            // Sixty lines a topic keep the topics more than a page apart, and give the last one
            // enough text below it to be scrolled to the top.
            for (int line = 0; line < 60; ++line)
                html += QStringLiteral("<p>Line %1 of topic %2.</p>").arg(line).arg(topic);
        }
        html += QStringLiteral("</body></html>");
        QFile file(helpFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the end of SetUp, before a
        // test opens it.
        file.write(html.toUtf8());
    }

    QString helpFile() const { return QDir(dir.path()).filePath(QStringLiteral("BACCARAT.HLP")); }

    // The text at the top of the viewer's page.
    static QString topLine(const platform::HelpViewer& viewer)
    {
        QTextBrowser* browser = viewer.browser();
        // A point just inside the corner finds the first visible block, wherever the page is
        // scrolled.
        return browser->cursorForPosition(QPoint(4, 4)).block().text();
    }

    QTemporaryDir dir;
    platform::ScriptedMessageService messages;
    // Declared after messages, which it is built with, and so destroyed before it.
    platform::QtHelpService help{messages};
};

TEST_F(HelpServiceTest, OpensAtTheTopicOfAContext)
{
    help.showContext(helpFile(), 3);
    platform::HelpViewer* viewer = help.viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Orvale Baccarat Help"));
    EXPECT_EQ(viewer->anchor(), QStringLiteral("context-3"));
    EXPECT_EQ(topLine(*viewer), QStringLiteral("Topic 3 \u2013 Spielregeln")) << "UTF-8 text at the topic";
    EXPECT_TRUE(messages.shown().empty());
    // Taken while topic 3 is on show, before the next call moves the page.
    saveScreenshot(viewer, QStringLiteral("help-viewer"));

    help.showContext(helpFile(), 1);
    EXPECT_EQ(help.viewer(), viewer) << "one viewer, reused";
    EXPECT_EQ(topLine(*viewer), QStringLiteral("Topic 1 \u2013 Spielregeln"));
}

TEST_F(HelpServiceTest, OpensAtTheContentsAndAfterAScrolledTopic)
{
    help.showContext(helpFile(), 4);
    // Makes sure the page really was scrolled; otherwise returning to the contents would prove
    // nothing.
    ASSERT_GT(help.viewer()->browser()->verticalScrollBar()->value(), 0);
    help.showContents(helpFile());
    EXPECT_EQ(help.viewer()->anchor(), QStringLiteral("contents"));
    EXPECT_EQ(topLine(*help.viewer()), QStringLiteral("Contents and Index"));
}

TEST_F(HelpServiceTest, AMissingOrUnreadableFileIsReportedByTheViewer)
{
    // The second path is the folder itself: it exists but cannot be read as a file, unlike the
    // first, which does not exist.
    for (const QString& bad : {QDir(dir.path()).filePath(QStringLiteral("NONE.HLP")), dir.path()}) {
        // Each path must give exactly one message, so the one before is dropped first.
        messages.clear();
        help.showContents(bad);
        ASSERT_EQ(messages.shown().size(), 1u);
        const platform::MessageRequest& box = messages.shown().front();
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(bad))) << box.text.toStdString();
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        // Either outcome is accepted: no viewer was made, or there is one but it is hidden.
        EXPECT_FALSE(help.viewer() && help.viewer()->isVisible());
    }
    // A good file still opens afterwards.
    help.showContext(helpFile(), 2);
    EXPECT_TRUE(help.viewer()->isVisible());
}

} // namespace
