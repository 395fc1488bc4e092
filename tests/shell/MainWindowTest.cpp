// The main window: the menu tree, the toolbar choice, the size and background
// at load, the resize, the shut-down and the Help and Web items.

#include "AppInfo.h"
#include "BaccTable.h"
#include "DisplayUrl.h"
#include "Engine.h"
#include "GameState.h"
#include "KasSitas.h"
#include "CardsDealt.h"
#include "MarkCard.h"
#include "MarkCardView.h"
#include "MaskedEdit.h"
#include "Screenshot.h"
#include "ShellFixture.h"
#include "Statistics.h"
#include "TableAccess.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

using MainWindow = ShellTest;
using platform::twips;

// The tests build the main window from a given settings text, work it through its menu actions,
// its size or its closing, and compare the result with expected tables, the settings file and the
// recorded help, web and message calls. The menu tree is held as plain data and walked in step
// with the real menu bar. Settings are read while the window loads, so they must be written first,
// and a test needing several variants deletes one window before building the next. The last test
// stands apart from the fixture because it destroys the whole program context partway through.
struct Item {
    const char* name;
    const char* caption;
    // Whether the action must be checkable, not whether it starts out checked.
    bool checkMark;
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<Item> items;
};

// Order matters: menus and items are compared by position, so a moved entry fails even if nothing
// is missing. A caption of "-" stands for a separator.
const std::vector<Menu> kMenuTree = {
    {"mnuFile", "&File", {{"mnuLearn", "&Learn", true}, {"mnuSep5", "-", false}, {"mnuExit", "E&xit", false}}},
    {"mnuCardOptions", "&Card Options",
     {{"mnuCardFaceUpDown", "Cards Face &Up", true},
      {"mnuShowCardValues", "Show Card &Values", true},
      {"mnuShowCardsDealt", "Show Cards &Dealt", true},
      {"mnuShowCardsDealtCount", "Show Cards Dealt &Count", true}}},
    {"mnuMarkingOptions", "&Marking Options",
     {{"mnuShowScore", "Show &Score", true}, {"mnuShowNaturals", "Show &Naturals", true},
      {"mnuPlayerBlue", "&Player Blue", true}}},
    {"mnuShoeSize", "&Shoe Size",
     {{"mnuShoeSizeDecks_0", "&1 Deck", true}, {"mnuShoeSizeDecks_1", "&2 Decks", true},
      {"mnuShoeSizeDecks_2", "&4 Decks", true}, {"mnuShoeSizeDecks_3", "&6 Decks", true},
      {"mnuShoeSizeDecks_4", "&8 Decks", true}}},
    {"mnuDealing", "&Dealing", {{"mnuDealDelay", "&Delay When Face Up", true}, {"mnuDealAnimation", "&Animation", true}}},
    {"mOptions", "&Options",
     {{"mnuLargeButtons", "&Large Buttons", true}, {"mnuSep1", "-", false},
      {"mnuArrows", "&Arrows to reveal cards", true}, {"mnuHands", "&Hands to reveal cards", true},
      {"mnuSep3", "-", false}, {"mnuStatistics", "&Statistics...", true}, {"mnuSep6", "-", false},
      {"mnuOptions", "&Options...", true}}},
    {"mnuWeb", "&Web", {{"mnuTarnwick", "&Get the latest version of Orvale Baccarat...", false}}},
    {"mnuHelp", "&Help",
     {{"mnuContents", "&Contents and Index", false}, {"mnuSep2", "-", false},
      {"mnuAbout", "&About Orvale Baccarat", false}}},
};

