// The marking card window: creation, load geometry, scroll bars, drawing a
// hand, clearing, the key and the timer.

#include "RecordsFixture.h"

#include "CardsDealt.h"
#include "ErrorReport.h"
#include "MarkCardCell.h"
#include "MarkCardLayout.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <cstdio>

using platform::toTwips;
using platform::twips;

namespace {

// A widget's box in twips. The fields come from x(), y(), width() and height(), so a child's box
// is relative to its parent and a window's to the screen. A pixel is 15 twips at the usual 96 dpi,
// which is why comparisons with a computed size allow 15 either way.
struct TwipsBox {
    int left, top, width, height;
};

TwipsBox twipsOf(const QWidget* w)
{
    return {toTwips(w->x()), toTwips(w->y()), toTwips(w->width()), toTwips(w->height())};
}

// The available area leaves out task bars and docks, so the expected sizes follow the desktop the
// tests run on and no screen size is written into them.
int screenWidth() { return toTwips(QGuiApplication::primaryScreen()->availableGeometry().width()); }
int screenHeight() { return toTwips(QGuiApplication::primaryScreen()->availableGeometry().height()); }

} // namespace

// Drives a real card window through the game state of shoe 0. The tests count hands from 0 and
// expect hand n in shpTBP[n] and lblTBP[n], which holds as long as the card starts empty and each
// hand goes through record once.
class MarkCardTest : public RecordsTest {
protected:
    // One hand as the settlement hands it to the card.
    void record(const char* result, std::optional<int32_t> units = std::nullopt, int16_t player = 0,
                int16_t banker = 0, bool natural = false)
    {
        // The hand is counted and its result, totals, naturals and units are stored before
        // SetCardView runs, since SetCardView takes no hand as an argument, only the windows and
        // the shoe.
        ++g.gHandsDealt[0];
        g.gLastResult[0] = std::string(result);  // a temporary: GCC 12 warns falsely on the char* copy at -O3
        g.gPlayerHandTotal[0] = player;
        g.gBankerHandTotal[0] = banker;
        g.gPlayerNatural[0] = natural;
        // Only the player's natural follows the argument; the banker's is cleared so that one from
        // an earlier hand can't carry over.
        g.gBankerNatural[0] = false;
        g.gHandUnits[0] = units;
        SetCardView(windows, 0);
    }

    // Gives an empty card between shoes. The grid height is not among the values reset here, which
    // TheTenthRowGrowsTheGridForGood relies on.
    void newShoe()
    {
        // What the shuffle does to the card, without dealing a shoe.
        ClearCardView(windows, 0);
        g.gHandsDealt[0] = 0;
        // These fields together are the run carried from hand to hand. Leaving one at its old
        // value would start the next shoe in the wrong column or with the wrong total.
        g.gMarkCardRun[0] = g.gMarkCardColumn[0] = g.gMarkCardColumnTies[0] = g.gMarkCardTotal[0] = 0;
        g.gMarkCardTotalShown[0] = false;
    }

    // Turns a cell's position back into its place on the card: rows start at 1, 510 twips down and
    // 300 apart, and columns at 0, 60 twips in and 345 apart. A cell at y 1110 is in row (1110 -
    // 510) / 300 + 1 = 3, and one at x 405 is in column 1.
    static int cellRow(MarkCard* card, int n) { return (toTwips(card->shpTBP[n]->y()) - 510) / 300 + 1; }
    static int cellColumn(MarkCard* card, int n) { return (toTwips(card->shpTBP[n]->x()) - 60) / 345; }
};

