// The table states, the totals colours, opening and closing betting, and
// clearing the card places and the results.

#include "TableFixture.h"

namespace {

using Bet = engine::Bet;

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

std::vector<QWidget*> bettingControls(const TableControls& t, int s)
{
    return {t.txtTieBet[s], t.txtBankerBet[s], t.txtPlayerBet[s], t.chip(Bet::Tie, 0, s), t.chip(Bet::Tie, 1, s),
            t.chip(Bet::Tie, 2, s), t.chip(Bet::Tie, 3, s), t.chip(Bet::Banker, 0, s), t.chip(Bet::Banker, 1, s), t.chip(Bet::Banker, 2, s),
            t.chip(Bet::Banker, 3, s), t.chip(Bet::Player, 0, s), t.chip(Bet::Player, 1, s), t.chip(Bet::Player, 2, s), t.chip(Bet::Player, 3, s)};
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
        ui().prgShoe->setMaximum(416);
        for (bool unitEnabled : {false, true}) {
            ui().txtUnitValue->setEnabled(unitEnabled);
            ui().maisyk->setEnabled(false);
            access().EH_prcTableStatus(0);

            TableControls& b = ui();
            auto shown = [&](QWidget* w) { return w->isVisibleTo(table.get()); };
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
    access().EH_prcTableStatus(0);
    ui().txtUnitValue->setEnabled(false);
    ui().pctCardBack[2]->show();
    g.gCardRevealable[2] = true;
    ui().WinB->show();
    ui().Timer1->start();

    access().EH_prcTableStatus(99);

    TableControls& b = ui();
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
        access().gGreyTotals() = c.grey;
        g.gShoePlayerBlue[3] = c.playerBlue;
        g.gPlayerBlue = !c.playerBlue;  // the option as it stands now does not count
        access().prcSetCardBG(3);
        auto text = [](QWidget* w) { return w->palette().color(QPalette::WindowText); };
        EXPECT_EQ(text(ui().Label1), c.pText);
        EXPECT_EQ(text(ui().PTotal), c.pText);
        EXPECT_EQ(text(ui().Label2), c.bText);
        EXPECT_EQ(text(ui().BTotal), c.bText);
        EXPECT_EQ(ui().shpCardDealBG[0]->borderColor(), c.pBorder);
        EXPECT_EQ(ui().shpCardDealBG[1]->borderColor(), c.bBorder);
        EXPECT_EQ(ui().shpCardDealBG[0]->backOpaque(), c.opaque);
        EXPECT_EQ(ui().shpCardDealBG[1]->backOpaque(), c.opaque);
        // The fills are the rectangles' own and never change.
        EXPECT_EQ(ui().shpCardDealBG[0]->fillColor(), red);
        EXPECT_EQ(ui().shpCardDealBG[1]->fillColor(), blue);
        EXPECT_EQ(ui().shpCardDealBG[0]->borderWidth(), 3);
    }
}

TEST_F(TableStatus, OpeningBettingShowsOnlyTheMoneyOfStandingBets)
{
    loadOpenForBetting();
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Banker, 2, 0);
    access().lblBetInc_Click(Bet::Tie, 1, 1);
    access().prcBettingEnableDisable(false);
    for (int s = 0; s < 2; ++s)
        for (Bet bet : {Bet::Tie, Bet::Banker, Bet::Player})
            EXPECT_FALSE(value(bet, s)->isVisible());
    // A label of a 0 bet that happens to be on show keeps its visibility.
    value(Bet::Player, 1)->show();

    access().prcBettingEnableDisable(true);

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
                 ui().pctCardBack[i], ui().pctCardFace[i], ui().lblCardBottom[i], ui().lblCardRight[i],
                 ui().pctCardTopLeft[i], ui().pctCardTopRight[i], ui().pctCardBottomLeft[i],
                 ui().pctCardBottomRight[i], ui().pctCardTopLeftWide[i], ui().pctCardTopRightWide[i],
                 ui().pctCardBottomLeftWide[i], ui().pctCardBottomRightWide[i], ui().shpCardShadow[i]})
            w->show();
        g.gCardRevealable[i] = true;
    }
    access().CardsInvisible();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(g.gCardRevealable[i]);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui().pctCardBack[i], ui().pctCardFace[i], ui().lblCardBottom[i], ui().lblCardRight[i],
                 ui().pctCardTopLeft[i], ui().pctCardTopRight[i], ui().pctCardBottomLeft[i],
                 ui().pctCardBottomRight[i], ui().pctCardTopLeftWide[i], ui().pctCardTopRightWide[i],
                 ui().pctCardBottomLeftWide[i], ui().pctCardBottomRightWide[i], ui().shpCardShadow[i]})
            EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(TableStatus, ResultsInvisibleStopsTheBlinkerAndSettlesEmptyBoxes)
{
    loadOpenForBetting();
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Tie, 2, 1);
    access().lblBetInc_Click(Bet::Tie, 1, 1);  // Tie "3"
    ASSERT_EQ(units(Bet::Tie, 1), "3");
    access().lblBetInc_Click(Bet::Banker, 2, 1);
    access().lblBetInc_Click(Bet::Banker, 2, 1);  // Banker "4", $40
    // The Banker box emptied by the user, whose entry has not been settled yet.
    box(Bet::Banker, 1)->setDigits("");
    ASSERT_TRUE(box(Bet::Banker, 1)->hasFocus());
    ASSERT_EQ(g.money.gSeatTotal[1], 1000 - 30 - 40);
    TableControls& b = ui();
    const std::vector<QWidget*> results{b.PTotal, b.BTotal, b.TieResultP, b.TieResultB, b.WinP, b.WinB,
                                        b.lblNaturalP, b.lblNaturalB, b.Label1, b.Label2, b.shpCardDealBG[0],
                                        b.shpCardDealBG[1], b.resultLabel(Bet::Tie, false, 0), b.resultLabel(Bet::Banker, false, 1), b.resultLabel(Bet::Player, false, 0),
                                        b.resultLabel(Bet::Tie, true, 1), b.resultLabel(Bet::Banker, true, 0), b.resultLabel(Bet::Player, true, 1)};
    for (QWidget* w : results)
        w->show();
    b.Timer1->start();

    access().ResultsInvisible();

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
