// The table window's load, unload, pointer move and the return of the bets.

#include "TableFixture.h"

#include "MarkCard.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcessEnvironment>

namespace {

using Bet = engine::Bet;

// The controls that stand on the table from the load on; every other
// control of the table states is hidden until the first new shoe.
std::vector<QWidget*> laidOutShown(const TableControls& t)
{
    // The pointers belong to the table, so the list is good only until the next load.
    return {t.maisyk, t.lblPlayerTotal[0], t.lblPlayerTotal[1], t.lblPlayerWinnings[0],
            t.lblPlayerWinnings[1], t.Shape3[0], t.Shape3[1], t.Shape3[2], t.Shape3[3],
            t.txtUnitValue, t.lblUnitValue, t.Label3, t.Label4, t.Label5, t.Label8};
}

// Together with the list above, this describes the look straight after loading without a Learn
// setting. With Learn on, the four card-need controls in this list would be shown.
std::vector<QWidget*> laidOutHidden(const TableControls& t)
{
    std::vector<QWidget*> hidden{t.mskHandsAtaTime, t.fraShoeNumber, t.prgShoe, t.FormLastHand,
                                 t.FormEndofShoe, t.lblShuffleInProgress[0], t.lblShuffleInProgress[1],
                                 t.PTotal, t.BTotal, t.Label1, t.Label2, t.shpCardDealBG[0],
                                 t.shpCardDealBG[1], t.WinP, t.WinB, t.TieResultP, t.TieResultB,
                                 t.lblNaturalP, t.lblNaturalB, t.shpCardNeedP, t.lblCardNeedP,
                                 t.shpCardNeedB, t.lblCardNeedB, t.pctCardBackMove};
    for (QWidget* w : t.duokkortos)
        hidden.push_back(w);
    // The bet boxes, value labels, chips and result labels exist once for each of the two seats.
    for (int s = 0; s < 2; ++s)
        for (QWidget* w : std::initializer_list<QWidget*>{
                 t.txtTieBet[s], t.txtBankerBet[s], t.txtPlayerBet[s], t.txtTieBetValue[s],
                 t.txtBankerBetValue[s], t.txtPlayerBetValue[s], t.chip(Bet::Tie, 0, s), t.chip(Bet::Tie, 1, s),
                 t.chip(Bet::Tie, 2, s), t.chip(Bet::Tie, 3, s), t.chip(Bet::Banker, 0, s), t.chip(Bet::Banker, 1, s), t.chip(Bet::Banker, 2, s),
                 t.chip(Bet::Banker, 3, s), t.chip(Bet::Player, 0, s), t.chip(Bet::Player, 1, s), t.chip(Bet::Player, 2, s), t.chip(Bet::Player, 3, s),
                 t.resultLabel(Bet::Player, true, s), t.resultLabel(Bet::Banker, true, s), t.resultLabel(Bet::Tie, true, s), t.resultLabel(Bet::Player, false, s), t.resultLabel(Bet::Banker, false, s), t.resultLabel(Bet::Tie, false, s)})
            hidden.push_back(w);
    // There are six card places, each with its back, face, shadow, edges and two sets of corner
    // pictures.
    for (int i = 0; i < 6; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{
                 t.pctCardBack[i], t.pctCardFace[i], t.shpCardShadow[i], t.lblCardBottom[i], t.lblCardRight[i],
                 t.pctCardTopLeft[i], t.pctCardTopRight[i], t.pctCardBottomLeft[i], t.pctCardBottomRight[i],
                 t.pctCardTopLeftWide[i], t.pctCardTopRightWide[i], t.pctCardBottomLeftWide[i],
                 t.pctCardBottomRightWide[i]})
            hidden.push_back(w);
    return hidden;
}

} // namespace

using TableLoad = TableTest;

