// The table window as it loads, and with bets, cards, totals and results on it.

#include "Screenshot.h"
#include "TableFixture.h"

using TableShots = TableTest;

TEST_F(TableShots, LaidOutAndInPlay)
{
    ASSERT_FALSE(screenshotFolder().isEmpty()) << "ORVALE_SCREENSHOTS not set";
    // The settings text gives both seats a stake, and the second a win too, before the window is
    // first shown and saved as the laid-out picture.
    load(QStringLiteral("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 1500\nWin= 250\n"
                        "[Misc]\nUnitValue= 10\n[File]\nLearn=True\n"));
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    EXPECT_TRUE(saveScreenshot(table.get(), "table-laid-out"));

    // The shoe's state is written straight into the globals, before EH_prcTableStatus runs on it.
    // The bar's maximum of 416 leaves room for position 300.
    g.gShoeShuffled[0] = true;
    g.gShoeEnded[0] = false;
    g.gShoeLastHand[0] = true;
    ui().prgShoe->setMaximum(416);
    g.gShoeNextPos[0] = 300;
    access().EH_prcTableStatus(0);
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Banker, 5, 0);
    access().lblBetInc_Click(Bet::Tie, 1, 0);
    access().lblBetInc_Click(Bet::Player, 2, 1);
    ui().Label1->show();
    ui().Label2->show();
    // The totals are typed in, not worked out from the cards put up below.
    ui().PTotal->setText("7");
    ui().PTotal->show();
    ui().BTotal->setText("5");
    ui().BTotal->show();
    ui().shpCardDealBG[0]->show();
    ui().shpCardDealBG[1]->show();
    // Slots 2 and 5 are left out; the others take pictures 1, 12, 34 and 45 from 1 + 11 * i.
    for (int i : {0, 1, 3, 4}) {
        ui().pctCardFace[i]->setPixmap(ui().ImageList1[1 + 11 * i]);
        ui().pctCardFace[i]->show();
        ui().shpCardShadow[i]->show();
    }
    ui().pctCardBack[4]->show();
    ui().WinP->show();
    ui().resultLabel(Bet::Player, true, 1)->show();
    ui().resultLabel(Bet::Banker, false, 0)->show();
    ui().resultLabel(Bet::Tie, false, 0)->show();
    // Waiting runs the event loop, so pending paints are done before the window is saved.
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(table.get(), "table-in-play"));
}