TEST_F(MarkCardTest, NewCardViewFormCreatesOneCardAndFindsItAgain)
{
    MarkCard* card = newCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle(), "Marking Card for Player 3");
    EXPECT_EQ(windows.cards.gMarkCardHwnd[0], card->hWnd());
    EXPECT_NE(card->hWnd(), 0);
    EXPECT_TRUE(windows.cards.gMarkCardLoaded);
    EXPECT_EQ(windows.cards.gMarkCards.count(QString::number(card->hWnd())), 1u);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->Picture1->palette().color(QPalette::Window), QColor(Qt::white));

    // Passing the handle of a card that already exists must find that card again, so the
    // collection still holds one entry.
    int32_t handle = card->hWnd();
    int16_t index = 0;
    NewCardViewForm(windows, handle, index);
    EXPECT_EQ(windows.cards.gMarkCards.size(), 1u);

    RemoveCardViewForm(windows, card);
    EXPECT_TRUE(windows.cards.gMarkCards.empty());
    RemoveCardViewForm(windows, card);  // goes on past a missing entry
    // Removal only took the entry out; the widget is still alive. It is put back under the same
    // key, the window handle as text, so the collection matches the open window again at the end.
    windows.cards.gMarkCards[QString::number(card->hWnd())] = card;
}

TEST_F(MarkCardTest, LoadWithoutStoredKeysFitsTheMainArea)
{
    MarkCard* card = newCard();
    const TwipsBox at = twipsOf(card);
    // The width is always 500 short of the screen, so the left edge comes to 500 / 2 - 150 = 100
    // on any screen. The next test uses that 100 directly.
    const int width = screenWidth() - 500;
    EXPECT_NEAR(at.width, width, 15);
    EXPECT_NEAR(at.left, (screenWidth() - width) / 2 - 150, 15);
    EXPECT_EQ(at.top, 0);
    EXPECT_NEAR(at.height, std::min(screenHeight() - 1200, 3855), 15);
    EXPECT_EQ(toTwips(card->Picture1->width()), 30000);
    EXPECT_EQ(toTwips(card->Picture1->height()), 3210);
    EXPECT_EQ(windows.cards.gMarkCardGridHeight, 3210);
    // The frame and every line span the grid.
    EXPECT_EQ(twipsOf(card->Shape1).width, 30000 - 45);
    ASSERT_EQ(card->lneHLine.size(), 11u);
    // Line positions are already in twips, unlike a widget's pixels, so they aren't converted. The
    // check starts at element 2, expected at 465 + 900 = 1365; element 10 is expected at 8565.
    for (size_t i = 2; i < card->lneHLine.size(); ++i)
        EXPECT_EQ(card->lneHLine[i]->y(), 465 + 900 * int(i - 1)) << i;
    for (MarkCardLine* line : card->lneHLine) {
        EXPECT_EQ(line->x1(), 15);
        // Each line runs from 15 to the frame's width plus 15, so it has to be set again whenever
        // the frame's width changes.
        EXPECT_EQ(line->x2(), toTwips(card->Shape1->width()) + 15);
    }
}

TEST_F(MarkCardTest, LoadKeepsOnlyTheStoredTopAndStaysUsableWhenLow)
{
    // All four keys are stored, with values far from the defaults, so a card that took Left,
    // Height or Width from the file would miss the expected sizes below.
    t.writeIni("[frmMarkCard0]\nTop= 1500\nLeft= 4000\nHeight= 600\nWidth= 900\n");
    MarkCard* card = newCard();
    const TwipsBox at = twipsOf(card);
    EXPECT_EQ(at.top, 1500);
    EXPECT_NEAR(at.left, 100, 15);
    EXPECT_NEAR(at.width, screenWidth() - 500, 15);
    EXPECT_NEAR(at.height, std::min(screenHeight() - 1500 - 1200, 3855), 15);
    // The card is deleted so that newCard has to load a fresh one, which then reads the file
    // written next.
    delete card;

    // Little room left: the card takes what there is.
    t.writeIni(QStringLiteral("[frmMarkCard0]\nTop= %1\n").arg(screenHeight() - 1200 - 900));
    // The room is the screen height less the stored top less 1200, which this top makes exactly
    // 900.
    card = newCard();
    EXPECT_NEAR(twipsOf(card).height, 900, 15);
    delete card;

    // A stored top near the bottom leaves no room: the card keeps a usable size.
    t.writeIni(QStringLiteral("[frmMarkCard0]\nTop= %1\n").arg(screenHeight() - 300));
    // Here the same sum gives 300 - 1200 = -900, which can't be a height, so the card falls back
    // to at least 1500. The 900 above stays as it is, so 1500 is a fallback and not a minimum for
    // every card.
    card = newCard();
    EXPECT_GE(twipsOf(card).height, 1500);
    EXPECT_GE(twipsOf(card).width, 1500);
}

