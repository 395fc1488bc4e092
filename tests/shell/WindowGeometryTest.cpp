// Where the windows stand: stored places and sizes a window cannot take, and
// the main window's area when it is smaller than what stands in it.

#include "BaccTable.h"
#include "CardsDealt.h"
#include "Engine.h"
#include "MarkCard.h"
#include "MaskedEdit.h"
#include "ShellFixture.h"
#include "TableAccess.h"
#include "Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>

namespace {

using Geometry = ShellTest;
using platform::toTwips;
using platform::twips;

TEST_F(Geometry, TablePlacesAndSizesAWindowCannotTakeCountAsMissing)
{
    struct Case {
        const char* top;
        const char* height;
        const char* width;
        int expectedTop;  // twips
    };
    const Case cases[] = {
        {"-99999999999", "4905", "10815", 0},
        {"2147483648", "2147483648", "-1e12", 0},
        {"-2147483649", "1e300", "99999999999", 0},
        {"491506", "491506", "491506", 0},
        {"1500", "4905", "10815", 1500},
        {"-1500", "4905", "10815", -1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        QFile::remove(t.iniPath());
        MDIForm1& form = mainWindow(QStringLiteral("[frmBaccTable]\nTop=%1\nLeft= 0\nHeight=%2\nWidth=%3\n")
                                        .arg(QLatin1String(c.top), QLatin1String(c.height), QLatin1String(c.width)));
        BaccTable* table = app.baccTable;
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->y(), twips(c.expectedTop));
        // A size that cannot be shown leaves the laid-out table.
        EXPECT_EQ(table->height(), twips(4905));
        EXPECT_EQ(table->width(), twips(10815));
        EXPECT_NEAR(table->x(), (form.width() - table->width()) / 2, 1);

        // The next start finds what was shown, not a wrapped number.
        form.mnuExit->trigger();
        const QStringList stored = keysOf(t.readIni(), QStringLiteral("frmBaccTable"));
        ASSERT_EQ(stored.size(), 4);
        EXPECT_EQ(stored[0], QStringLiteral("Top=%1").arg(QString::fromStdString(engine::numberText(c.expectedTop))));
        EXPECT_EQ(stored[2], "Height= 4905");
        EXPECT_EQ(stored[3], "Width= 10815");
        delete app.mdiForm1;
        flushDeletes();
    }
}

TEST_F(Geometry, ToolWindowAndCardPlacesAWindowCannotTakeReadAsZero)
{
    // Turns on only the count window; the card's stored top lies far below.
    MDIForm1& form = mainWindow(QStringLiteral(
        "[frmCardsDealtCount]\nTop= 100000000\nLeft=-2147483649\n"
        "[frmMarkCard0]\nTop=-99999999999\nLeft= 2147483648\nHeight= 1e300\nWidth= -1e300\n"));
    frmCardsDealtCount* count = app.records.cardsDealtCount;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->pos(), QPoint(0, 0));

    ASSERT_TRUE(app.records.cards.gMarkCardLoaded);
    QWidget* card = app.records.cards.gMarkCards.at(QString::number(app.records.cards.gMarkCardHwnd[0]))->cardWindow();
    QWidget* table = app.baccTable;
    // Read as 0, the card's top lies above the table's bottom: it fits below.
    EXPECT_EQ(card->y(), table->y() + table->height());
    EXPECT_EQ(card->width(), twips(toTwips(form.width()) - 500));
}

// The part of a widget that the main window's area shows, in the area's viewport.
QRect shownPart(MDIForm1& form, QWidget* widget)
{
    QWidget* viewport = form.mdiArea->viewport();
    const QRect at(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    return at.intersected(viewport->rect());
}

TEST_F(Geometry, AnAreaSmallerThanTheTableScrollsToEveryPartOfIt)
{
    MDIForm1& form = mainWindow();
    BaccTable* table = app.baccTable;
    ASSERT_NE(table, nullptr);
    QScrollBar* across = form.mdiArea->horizontalScrollBar();
    QScrollBar* down = form.mdiArea->verticalScrollBar();
    form.setWindowState(Qt::WindowNoState);
    form.resize(500, 300);
    QApplication::processEvents();
    ASSERT_LT(form.mdiArea->viewport()->width(), table->width());

    EXPECT_TRUE(across->isVisible()) << "narrower than the table";
    EXPECT_TRUE(down->isVisible()) << "lower than the table and the card";
    // The Shuffle button, at the table's top left, can be brought into view
    // and clicked; so can the table's bottom right corner.
    across->setValue(across->minimum());
    down->setValue(down->minimum());
    QApplication::processEvents();
    QPushButton* shuffle = TableAccess::controls(*table).maisyk;
    EXPECT_EQ(shownPart(form, shuffle).size(), shuffle->size());
    across->setValue(across->maximum());
    QApplication::processEvents();
    const QRect right = shownPart(form, table);
    EXPECT_EQ(right.right(), table->mapTo(form.mdiArea->viewport(), QPoint(table->width() - 1, 0)).x());

    // Wide and high enough again, from a view scrolled to the far left: no
    // bars, the table centred as before.
    across->setValue(across->minimum());
    QApplication::processEvents();
    form.resize(1000, 900);
    QApplication::processEvents();
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    EXPECT_NEAR(table->x(), (form.width() - table->width()) / 2, 1);
    EXPECT_EQ(shownPart(form, table).size(), table->size());
}

TEST_F(Geometry, HandsAtATimeCaptionIsReadableAndNothingCoversIt)
{
    mainWindow();
    BaccTable* table = app.baccTable;
    ASSERT_NE(table, nullptr);
    // In play with the shoe's last hand due: the LAST HAND banner is up.
    g.gShoeShuffled[0] = true;
    g.gShoeEnded[0] = false;
    g.gShoeLastHand[0] = true;
    TableAccess(*table).EH_prcTableStatus(0);
    QApplication::processEvents();
    const TableControls& ui = TableAccess::controls(*table);
    QLabel* caption = ui.lblHandsAtaTime;
    ASSERT_TRUE(ui.FormLastHand->isVisible());
    ASSERT_TRUE(caption->isVisible()) << "shown with its box";
    EXPECT_EQ(caption->text(), "Hands at A Time");

    for (QWidget* other : table->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == caption || !other->isVisible())
            continue;
        EXPECT_FALSE(other->geometry().intersects(caption->geometry()))
            << other->metaObject()->className() << " " << other->objectName().toStdString() << " "
            << (qobject_cast<QLabel*>(other) ? qobject_cast<QLabel*>(other)->text().toStdString() : "");
    }
    // Whole in its label, at the size of the other captions on the olive.
    const QFontMetrics metrics(caption->font());
    const QRect needed = metrics.boundingRect(caption->rect(), Qt::TextWordWrap | int(caption->alignment()),
                                              caption->text());
    EXPECT_TRUE(caption->rect().contains(needed)) << needed.width() << "x" << needed.height();
    EXPECT_GE(QFontInfo(caption->font()).pixelSize(), QFontInfo(ui.lblUnitValue->font()).pixelSize());
}

} // namespace