TEST_F(TableLoad, FirstStartWithoutSettingsFile)
{
    // Called without settings, load writes no file, so everything checked below is a default.
    load();
    // The laid-out size, not 0 (a first start would show no table); Top reads 0.
    EXPECT_EQ(table->geometry().size(), QSize(721, 327));
    EXPECT_EQ(table->y(), 0);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(g.money.gSeatTotal[s], 0);
        EXPECT_EQ(g.money.gSeatWinnings[s], 0);
        EXPECT_EQ(ui().lblPlayerTotal[s]->text(), "$0");
        EXPECT_EQ(ui().lblPlayerWinnings[s]->text(), "$0");
        for (Bet bet : {Bet::Tie, Bet::Banker, Bet::Player})
            EXPECT_EQ(units(bet, s), "0");
    }
    EXPECT_EQ(ui().txtUnitValue->digits(), "0");
    // A shoe slot counts as ended until it is shuffled, which is why tests that bet have to reset
    // that flag first. Marking card i starts out on shoe i.
    for (int i = 0; i < engine::kShoeSlots; ++i) {
        EXPECT_TRUE(g.gShoeEnded[i]);
        EXPECT_EQ(g.gMarkCardShoe[i], i);
        EXPECT_EQ(g.gShoePlayerBlue[i], g.gPlayerBlue);
    }
    EXPECT_TRUE(g.gTableLoaded);
    EXPECT_EQ(records->cards.gMarkCardRunLimit[0], 0);
    EXPECT_EQ(access().gGreyTotals(), 0);
    EXPECT_EQ(access().mCardHeight(), 1440);
    EXPECT_EQ(access().mCardWidth(), 1065);
    EXPECT_TRUE(access().mPointerReset());
    EXPECT_FALSE(access().mAdviceShown());
    EXPECT_EQ(access().gShoeNumberFrame(), ui().fraShoeNumber);
    EXPECT_EQ(access().gShoeProgressBar(), ui().prgShoe);
    EXPECT_FALSE(ui().Timer1->isActive());
    EXPECT_EQ(ui().Timer1->interval(), 500);
    // The pictures are compared as images because QPixmap has no equality test of its own.
    for (QLabel* back : ui().pctCardBack)
        EXPECT_EQ(back->pixmap().toImage(), ui().ImageList1[53].toImage());
    // The marking card was created.
    EXPECT_NE(records->cards.gMarkCardHwnd[0], 0);
    EXPECT_EQ(records->cards.gMarkCards.size(), 1u);
    // Loading may only read. Defaults are not written back, so a first start leaves no settings
    // behind.
    EXPECT_TRUE(t.readIni().isEmpty()) << "the load writes nothing";
}

TEST_F(TableLoad, LaidOutLookShowsOnlyTheShuffleButtonOfTheStateControls)
{
    load();
    // The table itself has not been shown, so isVisible would be false for all its controls.
    // isVisibleTo tells whether a control would appear once the table does.
    for (QWidget* w : laidOutShown(ui()))
        EXPECT_TRUE(w->isVisibleTo(table.get())) << w->metaObject()->className() << " " << w->geometry().x();
    for (QWidget* w : laidOutHidden(ui()))
        EXPECT_FALSE(w->isVisibleTo(table.get())) << w->metaObject()->className() << " " << w->geometry().x();
    EXPECT_FALSE(ui().maisyk->text().isEmpty());
    // The deal buttons are still hidden at this point, but their captions have to be in place
    // already.
    for (QPushButton* deal : ui().duokkortos)
        EXPECT_FALSE(deal->text().isEmpty());
}

TEST_F(TableLoad, ControlsStandAtTheirPlaces)
{
    load();
    // The places are in twips, 15 to the pixel, so {60, 60, 705, 315} is a control at 4, 4 that is
    // 47 wide and 21 high.
    struct At { QWidget* w; QRect twips; };
    const TableControls& b = ui();
    const At places[] = {
        {b.maisyk, {60, 60, 705, 315}},
        {b.duokkortos[0], {3960, 120, 1125, 390}},
        {b.mskHandsAtaTime, {5085, 120, 435, 375}},
        {b.duokkortos[3], {6345, 120, 405, 390}},
        {b.fraShoeNumber, {3705, 1240, 3315, 300}},
        {b.prgShoe, {3705, 1545, 3315, 150}},
        {b.txtUnitValue, {5610, 885, 585, 300}},
        {b.txtBankerBet[1], {5370, 2700, 405, 315}},
        {b.txtTieBetValue[0], {3930, 2430, 765, 255}},
        {b.chip(Bet::Player, 3, 1), {6420, 3360, 225, 285}},
        {b.lblPlayerTotal[1], {5490, 4020, 1095, 255}},
        {b.Shape3[3], {5520, 4380, 1095, 255}},
        {b.pctCardBack[5], {8100, 1140, 1065, 1440}},
        {b.shpCardShadow[0], {1005, 2745, 1065, 1440}},
        {b.lblCardRight[1], {3225, 2700, 135, 1440}},
        {b.pctCardBottomRightWide[3], {8355, 3705, 159, 390}},
        {b.pctCardBackMove, {4950, -1500, 1065, 1440}},
        {b.shpCardDealBG[1], {7350, 630, 2565, 3675}},
        {b.lblShoe1to9[8], {3045, -52, 255, 405}},
    };
    // Some values, such as 1240, are no whole number of pixels. The expected rectangle goes
    // through twipsRect so that the rounding is done there and not by hand.
    for (const At& at : places)
        EXPECT_EQ(at.w->geometry(), platform::twipsRect(at.twips.x(), at.twips.y(), at.twips.width(), at.twips.height()))
            << at.w->metaObject()->className() << " at twips " << at.twips.x() << "," << at.twips.y();
    // Card backs above faces above the table's labels and shapes.
    const auto& kids = table->children();
    // Qt draws siblings in the order of the child list, later ones on top, so a higher index means
    // nearer to the viewer. A control created or raised at another point would change what covers
    // what.
    EXPECT_GT(kids.indexOf(b.pctCardBack[0]), kids.indexOf(b.pctCardBackMove));
    EXPECT_GT(kids.indexOf(b.pctCardBackMove), kids.indexOf(b.pctCardTopLeft[0]));
    EXPECT_GT(kids.indexOf(b.pctCardTopLeft[0]), kids.indexOf(b.pctCardFace[0]));
    EXPECT_GT(kids.indexOf(b.pctCardFace[0]), kids.indexOf(b.shpCardShadow[0]));
    EXPECT_GT(kids.indexOf(b.pctCardFace[0]), kids.indexOf(b.PTotal));
}

