// The table states, the totals colours, opening and closing betting, and
// clearing the card places and the results.

#include "TableFixture.h"

namespace {

struct StateCase {
    const char* name;
    bool shuffled, ended, lastHand;
    // expected
    bool progressShown;
    int progressValue;  // -1: the maximum
    bool lastHandShown, endOfShoeShown, bettingOpen, dealShown;
};

const StateCase kStates[] = {
    {"not shuffled", false, false, false, false, 0, false, false, false, false},
    {"not shuffled, ended", false, true, true, false, 0, false, false, false, false},
    {"in play", true, false, false, true, 120, false, false, true, true},
    {"in play, last hand due", true, false, true, true, 120, true, false, true, true},
    {"end of shoe", true, true, true, true, -1, false, true, false, false},
};

std::vector<QWidget*> bettingControls(const BaccTable& t, int s)
{
    return {t.txtTieBet[s], t.txtBankerBet[s], t.txtPlayerBet[s], t.lblTBetInc0[s], t.lblTBetInc1[s],
            t.lblTBetInc2[s], t.lblTBetInc5[s], t.lblBBetInc0[s], t.lblBBetInc1[s], t.lblBBetInc2[s],
            t.lblBBetInc5[s], t.lblPBetInc0[s], t.lblPBetInc1[s], t.lblPBetInc2[s], t.lblPBetInc5[s]};
}

} // namespace

using TableStatus = TableTest;

TEST_F(TableStatus, EachStateControlByControl)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        load(QStringLiteral("[Misc]\nUnitValue= 10\n"));
        g.gShoeShuffled[0] = c.shuffled;
        g.gShoeEnded[0] = c.ended;
        g.gShoeLastHand[0] = c.lastHand;
        g.gShoeNextPos[0] = 120;
        table->prgShoe->setMaximum(416);
        for (bool unitEnabled : {false, true}) {
            table->txtUnitValue->setEnabled(unitEnabled);
            table->maisyk->setEnabled(false);
            table->EH_prcTableStatus(0);

            BaccTable& b = *table;
            auto shown = [&](QWidget* w) { return w->isVisibleTo(&b); };
            EXPECT_TRUE(shown(b.fraShoeNumber));
            EXPECT_TRUE(shown(b.maisyk));
            EXPECT_TRUE(b.maisyk->isEnabled());
            EXPECT_EQ(shown(b.prgShoe), c.progressShown);
            if (c.progressShown) {
                EXPECT_EQ(b.prgShoe->value(), c.progressValue < 0 ? 416 : c.progressValue);
            }
            EXPECT_EQ(shown(b.FormLastHand), c.lastHandShown);
            EXPECT_EQ(shown(b.FormEndofShoe), c.endOfShoeShown);
            for (int s = 0; s < 2; ++s)
                for (QWidget* w : bettingControls(b, s)) {
                    EXPECT_EQ(shown(w), c.bettingOpen);
                    EXPECT_EQ(w->isEnabled(), c.bettingOpen);
                }
            for (QPushButton* deal : b.duokkortos)
                EXPECT_EQ(shown(deal), c.dealShown);
            EXPECT_EQ(shown(b.mskHandsAtaTime), c.dealShown);
            EXPECT_EQ(b.mskHandsAtaTime->isEnabled(), c.dealShown);
            EXPECT_EQ(b.txtUnitValue->isEnabled(), unitEnabled) << "the states leave the unit value alone";
        }
    }
}

TEST_F(TableStatus, NoShoeAtTheTableHidesTheShoeAndEnablesTheUnitValue)
{
    loadOpenForBetting();
    g.gShoeLastHand[0] = true;
    table->EH_prcTableStatus(0);
    table->txtUnitValue->setEnabled(false);
    table->pctCardBack[2]->show();
    g.gCardRevealable[2] = true;
    table->WinB->show();
    table->Timer1->start();

    table->EH_prcTableStatus(99);

    BaccTable& b = *table;
    for (QWidget* w : std::initializer_list<QWidget*>{b.maisyk, b.FormLastHand, b.FormEndofShoe, b.mskHandsAtaTime,
                                                      b.fraShoeNumber, b.prgShoe, b.pctCardBack[2], b.WinB})
        EXPECT_FALSE(w->isVisible());
    for (QPushButton* deal : b.duokkortos)
        EXPECT_FALSE(deal->isVisible());
    for (int s = 0; s < 2; ++s)
        for (QWidget* w : bettingControls(b, s))
            EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(b.txtUnitValue->isEnabled());
    EXPECT_FALSE(g.gCardRevealable[2]);
    EXPECT_FALSE(b.Timer1->isActive());
}

TEST_F(TableStatus, TotalsColoursFollowTheShoesSnapshot)
{
    struct Case { int16_t grey; bool playerBlue; QColor pText, pBorder, bText, bBorder; bool opaque; };
    const QColor white(255, 255, 255), grey(192, 192, 192), red(255, 64, 64), blue(0, 0, 255);
    const Case cases[] = {
        {1, true, white, grey, white, grey, true},
        {0, true, white, blue, red, red, false},
        {0, false, red, red, white, blue, false},
    };
    load();
    for (const Case& c : cases) {
        table->gGreyTotals = c.grey;
        g.gShoePlayerBlue[3] = c.playerBlue;
        g.gPlayerBlue = !c.playerBlue;  // the option as it stands now does not count
        table->prcSetCardBG(3);
        auto text = [](QWidget* w) { return w->palette().color(QPalette::WindowText); };
        EXPECT_EQ(text(table->Label1), c.pText);
        EXPECT_EQ(text(table->PTotal), c.pText);
        EXPECT_EQ(text(table->Label2), c.bText);
        EXPECT_EQ(text(table->BTotal), c.bText);
        EXPECT_EQ(table->shpCardDealBG[0]->borderColor(), c.pBorder);
        EXPECT_EQ(table->shpCardDealBG[1]->borderColor(), c.bBorder);
        EXPECT_EQ(table->shpCardDealBG[0]->backOpaque(), c.opaque);
        EXPECT_EQ(table->shpCardDealBG[1]->backOpaque(), c.opaque);
        // The fills are the rectangles' own and never change.
        EXPECT_EQ(table->shpCardDealBG[0]->fillColor(), red);
        EXPECT_EQ(table->shpCardDealBG[1]->fillColor(), blue);
        EXPECT_EQ(table->shpCardDealBG[0]->borderWidth(), 3);
    }
}