TEST_F(MarkCardTest, UnloadStoresTheGeometryAndLeavesTheCollection)
{
    MarkCard* card = newCard();
    card->move(twips(300), twips(4500));
    card->resize(twips(9000), twips(3000));
    // Closing is what writes the geometry, in twips, and takes the card out of the collection. It
    // does not destroy the widget, so the test deletes it itself.
    card->close();
    EXPECT_EQ(ini("frmMarkCard0", "Top"), "4500");
    EXPECT_EQ(ini("frmMarkCard0", "Left"), "300");
    EXPECT_EQ(ini("frmMarkCard0", "Height"), "3000");
    EXPECT_EQ(ini("frmMarkCard0", "Width"), "9000");
    EXPECT_TRUE(windows.cards.gMarkCards.empty());
    delete card;
}

TEST_F(MarkCardTest, ScrollBarsFollowTheWindowSize)
{
    MarkCard* card = newCard();
    card->resize(twips(9000), twips(2400));  // narrower and lower than the grid
    // Both bars are 225 thick. Each gives up that much at its far end when both are needed, and
    // the corner piece fills the square between them, starting one pixel (15 twips) earlier.
    const int W = 9000, H = 2400;
    EXPECT_EQ(twipsOf(card->HScroll1).top, H - 225);
    EXPECT_EQ(twipsOf(card->HScroll1).height, 225);
    EXPECT_EQ(twipsOf(card->VScroll1).left, W - 225);
    EXPECT_EQ(twipsOf(card->VScroll1).width, 225);
    EXPECT_EQ(twipsOf(card->VScroll1).height, H - 225);
    EXPECT_EQ(twipsOf(card->HScroll1).width, W - 225);
    EXPECT_TRUE(card->ScrollCorner->isVisible());
    EXPECT_EQ(twipsOf(card->ScrollCorner).left, W - 225 - 15);
    EXPECT_EQ(twipsOf(card->ScrollCorner).top, H - 225 - 15);

    // A bar's maximum is the grid's size less what is visible beside the other bar: 30000 - 8775 =
    // 21225 across and 3210 - 2175 = 1035 down.
    const int hMax = 30000 - (W - 225);
    const int vMax = 3210 - (H - 225);
    EXPECT_EQ(card->HScroll1->maximum(), hMax);
    EXPECT_EQ(card->VScroll1->maximum(), vMax);
    // The steps are a sixteenth and a quarter of the maximum, cut to whole numbers, plus 1 so that
    // a small range never gives a step of 0. Here that is 1327 and 5307 across, 65 and 259 down.
    EXPECT_EQ(card->HScroll1->singleStep(), hMax / 16 + 1);
    EXPECT_EQ(card->HScroll1->pageStep(), hMax / 4 + 1);
    EXPECT_EQ(card->VScroll1->singleStep(), vMax / 16 + 1);
    EXPECT_EQ(card->VScroll1->pageStep(), vMax / 4 + 1);

    // Scrolling moves the grid.
    card->HScroll1->setValue(3000);
    card->VScroll1->setValue(300);
    // The grid's offset is the bar's value negated. Cells keep their own positions inside the
    // grid, so scrolling does not change what cellRow and cellColumn return.
    EXPECT_EQ(card->gridLeft(), -3000);
    EXPECT_EQ(card->gridTop(), -300);

    // A window higher than the grid: the vertical bar stands out of view and
    // the corner goes; the horizontal bar takes the whole width.
    card->resize(twips(9000), twips(6000));
    EXPECT_EQ(twipsOf(card->VScroll1).left, 9000);
    EXPECT_FALSE(card->ScrollCorner->isVisible());
    EXPECT_EQ(twipsOf(card->HScroll1).width, 9000);
    EXPECT_EQ(card->VScroll1->maximum(), 0);
    // The computed maximum is negative here, 3210 - 5775 = -2565, while the bar itself stops at 0.
    // The step is taken from the size of the computed value: 2565 / 16 = 160, plus 1 is 161.
    EXPECT_EQ(card->vScrollMaximum(), 3210 - (6000 - 225));
    EXPECT_EQ(card->VScroll1->singleStep(), std::abs(card->vScrollMaximum() / 16) + 1);
}