TEST_F(TableLoad, SeatMoneyGeometryAndUnitValueFromTheFile)
{
    load(QStringLiteral("[frmBaccTable]\nTop= 600\nLeft= 9000\nHeight= 5100\nWidth= 11250\n"
                        "[Player1Stats]\nStake= 1000.5\nWin=-12.75\n"
                        "[Player2Stats]\nStake= 2501.5\nWin= 3.5\n"
                        "[Misc]\nUnitValue= 50\n"));
    // Stakes rounded halves to even, winnings as they stand.
    EXPECT_EQ(g.money.gSeatWinnings[0], -12.75);
    // The seat's total is the rounded stake plus the winnings. A stake of 1000.5 goes down to 1000
    // and 2501.5 goes up to 2502, both to the even neighbour.
    EXPECT_EQ(g.money.gSeatTotal[0], 1000 - 12.75);
    EXPECT_EQ(g.money.gSeatWinnings[1], 3.5);
    EXPECT_EQ(g.money.gSeatTotal[1], 2502 + 3.5);
    // The labels show whole dollars while the state keeps the cents: 987.25 reads as $987 and
    // 2505.5 as $2,506.
    EXPECT_EQ(ui().lblPlayerTotal[0]->text(), "$987");
    EXPECT_EQ(ui().lblPlayerWinnings[0]->text(), "($13)");  // en_US shows a negative amount so
    EXPECT_EQ(ui().lblPlayerTotal[1]->text(), "$2,506");
    EXPECT_EQ(ui().txtUnitValue->digits(), "50");
    // At 15 twips to the pixel, Top 600 is 40, and the width of 11250 and height of 5100 are 750
    // by 340.
    EXPECT_EQ(table->geometry().top(), 40);
    EXPECT_EQ(table->geometry().size(), QSize(750, 340));
}