TEST_F(TableStatus, OpeningBettingShowsOnlyTheMoneyOfStandingBets)
{
    loadOpenForBetting();
    table->prcAddSub(1);
    table->lblBBetInc2_Click(0);
    table->lblTBetInc1_Click(1);
    table->prcBettingEnableDisable(false);
    for (int s = 0; s < 2; ++s)
        for (Bet bet : {Bet::Tie, Bet::Banker, Bet::Player})
            EXPECT_FALSE(value(bet, s)->isVisible());
    // A label of a 0 bet that happens to be on show keeps its visibility.
    value(Bet::Player, 1)->show();

    table->prcBettingEnableDisable(true);

    EXPECT_TRUE(value(Bet::Banker, 0)->isVisible());
    EXPECT_TRUE(value(Bet::Tie, 1)->isVisible());
    EXPECT_FALSE(value(Bet::Tie, 0)->isVisible());
    EXPECT_FALSE(value(Bet::Player, 0)->isVisible());
    EXPECT_TRUE(value(Bet::Player, 1)->isVisible());
    EXPECT_EQ(units(Bet::Banker, 0), "2") << "closing betting leaves the bets";
}

TEST_F(TableStatus, CardsInvisibleEmptiesEveryCardPlace)
{
    load();
    table->show();
    for (int i = 0; i < 6; ++i) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 table->pctCardBack[i], table->pctCardFace[i], table->lblCardBottom[i], table->lblCardRight[i],
                 table->pctCardTopLeft[i], table->pctCardTopRight[i], table->pctCardBottomLeft[i],
                 table->pctCardBottomRight[i], table->pctCardTopLeftWide[i], table->pctCardTopRightWide[i],
                 table->pctCardBottomLeftWide[i], table->pctCardBottomRightWide[i], table->shpCardShadow[i]})
            w->show();
        g.gCardRevealable[i] = true;
    }
    table->CardsInvisible();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(g.gCardRevealable[i]);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 table->pctCardBack[i], table->pctCardFace[i], table->lblCardBottom[i], table->lblCardRight[i],
                 table->pctCardTopLeft[i], table->pctCardTopRight[i], table->pctCardBottomLeft[i],
                 table->pctCardBottomRight[i], table->pctCardTopLeftWide[i], table->pctCardTopRightWide[i],
                 table->pctCardBottomLeftWide[i], table->pctCardBottomRightWide[i], table->shpCardShadow[i]})
            EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(TableStatus, ResultsInvisibleStopsTheBlinkerAndSettlesEmptyBoxes)
{
    loadOpenForBetting();
    table->prcAddSub(1);
    table->lblTBetInc2_Click(1);
    table->lblTBetInc1_Click(1);  // Tie "3"
    ASSERT_EQ(units(Bet::Tie, 1), "3");
    table->lblBBetInc2_Click(1);
    table->lblBBetInc2_Click(1);  // Banker "4", $40
    // The Banker box emptied by the user, whose entry has not been settled yet.
    box(Bet::Banker, 1)->setDigits("");
    ASSERT_TRUE(box(Bet::Banker, 1)->hasFocus());
    ASSERT_EQ(g.money.gSeatTotal[1], 1000 - 30 - 40);
    BaccTable& b = *table;
    const std::vector<QWidget*> results{b.PTotal, b.BTotal, b.TieResultP, b.TieResultB, b.WinP, b.WinB,
                                        b.lblNaturalP, b.lblNaturalB, b.Label1, b.Label2, b.shpCardDealBG[0],
                                        b.shpCardDealBG[1], b.lblTLose[0], b.lblBLose[1], b.lblPLose[0],
                                        b.lblTWin[1], b.lblBWin[0], b.lblPWin[1]};
    for (QWidget* w : results)
        w->show();
    b.Timer1->start();

    table->ResultsInvisible();

    EXPECT_FALSE(b.Timer1->isActive());
    for (QWidget* w : results)
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(units(Bet::Banker, 1), "0");
    EXPECT_EQ(amount(Bet::Banker, 1), 0);
    EXPECT_FALSE(value(Bet::Banker, 1)->isVisible());
    EXPECT_EQ(value(Bet::Banker, 1)->text(), "0");
    // No money is lost on the way: the unsettled $40 is back with the seat.
    EXPECT_EQ(g.money.gSeatTotal[1], 1000 - 30);
    EXPECT_EQ(b.lblPlayerTotal[1]->text(), "$970");
    // The Tie bet of 3 stands with its money and label.
    EXPECT_EQ(units(Bet::Tie, 1), "3");
    EXPECT_EQ(amount(Bet::Tie, 1), 30);
    EXPECT_TRUE(value(Bet::Tie, 1)->isVisible());
}