TEST(MarkCardScrollSteps, MaximumOfAHundredStepsBySevenAndTwentySix)
{
    // This test needs no game, so it builds a card without the fixture or NewCardViewForm. The
    // card refers to the record windows and is declared after them, so it is destroyed first.
    TestContext t;
    records::Host host;
    records::RecordWindows windows{t.context, host};
    MarkCard card(windows);
    card.setScrollMaxima(100, 100);
    // 100 / 16 is cut to 6 and 100 / 4 is 25; adding 1 gives 7 and 26.
    EXPECT_EQ(card.HScroll1->singleStep(), 7);
    EXPECT_EQ(card.HScroll1->pageStep(), 26);
    EXPECT_EQ(card.VScroll1->singleStep(), 7);
    EXPECT_EQ(card.VScroll1->pageStep(), 26);
}

TEST_F(MarkCardTest, DrawsTheOpeningOfAShoe)
{
    g.gShowScore = false;
    // With the player in blue, the banker's cells are dark red and the player's dark blue; ties
    // are green either way.
    g.gShoePlayerBlue[0] = true;
    MarkCard* card = newCard();
    // The units bring the total to 2, 2, 1, 1 and -2. The first four hands stay in column 0, whose
    // label ends at 1; the player's win opens column 1, whose label shows -2.
    record("B", 2);
    record("B", std::nullopt);
    record("T", -1);
    record("B", 0);
    record("P", -3, 8, 2, true);

    ASSERT_GE(card->shpTBP.size(), 5u);
    const int rows[] = {1, 2, 3, 4, 1};
    const int columns[] = {0, 0, 0, 0, 1};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(cellRow(card, n), rows[n]) << n;
        EXPECT_EQ(cellColumn(card, n), columns[n]) << n;
        EXPECT_TRUE(card->shpTBP[n]->isVisibleTo(card)) << n;
        EXPECT_TRUE(card->lblTBP[n]->isVisibleTo(card)) << n;
        EXPECT_EQ(card->shpTBP[n]->height(), card->shpTBP[0]->height());
    }
    EXPECT_EQ(card->lblTBP[0]->text(), "2");
    // A hand without a bet has an empty cell, while a bet that came out even shows 0. That is why
    // the units are optional and not simply 0.
    EXPECT_EQ(card->lblTBP[1]->text(), "");
    EXPECT_EQ(card->lblTBP[2]->text(), "1");
    EXPECT_EQ(card->lblTBP[3]->text(), "0");
    EXPECT_EQ(card->lblTBP[4]->text(), "3");
    // A loss is shown by the colour alone: the text is the number without its sign, so -1 reads 1
    // in dark red.
    EXPECT_EQ(card->lblTBP[2]->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(card->lblTBP[3]->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(card->shpTBP[0]->borderColor(), QColor(192, 0, 0));
    EXPECT_EQ(card->shpTBP[2]->borderColor(), QColor(0, 192, 0));
    EXPECT_EQ(card->shpTBP[4]->borderColor(), QColor(0, 0, 128));
    // This test does not set gShowNaturals, so the oval also depends on the value the state starts
    // with.
    EXPECT_TRUE(card->shpTBP[4]->isOval());
    EXPECT_FALSE(card->shpTBP[3]->isOval());

    // 90 headers from the first winner; totals above each column.
    ASSERT_EQ(card->lblBP.size(), 90u);
    // Even headers repeat the first winner and odd ones the other side, so header 89 is P when B
    // won first.
    EXPECT_EQ(card->lblBP[0]->text(), "B");
    EXPECT_EQ(card->lblBP[1]->text(), "P");
    EXPECT_EQ(card->lblBP[89]->text(), "P");
    EXPECT_EQ(toTwips(card->lblBP[89]->x()), 75 + 345 * 89);
    EXPECT_EQ(card->lblTotal[0]->text(), "1");
    ASSERT_GE(card->lblTotal.size(), 2u);
    EXPECT_EQ(card->lblTotal[1]->text(), "-2");
    EXPECT_EQ(card->lblTotal[1]->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(toTwips(card->lblTotal[1]->x()), 30 + 345);
}

TEST_F(MarkCardTest, WithoutAnyBetNoTotalShowsAndScoresAreTheCellText)
{
    g.gShowScore = true;
    MarkCard* card = newCard();
    record("B", std::nullopt, 5, 7);
    record("P", std::nullopt, 9, 0);
    record("T", std::nullopt, 6, 6);
    EXPECT_FALSE(card->lblTotal[0]->isVisibleTo(card));
    // The player's win opened a second column, yet no second label was made: a total's label is
    // loaded only when there is a total to show.
    EXPECT_EQ(card->lblTotal.size(), 1u);
    // The winner's total comes first, so a banker win of 7 to 5 reads 75 and a player win of 9 to
    // 0 reads 90. A tie needs only one figure.
    EXPECT_EQ(card->lblTBP[0]->text(), "75");
    EXPECT_EQ(card->lblTBP[1]->text(), "90");
    EXPECT_EQ(card->lblTBP[2]->text(), "6");
}

TEST_F(MarkCardTest, ARunningTotalPastSixteenBitsIsReportedAndStopsTheDrawing)
{
    MarkCard* card = newCard();
    record("B", 1);
    // The total is set just below the 16-bit limit of 32767, so the next 100 units would make
    // 32800.
    g.gMarkCardTotal[0] = 32'700;
    EXPECT_THROW(record("B", 100), platform::ErrorReported);
    ASSERT_EQ(t.errors.reports.size(), 1u);
    EXPECT_EQ(t.errors.reports[0].label, "SetCardView");
    // The failure comes before anything is kept: the total stays as it was and no cell is added
    // for the hand.
    EXPECT_EQ(g.gMarkCardTotal[0], 32'700);
    EXPECT_EQ(card->shpTBP.size(), 1u);
}

TEST_F(MarkCardTest, ANewCellStartsWithTheColourOfTheFirstCell)
{
    MarkCard* card = newCard();
    // The loss turns the first cell's text dark red. The second hand has no bet and so sets no
    // colour, which leaves the one its label was created with.
    record("B", -2);
    record("B", std::nullopt);
    EXPECT_EQ(card->lblTBP[1]->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

TEST_F(MarkCardTest, TheTenthRowGrowsTheGridForGood)
{
    MarkCard* card = newCard();
    for (int i = 0; i < 9; ++i)
        record("P");
    // Nine rows fit the loaded height of 3210. The tenth adds one row pitch of 300, and the frame
    // follows at 45 less than the grid.
    EXPECT_EQ(card->gridHeight(), 3210);
    record("P");
    EXPECT_EQ(card->gridHeight(), 3510);
    EXPECT_EQ(twipsOf(card->Shape1).height, 3510 - 45);
    newShoe();
    // Clearing keeps the grown height, and a first-row hand in the next shoe does not shrink it.
    EXPECT_EQ(card->gridHeight(), 3510);
    record("B");
    EXPECT_EQ(card->gridHeight(), 3510);
}

TEST_F(MarkCardTest, ANewCellPastTheRightEdgeScrollsIntoView)
{
    MarkCard* card = newCard();
    card->resize(twips(6000), twips(3000));
    // The window is lower than the grid, so the vertical bar is in view and takes 225 off the
    // width, leaving 5775.
    const int visible = 6000 - 225;
    int n = 0;
    for (; n < 40; ++n) {
        // Alternating winners open a column with every hand, so n is both the hand and its column.
        record(n % 2 ? "P" : "B");
        const int right = toTwips(card->shpTBP[n]->x() + card->shpTBP[n]->width());
        // Column 15 ends at 60 + 5175 + 285 = 5520 and fits; column 16 ends at 5865 and does not.
        // The loop leaves with that cell already drawn and n still naming it.
        if (60 + 345 * n + 285 > visible)
            break;
        ASSERT_EQ(card->gridLeft(), 0) << n;
        ASSERT_LE(right, visible);
    }
    ASSERT_LT(n, 40);
    // The cell ends two cell widths inside the visible width.
    const int right = toTwips(card->shpTBP[n]->x() + card->shpTBP[n]->width()) + card->gridLeft();
    // The target is 5775 - 570 = 5205, so the grid moves about 660 to the left when the cell
    // ending at 5865 is drawn.
    EXPECT_NEAR(right, visible - 2 * 285, 15);
    EXPECT_EQ(card->HScroll1->value(), -card->gridLeft());

    // A shoe that alternates to the grid's edge stops scrolling at the bar's end.
    for (++n; n < 100; ++n)
        record(n % 2 ? "P" : "B");
    // Column 99 would end at 34500, past the grid's 30000, so the scroll position must stop at the
    // bar's maximum instead of following the cell.
    EXPECT_EQ(card->HScroll1->value(), card->HScroll1->maximum());
    EXPECT_EQ(card->gridLeft(), -card->HScroll1->maximum());

    ClearCardView(windows, 0);
    EXPECT_EQ(card->gridLeft(), 0);
    EXPECT_EQ(card->HScroll1->value(), 0);
}

TEST_F(MarkCardTest, AWholeShoeDrawsEveryCellWhereTheLayoutPutsIt)
{
    // A real shoe is dealt by the engine, whose hooks draw the card. The same hands then go
    // through the pure layout, and every widget is compared with what the layout returns.
    g.gShowScore = false;
    g.gShowNaturals = true;
    MarkCard* card = newCard();
    shuffle(8);
    const std::vector<PlayedHand> hands = playShoe();
    // Guards against a shoe that ended early, which would let the comparison pass on a handful of
    // cells.
    ASSERT_GT(hands.size(), 60u);

    records::MarkCardRun run;
    records::MarkCardGeometry geometry;
    // The layout starts from the same height as a freshly loaded card; otherwise the two would
    // disagree on when the grid grows.
    geometry.loadedGridHeight = geometry.gridHeight = 3210;
    for (size_t n = 0; n < hands.size(); ++n) {
        records::MarkCardHand h;
        h.result = hands[n].result;
        h.playerTotal = hands[n].playerTotal;
        h.bankerTotal = hands[n].bankerTotal;
        h.natural = hands[n].natural;
        h.units = hands[n].units;
        h.playerBlue = g.gShoePlayerBlue[0];
        h.showScore = false;
        // The run carries column, row and total from one hand to the next, so the hands must go in
        // the order played. showNaturals is not set in this loop, so its default has to agree with
        // the gShowNaturals set above.
        const records::MarkCardDrawing d = records::recordHand(run, h, geometry);
        if (d.gridHeight)
            geometry.gridHeight = *d.gridHeight;
        // Checked before indexing, so a card with too few cells fails here instead of reading past
        // the array.
        ASSERT_LT(n, card->shpTBP.size());
        EXPECT_EQ(toTwips(card->shpTBP[n]->x()), d.shapeLeft) << n;
        EXPECT_EQ(toTwips(card->shpTBP[n]->y()), d.shapeTop) << n;
        EXPECT_EQ(toTwips(card->lblTBP[n]->x()), d.textLeft) << n;
        EXPECT_EQ(toTwips(card->lblTBP[n]->y()), d.textTop) << n;
        EXPECT_EQ(card->lblTBP[n]->text().toStdString(), d.text) << n;
        EXPECT_EQ(card->shpTBP[n]->isOval(), d.oval) << n;
        EXPECT_EQ(card->shpTBP[n]->borderColor(), QColor(d.border.red, d.border.green, d.border.blue)) << n;
    }
    EXPECT_EQ(card->shpTBP.size(), hands.size());
    EXPECT_EQ(g.gMarkCardColumn[0], run.column);
    EXPECT_EQ(g.gMarkCardTotal[0], run.total);
    card->HScroll1->setValue(0);
    screenshot(card, QStringLiteral("marking-card-shoe"));

    // The next shuffle empties the card: element 0 of each array, hidden.
    shuffle(8);
    // Element 0 of each array stays because the later elements are made from it; it is hidden
    // until the next shoe needs it.
    EXPECT_EQ(card->shpTBP.size(), 1u);
    EXPECT_EQ(card->lblTBP.size(), 1u);
    EXPECT_EQ(card->lblBP.size(), 1u);
    EXPECT_EQ(card->lblTotal.size(), 1u);
    EXPECT_FALSE(card->shpTBP[0]->isVisibleTo(card));
    EXPECT_FALSE(card->lblBP[0]->isVisibleTo(card));
    EXPECT_FALSE(windows.cards.gMarkCardStarted[0]);
    EXPECT_TRUE(g.gShoeShuffled[0]);
    EXPECT_EQ(g.gMarkCardColumn[0], 0);
}

TEST_F(MarkCardTest, ActivatingTheCardCancelsAPendingMove)
{
    MarkCard* card = newCard();
    card->Timer1->start();
    // The handler is called directly, so the result does not depend on whether the platform really
    // activates the window.
    card->Form_Activate();
    EXPECT_FALSE(card->Timer1->isActive());
    EXPECT_TRUE(card->Timer1->isSingleShot());
    EXPECT_EQ(card->Timer1->interval(), 500);
    EXPECT_FALSE(card->tmrDeal->isActive());
}

TEST_F(MarkCardTest, NinetyHandsWithEveryRecordWindowOpenTakeWellUnderASecond)
{
    g.gShowCardsDealtCount = true;
    MarkCard* card = newCard();
    // Narrower than the grid, so that cells past the right edge make the card scroll within the
    // measured time.
    card->resize(twips(11000), twips(3855));
    shuffle(8);
    cardsDealtWindow(windows).show();
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    // Lets the windows finish their first painting before the clock starts.
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < 90; ++n) {
        // Ninety hands can outlast a shoe. The shuffle on the way counts towards the limit and is
        // also printed by itself, so a slow run can be traced to it.
        if (g.gShoeEnded[0]) {
            QElapsedTimer shuffling;
            shuffling.start();
            shuffle(8);
            std::printf("(a shuffle on the way: %lld ms)\n", static_cast<long long>(shuffling.elapsed()));
        }
        // The bets go round in threes: one unit on the player, two on the banker, then none, so
        // empty cells are drawn as well.
        deal(n % 3 == 0 ? 1 : 0, n % 3 == 1 ? 2 : 0, 0);
    }
    const qint64 elapsed = clock.elapsed();
    // What the screen shows, before the event loop has run again.
    if (std::getenv("ORVALE_SCREENSHOTS")) {
        // Reads the pixels from the screen and does not ask the widget to paint itself again, as
        // grab() would, so a cell not yet painted would be missing from the picture.
        const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(card->winId());
        shown.save(QDir(QString::fromLocal8Bit(std::getenv("ORVALE_SCREENSHOTS")))
                       .filePath(QStringLiteral("marking-card-run.png")));
    }
    RecordProperty("milliseconds", static_cast<int>(elapsed));
    std::printf("90 hands drawn with the list and count open: %lld ms\n", static_cast<long long>(elapsed));
    EXPECT_LT(elapsed, 1000);
}
