/*
 * Checks that setKeepOnTop sets or clears the stay-on-top hint of a window and leaves all else as
 * it was. Changing window flags makes Qt hide the window, so visibility, position and size are
 * checked after each change.
 */
#include "KeepOnTop.h"

#include <QCheckBox>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(KeepOnTop, TogglesTheHintKeepingVisibilityAndPosition)
{
    QWidget tool(nullptr, Qt::Tool);
    tool.resize(200, 150);
    tool.move(123, 77);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    const QPoint where = tool.pos();

    // The repeated true covers a call that changes nothing; the rest switch the hint both ways
    // more than once.
    for (bool onTop : {true, true, false, true, false}) {
        platform::setKeepOnTop(&tool, onTop);
        EXPECT_EQ(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(tool.windowFlags().testFlag(Qt::Tool)) << "still a tool window";
        EXPECT_TRUE(tool.isVisible());
        EXPECT_EQ(tool.pos(), where);
        EXPECT_EQ(tool.size(), QSize(200, 150));
    }
}

TEST(KeepOnTop, AHiddenWindowStaysHiddenAndAChildActsOnItsWindow)
{
    QWidget tool(nullptr, Qt::Tool);
    auto* box = new QCheckBox(QStringLiteral("Keep on top"), &tool);
    platform::setKeepOnTop(box, true);
    EXPECT_TRUE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(tool.isVisible());
    // The hint goes to the window that holds the check box, not to the box it was called with.
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