TEST_F(MainWindow, MenuTreeHasTheCaptionsAccessLettersAndCheckItems)
{
    MDIForm1& form = mainWindow();
    const QList<QAction*> bar = form.menuBar()->actions();
    // The sizes are asserted, not just expected, because the loops index the menu bar by positions
    // in the table.
    ASSERT_EQ(bar.size(), static_cast<int>(kMenuTree.size()));
    for (std::size_t m = 0; m < kMenuTree.size(); ++m) {
        const Menu& expected = kMenuTree[m];
        SCOPED_TRACE(expected.name);
        QMenu* menu = bar[static_cast<int>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QLatin1String(expected.name));
        EXPECT_EQ(menu->title(), QLatin1String(expected.caption));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<int>(expected.items.size()));
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const Item& item = expected.items[i];
            SCOPED_TRACE(item.name);
            QAction* action = items[static_cast<int>(i)];
            EXPECT_EQ(action->objectName(), QLatin1String(item.name));
            const bool separator = QLatin1String(item.caption) == QLatin1String("-");
            EXPECT_EQ(action->isSeparator(), separator);
            // A separator is a bare line: any text would be drawn beside it.
            EXPECT_EQ(action->text(), separator ? QString() : QLatin1String(item.caption));
            EXPECT_EQ(action->isCheckable(), item.checkMark);
            EXPECT_TRUE(action->shortcut().isEmpty()) << "no item has a shortcut key";
        }
    }
    // The public members are the items of the tree.
    EXPECT_EQ(form.mnuShoeSizeDecks[2]->text(), "&4 Decks");
    // These compare pointers, so a member that names a second action with the same text would
    // fail.
    EXPECT_EQ(form.mnuTarnwick->parent(), form.mnuWeb);
    EXPECT_EQ(form.mnuLargeButtons, form.mOptions->actions().front());
    EXPECT_EQ(form.mnuSep2, form.mnuHelp->actions().at(1));
}

TEST_F(MainWindow, AMenuClickDoesNotFlipTheCheckMarkItself)
{
    // Exit, About, Contents and the Web item carry no check mark; every option
    // item's mark is kept by its own procedure, so one click flips it once.
    MDIForm1& form = mainWindow();
    // Qt flips a checkable action itself when it is triggered. If the item's procedure flipped it
    // again, the mark would end where it began and this comparison would fail. The stored setting
    // must agree with the new mark.
    const bool before = form.mnuShowScore->isChecked();
    form.mnuShowScore->trigger();
    EXPECT_NE(form.mnuShowScore->isChecked(), before);
    EXPECT_EQ(engine::fncGetPrivateProfileString(g, "Marking Options", "Show Score"),
              engine::flagText(!before));
}

TEST_F(MainWindow, LargeButtonsSettingChoosesTheToolbar)
{
    struct Case {
        const char* ini;  // null: no key
        bool large;
    };
    // Only the exact spelling "False" chooses the small toolbar. "false", "FALSE", an empty value
    // and a missing key all leave the large one in use.
    const Case cases[] = {{nullptr, true}, {"False", false}, {"false", true}, {"FALSE", true}, {"True", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "(missing)");
        // Removes what the previous case wrote, so that the missing key is really missing.
        QFile::remove(t.iniPath());
        MDIForm1& form = mainWindow(c.ini ? QStringLiteral("[Options]\nLarge Buttons=%1\n").arg(QLatin1String(c.ini))
                                          : QString());
        EXPECT_EQ(form.mnuLargeButtons->isChecked(), c.large);
        EXPECT_EQ(form.tlbrMDIForm1->isEnabled(), c.large);
        EXPECT_EQ(form.tlbrMDIForm1->isVisible(), c.large);
        EXPECT_EQ(form.tlbrMDIForm2->isEnabled(), !c.large);
        EXPECT_EQ(form.tlbrMDIForm2->isVisible(), !c.large);
        // The pointer must follow the same choice as the enabled and visible toolbar, since other
        // code reaches the buttons through it.
        EXPECT_EQ(form.gActiveToolbar, c.large ? form.tlbrMDIForm1 : form.tlbrMDIForm2);
        EXPECT_TRUE(form.tlbrMDIForm1->isLarge());
        EXPECT_FALSE(form.tlbrMDIForm2->isLarge());
        // The choice is made at load, so each case needs a window of its own and the old one has
        // to go first.
        delete &form;
        flushDeletes();
    }
}

