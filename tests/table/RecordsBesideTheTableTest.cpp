// The record windows beside the real table: the marking card below it, the
// dealt-card list at the end of its shoe, the unit value the hooks give.

#include "RecordsFixture.h"

#include "BaccTable.h"
#include "CardsDealt.h"
#include "MaskedEdit.h"
#include "TableAccess.h"
#include "TableHand.h"
#include "TableHooks.h"
#include "Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using platform::toTwips;
using platform::twips;

namespace {

// Stored positions are in twips and widgets are placed in pixels, so edges are compared in twips.
int bottomOf(QWidget* w) { return toTwips(w->y() + w->height()); }

} // namespace

// A real table is put beside the record windows of the base fixture. The two meet through the
// shared game state, the hooks and the window list, and a test calls openTable before it uses ui
// or access, since both need a live table.
class WithTableTest : public RecordsTest {
protected:
    TableHooks tableHooks{windows};
    // Members are destroyed in reverse order, so the table goes before the hooks declared above
    // it.
    std::unique_ptr<BaccTable> table;

    WithTableTest() { g.hooks = &tableHooks; }

    TableControls& ui() const { return TableAccess::controls(*table); }
    TableAccess access() const { return TableAccess(*table); }

    MarkCard* openTable()
    {
        table = std::make_unique<BaccTable>(t.context, windows);
        table->show();
        // Loading the table also makes the marking card, which is then looked up under index 0.
        return markCardWindow(windows, 0);
    }
};

TEST_F(WithTableTest, TheCardLoadsBelowTheTableUnlessStoredLower)
{
    // The stored 300 twips lie above the table's bottom edge, so the card is moved down to that
    // edge.
    t.writeIni("[frmBaccTable]\nTop= 0\n[frmMarkCard0]\nTop= 300\n");
    MarkCard* card = openTable();
    ASSERT_NE(card, nullptr);
    const int tableBottom = bottomOf(table.get());
    EXPECT_EQ(toTwips(card->y()), tableBottom);
    // The first card has to go before the settings are rewritten, so that the card found under
    // index 0 afterwards is the new one.
    delete card;

    t.writeIni(QStringLiteral("[frmBaccTable]\nTop= 0\n[frmMarkCard0]\nTop= %1\n").arg(tableBottom + 600));
    int32_t handle = 0;
    int16_t index = 0;
    NewCardViewForm(windows, handle, index);
    EXPECT_EQ(toTwips(markCardWindow(windows, 0)->y()), tableBottom + 600);
}

TEST_F(WithTableTest, CtrlAltShiftF11HidesAndShowsTheTable)
{
    MarkCard* card = openTable();
    ASSERT_TRUE(table->isVisible());
    // The three presses each miss the full combination in one way: no Shift, no Alt, and F12 in
    // place of F11.
    QTest::keyClick(card, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(card, Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(card, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(table->isVisible());
    // The keys go to the card and not to the table, so the same press can bring the table back
    // once it is hidden.
    QTest::keyClick(card, Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(table->isVisible());
    QTest::keyClick(card, Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(table->isVisible());
}

TEST_F(WithTableTest, TheTimerMovesTheCardBackBelowTheTableOnce)
{
    MarkCard* card = openTable();
    const int tableBottom = bottomOf(table.get());
    // At 15 twips to the pixel, 40 pixels above the edge is the 600 twips expected below.
    card->move(card->x(), twips(tableBottom) - 40);
    // The table has the user's attention; activating the card would cancel the move.
    QApplication::setActiveWindow(table.get());
    QCoreApplication::processEvents();
    access().prcMarkCardTimersOn();
    EXPECT_TRUE(card->Timer1->isActive());
    QTest::qWait(100);
    EXPECT_EQ(toTwips(card->y()), tableBottom - 600);  // not yet
    // The timer has to stop itself after the one move, or it would go on pulling the card back.
    QTRY_VERIFY_WITH_TIMEOUT(!card->Timer1->isActive(), 2000);
    EXPECT_EQ(toTwips(card->y()), tableBottom);

    // A card already lower stays where it is.
    card->move(card->x(), twips(tableBottom) + 50);
    // The handler is called directly, so this part needs no waiting.
    card->Timer1_Timer();
    EXPECT_EQ(card->y(), twips(tableBottom) + 50);
}

TEST_F(WithTableTest, TheTimerGoesOffQuietlyOnceTheTableIsGone)
{
    MarkCard* card = openTable();
    card->Timer1->start();
    const QPoint at = card->cardWindow()->pos();
    // Destroying the table also clears the pointer in the window list, which the next line
    // confirms. The handler then has no table to measure against, so it stops the timer and leaves
    // the card where it was.
    table.reset();
    ASSERT_EQ(windows.table, nullptr);
    card->Timer1_Timer();
    EXPECT_FALSE(card->Timer1->isActive());
    EXPECT_EQ(card->cardWindow()->pos(), at);
}

TEST_F(WithTableTest, TheEndOfAShoeListsTheUndealtCards)
{
    g.gShowCardsDealtCount = true;
    MarkCard* card = openTable();
    // The deck count is set before the shuffle, which builds the 52-card shoe from it.
    g.gShoeDecksDealt[0] = 1;
    shuffle(1);
    EXPECT_EQ(ui().prgShoe->maximum(), 51);
    const std::vector<PlayedHand> hands = playShoe();
    ASSERT_TRUE(g.gShoeEnded[0]);
    const int dealt = g.gShoeNextPos[0];
    EXPECT_EQ(ui().prgShoe->value(), dealt);
    access().hand().prcEndOfShoe();

    QListWidget* list = cardsDealtWindow(windows).lstCardsDealt;
    ASSERT_EQ(list->count(), 52);
    for (int p = 0; p < 52; ++p) {
        const QString line = list->item(p)->text();
        // The burnt mark is read from the line itself, so this comparison does not prove which
        // cards were burnt. The end mark is worked out from the position.
        EXPECT_EQ(line.toStdString(),
                  engine::DealtCardLine(g, g.gShoeOrder[0][p], p >= dealt ? "<-End" : (line.endsWith("<-Burnt") ? "<-Burnt" : "")))
            << p;
        EXPECT_EQ(line.endsWith("<-End  "), p >= dealt) << p;
    }
    // A one-deck shoe counted to the end: one of every card.
    ASSERT_NE(windows.cardsDealtCount, nullptr);
    QListWidget* counts = windows.cardsDealtCount->lstCardsDealtCount;
    // The first five characters of a row are skipped, and the rest has to show a count of 1 in all
    // four columns.
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(counts->item(r)->text().mid(5), "1  1  1  1      ") << r;
    EXPECT_EQ(card->shpTBP.size(), hands.size());
}

TEST_F(WithTableTest, TheHooksGiveTheUnitValueInForce)
{
    t.writeIni("[Misc]\nUnitValue= 50\n");
    openTable();
    EXPECT_EQ(tableHooks.unitValue(), 50);
    // An entry typed into the box is not in force until the box accepts it.
    ui().txtUnitValue->setDigits(QStringLiteral("255"));
    EXPECT_EQ(tableHooks.unitValue(), 50);
    // The handler that runs when the box is left is called directly. It refuses 255, which is no
    // multiple of 10, so 50 stays in force, while 250 is accepted below.
    access().txtUnitValue_LostFocus();
    EXPECT_EQ(tableHooks.unitValue(), 50);
    ui().txtUnitValue->setDigits(QStringLiteral("250"));
    access().txtUnitValue_LostFocus();
    EXPECT_EQ(tableHooks.unitValue(), 250);
}