TEST_F(TableLoad, StoredMoneyTheProgramCannotHoldOrShowCountsAsMissing)
{
    // The first three fields are the stored texts and the last two are what must come of them. The
    // money is stake plus winnings, with an unusable part counted as 0.
    struct Case { const char* stake; const char* win; const char* unit; const char* unitShown; double money; };
    // The value 2147483648 is one more than a 32-bit integer holds, and 2147483647.5 rounds up to
    // it. A negative stake counts as 0, so -500 with 25.5 won gives 25.5. The stake 99999999 is
    // kept but 123456789 is not, and 1e999 is too large for a double. The unit values 12.5, -20
    // and 99999 become 0.
    const Case cases[] = {
        {"2147483648", " 40", " 20", "20", 40},
        {" 1e15", " 1e15", " 12.5", "0", 0},
        {"-1e15", "-1e15", "-20", "0", 0},
        {" 2147483647.5", " 0", " 99999", "0", 0},
        {"-500", " 25.5", " 9999", "9999", 25.5},
        {" 123456789", "-7", " 15", "15", -7},
        {" 99999999", " 1e999", " 10", "10", 99999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        load(QStringLiteral("[Player1Stats]\nStake=%1\nWin=%2\n[Misc]\nUnitValue=%3\n")
                 .arg(QLatin1String(c.stake), QLatin1String(c.win), QLatin1String(c.unit)));
        EXPECT_TRUE(t.errors.reports.empty()) << "the table loads";
        EXPECT_EQ(g.money.gSeatTotal[0], c.money);
        EXPECT_EQ(ui().lblPlayerTotal[0]->text(), money(c.money));
        EXPECT_EQ(ui().txtUnitValue->digits(), c.unitShown);
        // Chips are priced from this field, so it must not differ from what the user reads in the
        // box.
        EXPECT_EQ(g.money.unitValue, QString::fromLatin1(c.unitShown).toInt()) << "what the box shows is in force";
    }
}

TEST_F(TableLoad, StoredSizeOfZeroOrLessTakesTheLaidOutSize)
{
    struct Case { const char* ini; QSize size; };
    // Width and height are judged separately. In the second case the height of -15 falls back to
    // 327 while the width of 11250 still gives 750, and in the third the missing width gives 721.
    const Case cases[] = {
        {"[frmBaccTable]\nTop= 0\nHeight= 0\nWidth= 0\n", {721, 327}},
        {"[frmBaccTable]\nTop= 150\nHeight=-15\nWidth= 11250\n", {750, 327}},
        {"[frmBaccTable]\nHeight= 5100\n", {721, 340}},
    };
    for (const Case& c : cases) {
        load(QString::fromLatin1(c.ini));
        EXPECT_EQ(table->geometry().size(), c.size) << c.ini;
    }
    load(QStringLiteral("[frmBaccTable]\nHeight= 0\nWidth= 0\n"));
    EXPECT_EQ(table->y(), 0) << "Top still reads 0 when missing";
}

TEST_F(TableLoad, LearnAreaShownOnlyForTrueInAnyCase)
{
    struct Case { const char* ini; bool shown; };
    // Only the word true switches the area on, whatever its case. A 1 does not, and neither does a
    // missing entry.
    const Case cases[] = {
        {"[File]\nLearn=true\n", true},
        {"[File]\nLearn=TRUE\n", true},
        {"[File]\nLearn=False\n", false},
        {"[File]\nLearn=1\n", false},
        {"[Misc]\nUnitValue= 10\n", false},
    };
    for (const Case& c : cases) {
        load(QString::fromLatin1(c.ini));
        for (QWidget* w : std::initializer_list<QWidget*>{ui().shpCardNeedP, ui().lblCardNeedP,
                                                          ui().shpCardNeedB, ui().lblCardNeedB})
            EXPECT_EQ(w->isVisibleTo(table.get()), c.shown) << c.ini;
        // The caption is checked just for the cases in which the area is shown.
        if (c.shown) {
            const QString caption = QStringLiteral(
                "This area will contain\r\nthe card values required\r\nfor wins, ties, and loses.");
            EXPECT_EQ(ui().lblCardNeedP->text(), caption);
            EXPECT_EQ(ui().lblCardNeedB->text(), caption);
        }
    }
}

TEST_F(TableLoad, UnloadWritesGeometryThenReturnsTheBets)
{
    loadOpenForBetting();
    // These pixels come back below as twips: 30 * 15 = 450 for Top and 20 * 15 = 300 for Left. The
    // size of 721 by 327 gives a width of 10815 and a height of 4905.
    table->move(20, 30);
    // The sign of a chip starts at 0, so it has to be set to add before lblBetInc_Click is called
    // without a mouse press.
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Banker, 5, 0);
    access().lblBetInc_Click(Bet::Tie, 2, 1);
    // Any value other than 0 will do here, so that the reset by the unload can be seen.
    g.gShoeLastPos[0] = 77;
    ASSERT_EQ(g.money.gSeatTotal[0], 950);
    // The unload handler is called directly and the table object lives on, so its boxes and
    // amounts can still be read afterwards.
    table->Form_Unload();

    // Twips, as numbers with their leading blank, in this order.
    const QString ini = t.readIni();
    const QStringList written{"Top= 450", "Left= 300", "Height= 4905", "Width= 10815"};
    qsizetype at = ini.indexOf("[frmBaccTable]");
    ASSERT_GE(at, 0) << ini.toStdString();
    for (const QString& line : written) {
        // Each search starts where the last line was found, so the loop checks the order as well
        // as the presence. A line that is missing gives -1 and fails the same comparison.
        const qsizetype next = ini.indexOf(line, at);
        EXPECT_GT(next, at) << line.toStdString() << " in " << ini.toStdString();
        at = next;
    }
    EXPECT_EQ(g.gShoeLastPos[0], 0);
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
    EXPECT_EQ(g.money.gSeatTotal[1], 1000);
    EXPECT_EQ(units(Bet::Banker, 0), "0");
    EXPECT_EQ(amount(Bet::Tie, 1), 0);

    // The next start restores Top and the size, whatever Left was.
    load(QString());
    // A null string leaves the file as the unload wrote it, so Top= 450 is read back as 30 pixels.
    EXPECT_EQ(table->y(), 30);
    EXPECT_EQ(table->size(), QSize(721, 327));
}