TEST_F(MainWindow, OpensMaximisedAtTheScreenSizeWithTheTableInside)
{
    // At 15 twips to the pixel this is a window of 300 by 200 pixels. Had it been read back, the
    // width check below would fail.
    MDIForm1& form = mainWindow(QStringLiteral("[MDIForm1]\nTop= 300\nLeft= 450\nHeight= 3000\nWidth= 4500\n"));
    EXPECT_EQ(form.windowTitle(), "Orvale Baccarat");
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized) << "the stored position is never read back";
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(form.width(), screen.width());
    EXPECT_EQ(QString::fromStdString(g.gHelpFile), platform::programFolder() + "/BACCARAT.HLP");
    ASSERT_NE(app.baccTable, nullptr);
    EXPECT_TRUE(app.baccTable->isVisible());
    EXPECT_TRUE(form.mdiArea->isAncestorOf(app.baccTable));
    EXPECT_TRUE(g.gTableLoaded);
    EXPECT_FALSE(form.backgroundPicture().isNull());
    QTest::qWait(20);  // the one-shot timer
    saveScreenshot(&form, QStringLiteral("main-window"));
}

TEST_F(MainWindow, BackgroundTilesFromTheCornerOverOneAndAHalfTimesTheWindow)
{
    // A tile whose every pixel tells its own place, so a misplaced tile shows.
    QImage picture(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 299, y * 255 / 299, (x + y) % 256));
    const QPixmap tile = QPixmap::fromImage(picture);

    // The last size is odd on purpose to exercise rounding: 1.5 * 333 is 499.5 and gives 500, and
    // 1.5 * 201 is 301.5 and gives 302.
    for (const QSize window : {QSize(1024, 768), QSize(1920, 1080), QSize(333, 201)}) {
        SCOPED_TRACE(window.width());
        const QImage canvas = MDIForm1::tileBackground(tile, window.width(), window.height()).toImage();
        EXPECT_EQ(canvas.size(), QSize(qRound(1.5 * window.width()), qRound(1.5 * window.height())));
        // The probes sit on both sides of the first seam, 299 and 300, and in the far corner,
        // where a tile is cut off. For a 1024 by 768 window the corner is (1535, 1151), which must
        // match tile pixel (35, 251).
        const QPoint probes[] = {{0, 0}, {299, 299}, {300, 0}, {301, 450}, {canvas.width() - 1, canvas.height() - 1},
                                 {canvas.width() / 2, canvas.height() - 1}};
        for (const QPoint p : probes) {
            // A small canvas does not contain every probe: (301, 450) lies below one that is 302
            // pixels high.
            if (!canvas.rect().contains(p))
                continue;
            EXPECT_EQ(canvas.pixel(p), picture.pixel(p.x() % 300, p.y() % 300)) << p.x() << "," << p.y();
        }
    }
}

TEST_F(MainWindow, ResizeCentresTheTableAndFitsTheMarkingCard)
{
    MDIForm1& form = mainWindow();
    ASSERT_NE(app.baccTable, nullptr);
    // The window opens maximised, so it returns to the normal state before being given a size.
    form.setWindowState(Qt::WindowNoState);
    form.resize(twips(12000), twips(9000));  // 800 pixels wide
    QApplication::processEvents();
    ASSERT_EQ(form.width(), 800);

    QWidget* table = app.baccTable;
    // One pixel of slack allows for the halved difference being rounded either way.
    EXPECT_NEAR(table->x(), (800 - table->width()) / 2, 1);

    ASSERT_TRUE(app.records.cards.gMarkCardLoaded);
    // The cards are filed under their window number written as text, so the number of the first
    // card has to be converted before the lookup.
    const auto found = app.records.cards.gMarkCards.find(QString::number(app.records.cards.gMarkCardHwnd[0]));
    ASSERT_NE(found, app.records.cards.gMarkCards.end());
    QWidget* card = found->second->cardWindow();
    // The card takes the window's 12000 twips less 500 and starts 100 from the left edge.
    EXPECT_EQ(card->width(), twips(11500));
    EXPECT_NEAR(card->x(), twips(100), 1);
}

TEST_F(MainWindow, ResizeBeforeTheTableHasLoadedMovesNothing)
{
    MDIForm1& form = mainWindow();
    QWidget* table = app.baccTable;
    ASSERT_NE(table, nullptr);
    // The window has already loaded fully here, so both flags are cleared by hand to put the
    // resize code back in the state it meets early in start-up.
    g.gTableLoaded = false;
    app.records.cards.gMarkCardLoaded = false;
    // The table is moved to a known column, so that any attempt to centre it would show.
    table->move(5, table->y());
    form.setWindowState(Qt::WindowNoState);
    form.resize(640, 480);
    QApplication::processEvents();
    EXPECT_EQ(table->x(), 5);
    EXPECT_TRUE(t.errors.reports.empty());
}

