// The dealt-card list and count windows: their lines over a shoe, position,
// keep on top and what closing each does.

#include "RecordsFixture.h"

#include "CardsDealt.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using platform::toTwips;
using platform::twips;

namespace {

// The counts come in the order of the columns: spade, club, diamond, heart. The casts are needed
// because braces do not allow an int to narrow to int16_t.
engine::DealtCountRow row(const char* name, int spade, int club, int diamond, int heart)
{
    engine::DealtCountRow r;
    r.name = name;
    r.suits = {int16_t(spade), int16_t(club), int16_t(diamond), int16_t(heart)};
    return r;
}

QStringList linesOf(QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

TEST(CountLine, PutsTheNameAndOneDigitPerSuitInTheirColumns)
{
    struct Case {
        std::optional<engine::DealtCountRow> row;
        const char* line;
    };
    // The name is padded to five places, the digits stand at 5, 8, 11 and 14, and six blanks fill
    // the line to 21. One digit is enough for an eight-deck shoe, which holds eight of each card.
    // A row without a value gives a blank line of the same length.
    const std::vector<Case> cases = {
        {row("Queen", 2, 0, 1, 8), "Queen2  0  1  8      "},
        {row("Queen", 8, 8, 8, 8), "Queen8  8  8  8      "},
        {row("10", 0, 3, 0, 1), "10   0  3  0  1      "},
        {row("1", 1, 0, 0, 0), "1    1  0  0  0      "},
        {std::nullopt, "                     "},
    };
    for (const Case& c : cases) {
        const std::string line = CountLine(c.row);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 21u);
    }
}

class CardsDealtTest : public RecordsTest {
protected:
    // Delivers the pending deferred deletions and no other events, so a window that was closed is
    // really destroyed before a test checks for it.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(CardsDealtTest, CountWindowBeforeAnyShuffleShowsThirteenBlankLines)
{
    LoadlstCardsDealtCount(windows);
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    frmCardsDealtCount& count = *windows.cardsDealtCount;
    EXPECT_TRUE(count.isVisible());
    const QStringList lines = linesOf(count.lstCardsDealtCount);
    ASSERT_EQ(lines.size(), 13);
    for (const QString& line : lines)
        EXPECT_EQ(line, QString(21, ' '));
    EXPECT_TRUE(QFontInfo(count.lstCardsDealtCount->font()).fixedPitch());
    EXPECT_EQ(count.windowTitle(), "Cards Dealt Count");
    // 2205 by 3315 twips is 147 by 221 pixels.
    EXPECT_EQ(count.size(), QSize(twips(2205), twips(3315)));
    EXPECT_TRUE(count.windowFlags() & Qt::Tool);
    EXPECT_EQ(count.Label1->text(), "Spade");
    EXPECT_EQ(count.Label4->text(), "Heart");
}

TEST_F(CardsDealtTest, AWholeShoeIsListedAndCountedCardByCard)
{
    // Set before the shuffle, which then brings up the count window without a call to
    // LoadlstCardsDealtCount.
    g.gShowCardsDealtCount = true;
    shuffle(6);
    frmCardsDealt& list = cardsDealtWindow(windows);
    EXPECT_FALSE(list.isVisible());  // the engine's use creates it unseen
    // The next position is also the number of cards already gone from the shoe, and straight after
    // a shuffle those are the burnt ones.
    const int burnt = g.gShoeNextPos[0];
    QStringList lines = linesOf(list.lstCardsDealt);
    ASSERT_EQ(lines.size(), burnt);
    for (const QString& line : lines) {
        EXPECT_EQ(line.size(), 21);
        EXPECT_TRUE(line.endsWith("<-Burnt")) << line.toStdString();
    }

    playShoe();
    lines = linesOf(list.lstCardsDealt);
    ASSERT_EQ(lines.size(), g.gShoeNextPos[0]);
    // The list keeps shoe order, so line p belongs to the card at position p, and only positions
    // below the burnt count carry the mark.
    for (int p = 0; p < lines.size(); ++p) {
        const int16_t id = g.gShoeOrder[0][p];
        const std::string expected = engine::DealtCardLine(g, id, p < burnt ? "<-Burnt" : "");
        EXPECT_EQ(lines[p].toStdString(), expected) << p;
    }
    // The newest line is in view.
    const QRect last = list.lstCardsDealt->visualItemRect(list.lstCardsDealt->item(lines.size() - 1));
    // Being partly visible is enough here.
    EXPECT_TRUE(list.lstCardsDealt->viewport()->rect().intersects(last));

    // The count window follows the tally: thirteen lines whose digits add up
    // to the cards that left the shoe.
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    const QStringList counts = linesOf(windows.cardsDealtCount->lstCardsDealtCount);
    ASSERT_EQ(counts.size(), 13);
    int total = 0;
    for (int r = 0; r < 13; ++r) {
        EXPECT_EQ(counts[r].toStdString(), CountLine(g.gCardsDealtCount[r])) << r;
        // These are the places of the four suit digits in a line, the same ones CountLine fills.
        for (int column : {5, 8, 11, 14})
            total += counts[r][column].digitValue();
    }
    EXPECT_EQ(total, lines.size());
    EXPECT_TRUE(counts[0].startsWith("1    "));
    EXPECT_TRUE(counts[12].startsWith("King"));
}

TEST_F(CardsDealtTest, PositionIsReadAsANumber)
{
    // Written before either window exists, since each takes its place when it is created. A
    // leading blank is accepted and text that is no number counts as 0.
    t.writeIni("[frmCardsDealt]\nTop= 1500\nLeft=abc\n[frmCardsDealtCount]\nTop= 750\nLeft= 3000\n");
    frmCardsDealt& list = cardsDealtWindow(windows);
    // 1500 twips are exactly 100 pixels, so converting back loses nothing; a value that is no
    // multiple of fifteen would not come back the same.
    EXPECT_EQ(toTwips(list.y()), 1500);
    EXPECT_EQ(toTwips(list.x()), 0);
    LoadlstCardsDealtCount(windows);
    EXPECT_EQ(toTwips(windows.cardsDealtCount->y()), 750);
    EXPECT_EQ(toTwips(windows.cardsDealtCount->x()), 3000);
}

TEST_F(CardsDealtTest, KeepOnTopIsReadStoredAndApplied)
{
    t.writeIni("[Misc]\nCardsDealtOnTop=1\nCardsDealtCountOnTop=true\n");
    frmCardsDealt& list = cardsDealtWindow(windows);
    EXPECT_TRUE(list.chkOnTop->isChecked());
    EXPECT_TRUE(list.windowFlags() & Qt::WindowStaysOnTopHint);
    LoadlstCardsDealtCount(windows);
    frmCardsDealtCount& count = *windows.cardsDealtCount;
    EXPECT_FALSE(count.chkOnTop->isChecked());  // only exactly "1" is on
    EXPECT_FALSE(count.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(count.isVisible());

    // Each click must change the window's flag and store the option as "0" or "1", the form in
    // which it is read.
    list.chkOnTop->click();
    EXPECT_FALSE(list.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ini("Misc", "CardsDealtOnTop"), "0");
    count.chkOnTop->click();
    EXPECT_TRUE(count.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ini("Misc", "CardsDealtCountOnTop"), "1");
    // Qt hides a window when its flags change, so the window has to be shown again after the
    // switch.
    EXPECT_TRUE(count.isVisible());
}

TEST_F(CardsDealtTest, ClosingTheListHidesItWithItsLines)
{
    shuffle(1);
    frmCardsDealt& list = cardsDealtWindow(windows);
    list.show();
    // The move is to 60 and 80 pixels; the file gets them back in twips, as 900 and 1200.
    list.move(twips(900), twips(1200));
    const QStringList before = linesOf(list.lstCardsDealt);
    ASSERT_FALSE(before.isEmpty());

    list.close();
    // Closing keeps the same object, so its lines are still there when it is shown again.
    EXPECT_EQ(windows.cardsDealt, &list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(ini("Card Options", "Show Cards Dealt"), "False");
    EXPECT_EQ(ini("frmCardsDealt", "Top"), "1200");
    EXPECT_EQ(ini("frmCardsDealt", "Left"), "900");
    list.show();
    EXPECT_EQ(linesOf(list.lstCardsDealt), before);
}

TEST_F(CardsDealtTest, AListNeverShownStillStoresItsOptionWhenClosed)
{
    // As at shut-down: the shuffle made the list, the user never showed it.
    t.writeIni("[Card Options]\nShow Cards Dealt=True\n");
    shuffle(1);
    ASSERT_NE(windows.cardsDealt, nullptr);
    ASSERT_FALSE(windows.cardsDealt->isVisible());
    // Qt sends a close event to a hidden window too, so the option and the position are stored
    // even though the list was never seen.
    windows.cardsDealt->close();
    EXPECT_EQ(ini("Card Options", "Show Cards Dealt"), "False");
    EXPECT_EQ(ini("frmCardsDealt", "Top"), "0");
}

TEST_F(CardsDealtTest, ClosingTheCountDestroysItAndStopsTheRebuilds)
{
    g.gShowCardsDealtCount = true;
    shuffle(1);
    // A QPointer turns null when its object is deleted, so it can be checked afterwards where a
    // plain pointer would dangle.
    QPointer<frmCardsDealtCount> count = windows.cardsDealtCount;
    ASSERT_TRUE(count);
    count->move(twips(450), twips(600));
    count->close();
    // The shared pointer is cleared during the close itself, while the object is deleted only once
    // settle() has run. Nothing can reach the dying window in between.
    EXPECT_EQ(windows.cardsDealtCount, nullptr);
    settle();
    EXPECT_TRUE(count.isNull());
    EXPECT_FALSE(g.gShowCardsDealtCount);
    EXPECT_EQ(ini("Card Options", "Show Cards Dealt Count"), "False");
    EXPECT_EQ(ini("frmCardsDealtCount", "Top"), "600");
    EXPECT_EQ(ini("frmCardsDealtCount", "Left"), "450");

    // With the option off, a deal must not bring the window back.
    deal(0, 0, 0);
    EXPECT_EQ(windows.cardsDealtCount, nullptr);

    // Turned on again: a new window at the stored place with all thirteen lines.
    g.gShowCardsDealtCount = true;
    LoadlstCardsDealtCount(windows);
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    // The place stored on closing, 30 and 40 pixels, is read again by the new window.
    EXPECT_EQ(toTwips(windows.cardsDealtCount->x()), 450);
    EXPECT_EQ(toTwips(windows.cardsDealtCount->y()), 600);
    const QStringList counts = linesOf(windows.cardsDealtCount->lstCardsDealtCount);
    ASSERT_EQ(counts.size(), 13);
    EXPECT_EQ(counts[11].toStdString(), CountLine(g.gCardsDealtCount[11]));
    screenshot(windows.cardsDealtCount, QStringLiteral("cards-dealt-count"));
    cardsDealtWindow(windows).show();
    screenshot(windows.cardsDealt, QStringLiteral("cards-dealt"));
}

TEST_F(CardsDealtTest, TheCountShowsAllThirteenLinesWholeAtTheEndOfAnEightDeckShoe)
{
    g.gShowCardsDealtCount = true;
    shuffle(8);
    playShoe();
    // Makes sure the shoe was played to its end, where the tally is at its fullest.
    ASSERT_TRUE(g.gShoeEnded[0]);
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    frmCardsDealtCount& count = *windows.cardsDealtCount;
    count.show();
    // Lets the window lay itself out before scroll bars and line positions are measured.
    QCoreApplication::processEvents();
    QListWidget* list = count.lstCardsDealtCount;
    ASSERT_EQ(list->count(), 13);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QRect viewport = list->viewport()->rect();
    const QFontMetrics metrics(list->font());
    for (int r = 0; r < 13; ++r) {
        const QRect line = list->visualItemRect(list->item(r));
        // Each line must lie wholly inside the view, a stricter demand than the overlap asked of
        // the dealt list.
        EXPECT_TRUE(viewport.contains(line)) << r;
    }
    // The longest line of the tally, its digits included, fits the width.
    EXPECT_LE(metrics.horizontalAdvance(list->item(11)->text().trimmed()), viewport.width());
    screenshot(&count, QStringLiteral("cards-dealt-count-eight-decks"));
}

TEST_F(CardsDealtTest, KeepOnTopFitsItsBoxInBothWindows)
{
    frmCardsDealt& list = cardsDealtWindow(windows);
    LoadlstCardsDealtCount(windows);
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    struct Case {
        const char* window;
        QCheckBox* box;
        QRect laidOut;
    };
    // In pixels the boxes are 78 by 18 at (20, 205) and 88 by 18 at (32, 202).
    const Case cases[] = {
        {"list", list.chkOnTop, platform::twipsRect(300, 3075, 1170, 270)},
        {"count", windows.cardsDealtCount->chkOnTop, platform::twipsRect(480, 3030, 1320, 270)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(c.box->geometry(), c.laidOut) << "the laid-out place and size";
        EXPECT_EQ(c.box->text(), "Keep on top");
        // Mark, gap and the whole caption within the box, in a legible size.
        EXPECT_LE(c.box->sizeHint().width(), c.box->width());
        EXPECT_LE(QFontMetrics(c.box->font()).height(), c.box->height());
        // The lower limit keeps the caption from being made to fit by shrinking its font beyond
        // reading.
        EXPECT_GE(QFontInfo(c.box->font()).pixelSize(), 9);
    }
}