TEST_F(TableLoad, ReturnBetsGivesEachBetBackWithTheMoneyItTook)
{
    loadOpenForBetting();
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Banker, 5, 0);  // $50 at $10 a unit
    access().lblBetInc_Click(Bet::Tie, 2, 1);
    access().lblBetInc_Click(Bet::Player, 2, 1);
    access().lblBetInc_Click(Bet::Player, 1, 1);
    ASSERT_EQ(g.money.gSeatTotal[0], 950);
    // Seat 1 has 2 Tie units and 2 + 1 Player units standing, $20 + $30, so it holds $950 just as
    // seat 0 does after its $50.
    ASSERT_EQ(g.money.gSeatTotal[1], 950);
    // A unit value typed and not accepted prices nothing that goes back.
    ui().txtUnitValue->setFocus();
    ui().txtUnitValue->setDigits("20");

    // The refund has to use the amounts stored when the bets were made. Pricing seat 0's 5 units
    // at the typed 20 would give back $100 for a bet that took $50.
    access().prcReturnBets();

    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
    EXPECT_EQ(g.money.gSeatTotal[1], 1000);
    EXPECT_EQ(ui().lblPlayerTotal[0]->text(), "$1,000");
    EXPECT_EQ(ui().lblPlayerTotal[1]->text(), "$1,000");
    for (int s = 0; s < 2; ++s)
        for (Bet bet : {Bet::Tie, Bet::Banker, Bet::Player}) {
            EXPECT_EQ(units(bet, s), "0");
            EXPECT_EQ(amount(bet, s), 0);
        }
}

TEST_F(TableLoad, ReturnBetsGivesAnUnfinishedEntryItsMoneyBack)
{
    // With a stake of $100, the 4 units at $10 leave $60, so a lost refund would show at once.
    loadOpenForBetting(100);
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Banker, 2, 0);
    access().lblBetInc_Click(Bet::Banker, 2, 0);  // 4 units, $40
    ASSERT_EQ(g.money.gSeatTotal[0], 60);
    box(Bet::Banker, 0)->setDigits("");  // the entry being typed
    // The emptied box would count as no bet at all. The $40 comes back because the stored amount
    // is used, and the box is set to 0 again.
    access().prcReturnBets();
    EXPECT_EQ(g.money.gSeatTotal[0], 100);
    EXPECT_EQ(units(Bet::Banker, 0), "0");
    EXPECT_EQ(amount(Bet::Banker, 0), 0);
}

TEST_F(TableLoad, PointerMoveResetsThePointerAndClearsAdvice)
{
    // Learn is on so that the card-need panels and labels are visible before the move. Otherwise
    // the checks for hidden labels would pass without proving anything.
    load(QStringLiteral("[File]\nLearn=True\n"));
    // The override cursor belongs to the whole application, not to this table. If the move did not
    // take it off, it would still be set for the tests that follow.
    QGuiApplication::setOverrideCursor(Qt::SizeVerCursor);
    // Both accessors give write access to the table's own flags. The test uses them to set up a
    // changed pointer with advice showing, without playing a hand.
    access().mPointerReset() = false;
    access().mAdviceShown() = true;
    access().Form_MouseMove();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(access().mPointerReset());
    EXPECT_FALSE(access().mAdviceShown());
    EXPECT_FALSE(ui().lblCardNeedP->isVisibleTo(table.get()));
    EXPECT_FALSE(ui().lblCardNeedB->isVisibleTo(table.get()));
    EXPECT_TRUE(ui().shpCardNeedP->isVisibleTo(table.get())) << "the panels stay";
    EXPECT_TRUE(ui().shpCardNeedB->isVisibleTo(table.get()));
}

TEST_F(TableLoad, MarkCardTimersArmedByTheTable)
{
    load();
    ASSERT_EQ(records->cards.gMarkCards.size(), 1u);
    MarkCard* card = records->cards.gMarkCards.begin()->second;
    // Loading may have left the timer running, so it is stopped first and the call below has to be
    // what starts it.
    card->Timer1->stop();
    access().prcMarkCardTimersOn();
    EXPECT_TRUE(card->Timer1->isActive());
}