// The order in which sections first appear in the settings file.
QStringList sectionOrder(const QString& ini)
{
    // Lines are trimmed before the test, so stray spaces or a carriage return do not matter. A
    // repeated section keeps its first place, and an empty file gives an empty list.
    QStringList sections;
    for (const QString& line : ini.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && !sections.contains(trimmed))
            sections << trimmed;
    }
    return sections;
}

TEST_F(MainWindow, ShutDownByExitOrCloseBoxWritesTheSameInTheSameOrder)
{
    QStringList shutDownSections[2];
    QStringList mainKeys[2];
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "File > Exit" : "close box");
        // The second way must start from the same blank state as the first, or sections left in
        // the file would be taken for start-up ones and dropped from the comparison.
        QFile::remove(t.iniPath());
        programEnds = 0;
        MDIForm1& form = mainWindow();
        form.setWindowState(Qt::WindowNoState);
        form.setGeometry(30, 20, 900, 700);
        QApplication::processEvents();
        // Sections already written during start-up are noted here and left out later, so that what
        // remains is the order of the shut-down alone.
        const QStringList before = sectionOrder(t.readIni());
        // Read while the window is still up. The stored position is that of the outer frame, not
        // of the inner area passed to setGeometry.
        const QRect frame = form.frameGeometry();

        if (way == 0)
            form.mnuExit->trigger();
        else
            form.close();

        EXPECT_EQ(programEnds, 1);
        EXPECT_FALSE(form.isVisible());
        const QString ini = t.readIni();
        for (const QString& section : sectionOrder(ini))
            if (!before.contains(section))
                shutDownSections[way] << section;
        mainKeys[way] = keysOf(ini, QStringLiteral("MDIForm1"));
        // Pixels are stored as twips, 15 to each, with a space after the equals sign: a frame 20
        // pixels down gives "Top= 300".
        const QStringList expected = {
            QStringLiteral("Top= %1").arg(frame.y() * 15), QStringLiteral("Left= %1").arg(frame.x() * 15),
            QStringLiteral("Height= %1").arg(frame.height() * 15), QStringLiteral("Width= %1").arg(frame.width() * 15)};
        EXPECT_EQ(mainKeys[way], expected);
        EXPECT_EQ(keysOf(ini, QStringLiteral("frmBaccTable")).size(), 4);
        delete app.mdiForm1;
        flushDeletes();
    }
    // The main window first, then the count window, the table and the card.
    ASSERT_FALSE(shutDownSections[0].isEmpty());
    EXPECT_EQ(shutDownSections[0].front(), "[MDIForm1]");
    // Gives -1 for a section that was not written. The lower bound of 1 below therefore also
    // proves that the count window's section exists, since -1 would pass the "less than" check
    // after it.
    const auto at = [&](const char* name) { return shutDownSections[0].indexOf(QLatin1String(name)); };
    // If no section matches, this equals the size of the list, which is what the later check
    // against the size rules out.
    const int card = static_cast<int>(std::find_if(shutDownSections[0].begin(), shutDownSections[0].end(),
                                                   [](const QString& s) { return s.contains("MarkCard"); })
                                      - shutDownSections[0].begin());
    EXPECT_GE(at("[frmCardsDealtCount]"), 1);
    EXPECT_LT(at("[frmCardsDealtCount]"), at("[frmBaccTable]"));
    EXPECT_LT(at("[frmBaccTable]"), card);
    EXPECT_LT(card, shutDownSections[0].size()) << "the marking card saves its geometry";
    EXPECT_EQ(shutDownSections[0], shutDownSections[1]);
}

