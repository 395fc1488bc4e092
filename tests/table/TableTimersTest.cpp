// The result blinker's steps are timed precisely, so its four toggles and
// the end of the hand fall at 0.5 s steps rather than anywhere within 5 %.

#include "TableFixture.h"

TEST_F(TableTest, TheResultBlinkerRunsOnAPreciseTimer)
{
    load();
    EXPECT_EQ(ui().Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(ui().Timer1->interval(), 500);
    EXPECT_FALSE(ui().Timer1->isSingleShot());
    EXPECT_FALSE(ui().Timer1->isActive()) << "disabled when the window is created";
}
