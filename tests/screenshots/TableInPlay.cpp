// The table window as it loads, and with bets, cards, totals and results on it.

#include "Screenshot.h"
#include "TableFixture.h"

using TableShots = TableTest;

TEST_F(TableShots, LaidOutAndInPlay)
{
    ASSERT_FALSE(screenshotFolder().isEmpty()) << "ORVALE_SCREENSHOTS not set";
    load(QStringLiteral("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 1500\nWin= 250\n"
                        "[Misc]\nUnitValue= 10\n[File]\nLearn=True\n"));
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    EXPECT_TRUE(saveScreenshot(table.get(), "table-laid-out"));

    g.gShoeShuffled[0] = true;
    g.gShoeEnded[0] = false;
    g.gShoeLastHand[0] = true;
    table->prgShoe->setMaximum(416);
    g.gShoeNextPos[0] = 300;
    table->EH_prcTableStatus(0);
    table->prcAddSub(1);
    table->lblBBetInc5_Click(0);
    table->lblTBetInc1_Click(0);
    table->lblPBetInc2_Click(1);
    table->Label1->show();
    table->Label2->show();
    table->PTotal->setText("7");
    table->PTotal->show();
    table->BTotal->setText("5");
    table->BTotal->show();
    table->shpCardDealBG[0]->show();
    table->shpCardDealBG[1]->show();
    for (int i : {0, 1, 3, 4}) {
        table->pctCardFace[i]->setPixmap(table->ImageList1[1 + 11 * i]);
        table->pctCardFace[i]->show();
        table->shpCardShadow[i]->show();
    }
    table->pctCardBack[4]->show();
    table->WinP->show();
    table->lblPWin[1]->show();
    table->lblBLose[0]->show();
    table->lblTLose[0]->show();
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(table.get(), "table-in-play"));
}