TEST_F(MainWindow, ShutDownReturnsTheBetsOnTheTableToTheSeats)
{
    MDIForm1& form = mainWindow(QStringLiteral("[Player1Stats]\nStake= 1000\n"));
    BaccTable* table = app.baccTable;
    ASSERT_NE(table, nullptr);
    // The fields are set by hand and have to agree: 5 units of 20 make the bet of 100, and the
    // seat holds the remaining 900 of its 1000. Exit must add the two together again.
    g.money.unitValue = 20;
    g.money.bankerUnits[0] = 5;
    g.money.gBankerBetAmount[0] = 100;
    g.money.gSeatTotal[0] = 900;
    TableAccess(*table).showBetUnits(BaccTable::Bet::Banker, 0);
    form.mnuExit->trigger();
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[0], 1000);
    EXPECT_EQ(TableAccess::controls(*table).txtBankerBet[0]->digits(), "0");
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainWindow, ContentsOpensTheHelpFilesContents)
{
    MDIForm1& form = mainWindow();
    form.mnuContents->trigger();
    ASSERT_EQ(t.help.calls.size(), 1u);
    // Contents is recorded with context -1, whereas the start screen's Help button asks for
    // context 1.
    EXPECT_EQ(t.help.calls[0].context, -1);
    EXPECT_EQ(t.help.calls[0].helpFile, platform::programFolder() + "/BACCARAT.HLP");
}

TEST_F(MainWindow, WebItemOpensTheDownloadPageAndReportsAFailure)
{
    MDIForm1& form = mainWindow();
    form.mnuTarnwick->trigger();
    ASSERT_EQ(t.urls.opened.size(), 1u);
    const QUrl opened(t.urls.opened[0]);
    EXPECT_EQ(opened.path(), "/download.htm");
    // The host is compared with the program's own download address, so only the path is fixed in
    // this test.
    EXPECT_EQ(opened.host(), QUrl(platform::downloadPage()).host());
    EXPECT_TRUE(t.messages.shown().empty());

    // Each code is one failed opening, and each must show exactly one message, which the total of
    // four after the loop confirms.
    for (int code : {0, 2, 31, 5}) {
        t.urls.result = code;
        form.mnuTarnwick->trigger();
        EXPECT_EQ(t.messages.lastText(), platform::displayUrlMessage(code));
    }
    EXPECT_EQ(t.messages.shown().size(), 4u);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(MainWindow, AboutIsShownModallyEachTimeAlike)
{
    MDIForm1& form = mainWindow();
    QStringList versions;
    for (int i = 0; i < 2; ++i) {
        // Triggering the item blocks while the box is up, so the steps that inspect and close it
        // are queued beforehand.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<KasSitas*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            versions << about->lblVersion->text();
            if (i == 0)
                saveScreenshot(about, QStringLiteral("about-box"));
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        });
        form.mnuAbout->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // An assertion inside the lambda leaves only the lambda. This check stops the test if either
    // showing gave no version text.
    ASSERT_EQ(versions.size(), 2);
    EXPECT_EQ(versions[0], versions[1]);
}

} // namespace

TEST(ProgramContext, EveryWindowGoesWithIt)
{
    // An empty handler stands in for the program end during the test and is taken out again at the
    // end.
    shell::setProgramEnd([] {});
    // Held in an optional so that the context can be destroyed in the middle of the test, while
    // the window pointers are still at hand.
    std::optional<TestApp> t(std::in_place);
    t->writeIni(QStringLiteral("[Misc]\nNerodik=1\n"));
    new Plauk(t->app, t->folder());  // skipped: the main window opens at once
    // Carries out pending deleteLater() calls at once, without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App& app = t->app;
    ASSERT_NE(app.mdiForm1, nullptr);
    prcStatisticsRefresh(app.records);
    LoadlstCardsDealtCount(app.records);
    // A QPointer turns null when its object is destroyed, so it can still be examined after the
    // reset, when a raw pointer would dangle.
    const std::vector<QPointer<QWidget>> windows{
        app.mdiForm1.data(), app.baccTable.data(), markCardWindow(app.records, 0), &cardsDealtWindow(app.records),
        app.records.cardsDealtCount.data(), app.records.statistics.data()};
    for (const QPointer<QWidget>& window : windows)
        ASSERT_FALSE(window.isNull());

    // The reference app points into this context and must not be used from here on.
    t.reset();
    for (const QPointer<QWidget>& window : windows)
        EXPECT_TRUE(window.isNull());
    shell::setProgramEnd({});
}
