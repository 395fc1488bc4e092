// The statistics window: what it shows, the stake entry and the reset.

#include "RecordsFixture.h"

#include "Currency.h"
#include "MaskedEdit.h"
#include "MessageService.h"
#include "Statistics.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using platform::MsgResult;

// Drives the statistics window through its public widgets and handlers, with the settings file,
// the money state and the message answers all supplied by the fixture. A test writes the settings
// and seat money first, then opens the window, because the window takes its contents from them as
// it is refreshed. Changes are then followed in three places that have to agree: the widgets, the
// stored keys and the seats' money. Tests that need real focus show and activate the window; the
// others call its handlers directly.
class StatisticsTest : public RecordsTest {
protected:
    frmStatistics& open()
    {
        // Settings and money have to be in place before this call. Looping tests delete the window
        // at the end of a pass, so that the next call builds a new one from that pass's values.
        prcStatisticsRefresh(windows);
        return *windows.statistics;
    }

    // The user enters an amount in seat's entry and leaves it.
    bool enterStake(frmStatistics& w, int16_t seat, const QString& digits)
    {
        // The order matters: GotFocus notes the stake the user came in with as mOldStake, and
        // Validate measures the new amount against it. Calling the handlers directly needs no
        // visible window or real focus.
        w.mskSteak_GotFocus(seat);
        w.mskSteak[seat]->setDigits(digits);
        bool cancel = false;
        w.mskSteak_Validate(seat, cancel);
        // Validate reports a refusal by setting cancel, so true here means the stake was taken.
        return !cancel;
    }

    static QString money(double amount) { return platform::formatCurrency(amount); }
};

TEST_F(StatisticsTest, AFreshSettingsFileShowsNoCountsAndTheSeatsMoney)
{
    g.money.gSeatTotal = {400, 1000};
    g.money.gBankerBetAmount[0] = 100;
    g.money.gTieBetAmount[1] = 99'900;
    g.money.gPlayerBetAmount[1] = 0;
    frmStatistics& w = open();
    // A count with no stored key reads "No", while a missing amount reads as zero.
    EXPECT_EQ(w.lblHandsPlayed->text(), "No");
    for (QLabel* decks : w.lblShoesPlayedDecks)
        EXPECT_EQ(decks->text(), "No");
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(w.mskSteak[seat]->digits(), "0");
        EXPECT_EQ(w.lblWinningsStat[seat]->text(), money(0));
        EXPECT_EQ(w.lblTurnover[seat]->text(), money(0));
    }
    // Current money is free money plus the bets still on the table: 400 + 100 = 500 for seat 0,
    // and 1,000 + 99,900 + 0 = 100,900 for seat 1.
    EXPECT_EQ(w.lblCurrentMoney[0]->text(), "$500");
    EXPECT_EQ(w.lblCurrentMoney[1]->text(), "$100,900");
}

TEST_F(StatisticsTest, StoredStatisticsAreShownAsStored)
{
    t.writeIni("[ShoesHandsPlayed]\nHands= 412\nDecks 1= 3\nDecks 8= 7\n"
               "[Player1Stats]\nStake= 1000\nWin=-250\nTurnover= 12500\n"
               "[Player2Stats]\nStake= 5000000\nWin= 35\n");
    frmStatistics& w = open();
    EXPECT_EQ(w.lblHandsPlayed->text(), "412");
    // The labels follow the shoe sizes 1, 2, 4, 6 and 8, not the deck number itself: "Decks 8" is
    // at index 4, and index 1 is "Decks 2", which has no key here.
    EXPECT_EQ(w.lblShoesPlayedDecks[0]->text(), "3");
    EXPECT_EQ(w.lblShoesPlayedDecks[1]->text(), "No");
    EXPECT_EQ(w.lblShoesPlayedDecks[4]->text(), "7");
    EXPECT_EQ(w.mskSteak[0]->digits(), "1000");
    EXPECT_EQ(w.mskSteak[1]->digits(), "5000000");
    EXPECT_EQ(w.lblWinningsStat[0]->text(), money(-250));
    EXPECT_EQ(w.lblTurnover[0]->text(), "$12,500");
    EXPECT_EQ(w.lblWinningsStat[1]->text(), "$35");
}

TEST_F(StatisticsTest, AStoredStakeTheEntryCannotShowCountsAsMissing)
{
    struct Case { const char* stored; const char* shown; };
    // The entry has eight digit places. A negative or longer number therefore counts as 0, a
    // fraction is cut (1000.5 gives 1000), and 99999999 just fits even though a typed stake may
    // not exceed 10,000,000.
    const Case cases[] = {{"-500", "0"}, {" 123456789", "0"}, {" 2147483648", "0"}, {" 1000.5", "1000"},
                          {" 99999999", "99999999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        t.writeIni(QStringLiteral("[Player1Stats]\nStake=%1\n").arg(QLatin1String(c.stored)));
        g.money.gSeatTotal = {0, 0};
        frmStatistics& w = open();
        EXPECT_EQ(w.mskSteak[0]->digits(), c.shown);
        // The reset gives the seat the money it shows as its current money.
        t.messages.queue(MsgResult::Ok);
        w.cmdResetStats_Click();
        EXPECT_EQ(w.lblCurrentMoney[0]->text(), money(g.money.gSeatTotal[0]));
        // The reset has to work from the stake as shown, not from the raw stored text: "1000.5"
        // gives the seat 1000, and "-500" gives it 0.
        EXPECT_EQ(g.money.gSeatTotal[0], QString::fromLatin1(c.shown).toDouble());
        delete windows.statistics;
    }
}

TEST_F(StatisticsTest, WindowContents)
{
    frmStatistics& w = open();
    EXPECT_EQ(w.windowTitle(), "                    S  T  A  T  I  S  T  I  C  S");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.cmdResetStats->text(), "&Reset Statistics");
    EXPECT_EQ(w.frmShoesPlayed->title(), "Shoes Played");
    EXPECT_EQ(w.Label6->text(), "PLAYER 3");
    EXPECT_EQ(w.Label1->text(), "PLAYER 4");
    EXPECT_EQ(w.Label3->text(), "Current Money:");
    EXPECT_EQ(w.mskSteak[0]->toolTip(), "Enter between $1 and $10,000,000 (use Tab key to exit)");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 153, 153));
    w.show();
    screenshot(&w, QStringLiteral("statistics"));
}

TEST_F(StatisticsTest, StakeEntryChecksAndMovesTheMoney)
{
    // A taken stake moves the free money by the difference between new and old: 300 + 800 - 1000 =
    // 100. 700 is the lowest that passes, leaving exactly 0; 500 would leave -200 and is refused.
    // The upper limit of 10,000,000 is itself allowed. A refused number stays in the entry, but an
    // empty entry turns into 0.
    struct Case {
        const char* entered;
        bool accepted;
        const char* message;
        double money;         // the seat's money afterwards
        const char* shown;    // the entry afterwards
    };
    // Stake 1000, free money 300.
    const std::vector<Case> cases = {
        {"800", true, nullptr, 100, "800"},
        {"500", false, "Cannot reduce stake money below player's total", 300, "500"},
        {"700", true, nullptr, 0, "700"},
        {"5000000", true, nullptr, 300 + 5'000'000 - 1000, "5000000"},
        {"10000000", true, nullptr, 300 + 10'000'000 - 1000, "10000000"},
        {"10000001", false, "Stake Money must be 0 to $10,000,000", 300, "10000001"},
        {"", false, "Stake Money must be 0 to $10,000,000", 300, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        t.writeIni("[Player1Stats]\nStake= 1000\n");
        // Set anew for each case, since a stake taken in the pass before has changed the free
        // money.
        g.money.gSeatTotal[0] = 300;
        t.messages.clear();
        frmStatistics& w = open();
        EXPECT_EQ(enterStake(w, 0, c.entered), c.accepted);
        EXPECT_EQ(g.money.gSeatTotal[0], c.money);
        EXPECT_EQ(w.mskSteak[0]->digits(), c.shown);
        if (c.message) {
            // Has to stop the test on failure, because the lines below read the first message.
            ASSERT_EQ(t.messages.shown().size(), 1u);
            EXPECT_EQ(t.messages.lastText(), c.message);
            EXPECT_EQ(t.messages.shown()[0].buttons, platform::MsgButtons::Ok);
            // A refusal leaves the stored stake as well as the money untouched.
            EXPECT_EQ(ini("Player1Stats", "Stake"), "1000");
        } else {
            EXPECT_TRUE(t.messages.shown().empty());
            EXPECT_EQ(ini("Player1Stats", "Stake"), c.entered);
            EXPECT_EQ(w.lblCurrentMoney[0]->text(), money(c.money));
        }
        delete windows.statistics;
    }
}

TEST_F(StatisticsTest, ARefusedEntryKeepsTheFocusAndItsFirstAmount)
{
    t.writeIni("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 2000\n");
    g.money.gSeatTotal = {300, 2000};
    frmStatistics& w = open();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.mskSteak[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.mOldStake, 1000);

    // Not a number: refused, set to 0, the focus stays.
    w.mskSteak[0]->setDigits(QString());
    QTest::keyClick(w.mskSteak[0], Qt::Key_Tab);
    EXPECT_TRUE(w.mskSteak[0]->hasFocus());
    EXPECT_EQ(w.mskSteak[0]->digits(), "0");
    // The 0 put in by the refusal must not become the old stake. If it did, the 900 entered later
    // would give 300 + 900 - 0 = 1200 instead of 200.
    EXPECT_EQ(w.mOldStake, 1000);
    // "0" is then tested like any other amount: 1000 - 0 > 300, refused.
    QTest::keyClick(w.mskSteak[0], Qt::Key_Tab);
    EXPECT_TRUE(w.mskSteak[0]->hasFocus());
    EXPECT_EQ(t.messages.lastText(), "Cannot reduce stake money below player's total");

    w.mskSteak[0]->setDigits(QStringLiteral("900"));
    QTest::keyClick(w.mskSteak[0], Qt::Key_Tab);
    EXPECT_FALSE(w.mskSteak[0]->hasFocus());
    // Still measured against the first amount: 300 + 900 - 1000 = 200.
    EXPECT_EQ(g.money.gSeatTotal[0], 200);
    EXPECT_EQ(ini("Player1Stats", "Stake"), "900");
    EXPECT_EQ(g.money.gSeatTotal[1], 2000);
}

TEST_F(StatisticsTest, MovingIntoAStakeEntrySelectsItsAmountSoTypingReplacesIt)
{
    struct Path {
        const char* name;
        std::function<void(frmStatistics&)> moveIn;
    };
    const auto clickInto = [](QWidget* entry) {
        // Lands inside the text rather than at its edge, where a plain click would only place the
        // cursor and drop a selection.
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->width() / 3, entry->height() / 2));
    };
    const std::vector<Path> paths = {
        {"click", [&](frmStatistics& w) { clickInto(w.mskSteak[0]); }},
        {"Tab", [](frmStatistics& w) {
             w.cmdResetStats->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(w.cmdResetStats, Qt::Key_Tab);
         }},
        {"Backtab", [](frmStatistics& w) {
             // Seat 1's entry is left unchanged on the way, so its own check passes and its stake
             // stays 2000.
             w.mskSteak[1]->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(w.mskSteak[1], Qt::Key_Backtab, Qt::ShiftModifier);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        t.writeIni("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 2000\n");
        // Free money equals the stake, so lowering it to 200 is allowed and leaves 200.
        g.money.gSeatTotal = {1000, 2000};
        frmStatistics& w = open();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        platform::MaskedEdit* entry = w.mskSteak[0];

        path.moveIn(w);
        ASSERT_TRUE(entry->hasFocus());
        // The eight digit places after the dollar sign.
        EXPECT_EQ(entry->selectionStart(), 1);
        EXPECT_EQ(entry->selectionLength(), 8);
        EXPECT_EQ(w.mOldStake, 1000);
        // Without the selection these digits would mix with the 1000 already there.
        QTest::keyClicks(entry, QStringLiteral("200"));
        EXPECT_EQ(entry->digits(), "200");

        // A click inside the entry it is already in is no new visit: the
        // amount it had when the user came in is still the old stake.
        clickInto(entry);
        // Had the second click noted 200 as the old stake, leaving the entry would have moved no
        // money and the seat would keep 1000.
        EXPECT_EQ(w.mOldStake, 1000);
        EXPECT_EQ(entry->digits(), "200");
        QTest::keyClick(entry, Qt::Key_Tab);
        EXPECT_FALSE(entry->hasFocus());
        EXPECT_EQ(ini("Player1Stats", "Stake"), "200");
        EXPECT_EQ(g.money.gSeatTotal[0], 200);
        EXPECT_EQ(ini("Player2Stats", "Stake"), "2000");
        delete windows.statistics;
    }
}

TEST_F(StatisticsTest, ResetAsksFirst)
{
    const QString stored = "[ShoesHandsPlayed]\nHands= 412\nDecks 6= 2\n"
                           "[Player1Stats]\nStake= 1000\nWin=-250\nTurnover= 12500\n"
                           "[Player2Stats]\nStake= 3000\nWin= 35\nTurnover= 40\n";
    t.writeIni(stored);
    g.money.gSeatTotal = {600, 3035};
    g.money.gBankerBetAmount[0] = 150;
    g.money.gTieBetAmount[1] = 20;
    g.money.gSeatWinnings = {-250, 35};
    frmStatistics& w = open();

    t.messages.queue(MsgResult::Cancel);
    w.cmdResetStats->click();
    ASSERT_EQ(t.messages.shown().size(), 1u);
    const platform::MessageRequest& question = t.messages.shown()[0];
    EXPECT_EQ(question.text, "Are you sure you want ALL the statistics set to ZERO");
    EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(question.defaultButton, MsgResult::Cancel);
    EXPECT_EQ(question.icon, platform::MsgIcon::Exclamation);
    // Comparing the whole file shows that Cancel writes nothing at all, not even the same values
    // again.
    EXPECT_EQ(t.readIni(), stored);
    EXPECT_EQ(w.lblHandsPlayed->text(), "412");
    EXPECT_EQ(g.money.gSeatTotal[0], 600);

    t.messages.queue(MsgResult::Ok);
    w.cmdResetStats->click();
    // The reset stores zeros rather than removing keys, so the counts now read "0" and not the
    // "No" of a missing key.
    EXPECT_EQ(w.lblHandsPlayed->text(), "0");
    EXPECT_EQ(ini("ShoesHandsPlayed", "Hands"), "0");
    // All five keys are written, although only "Decks 6" was in the file before.
    for (const char* key : {"Decks 1", "Decks 2", "Decks 4", "Decks 6", "Decks 8"})
        EXPECT_EQ(ini("ShoesHandsPlayed", key), "0") << key;
    for (QLabel* decks : w.lblShoesPlayedDecks)
        EXPECT_EQ(decks->text(), "0");
    for (const char* section : {"Player1Stats", "Player2Stats"}) {
        EXPECT_EQ(ini(section, "Win"), "0");
        EXPECT_EQ(ini(section, "Turnover"), "0");
    }
    EXPECT_EQ(ini("Player1Stats", "Stake"), "1000");
    EXPECT_EQ(ini("Player2Stats", "Stake"), "3000");
    // Each seat starts again from its stored stake: 600 becomes 1000 and 3035 becomes 3000. Bets
    // on the table are cleared without being paid back, so seat 0's 150 is not added.
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
    EXPECT_EQ(g.money.gSeatTotal[1], 3000);
    EXPECT_EQ(g.money.gBankerBetAmount[0], 0);
    EXPECT_EQ(g.money.gTieBetAmount[1], 0);
    EXPECT_EQ(g.money.gSeatWinnings[0], 0);
    EXPECT_EQ(w.lblCurrentMoney[0]->text(), "$1,000");
    EXPECT_EQ(w.lblWinningsStat[1]->text(), money(0));
    EXPECT_EQ(w.lblTurnover[0]->text(), money(0));
    EXPECT_EQ(w.mskSteak[1]->digits(), "3000");
}

TEST_F(StatisticsTest, ShownModallyAndClosedByOkWhichStoresThePosition)
{
    t.writeIni("[frmStatistics]\nTop= 1500\nLeft= 3000\n");
    bool wasModal = false;
    // showStatistics returns only once the window is closed, so the checks and the closing click
    // are queued beforehand and run inside its event loop.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(windows.statistics, nullptr);
        wasModal = QApplication::activeModalWidget() == windows.statistics;
        // Positions are stored in twips, 15 to a pixel: 1500 / 15 = 100 down and 3000 / 15 = 200
        // across.
        EXPECT_EQ(windows.statistics->y(), 100);
        EXPECT_EQ(windows.statistics->x(), 200);
        windows.statistics->move(30, 40);
        windows.statistics->Command1->click();
    });
    showStatistics(windows);
    // Checked after the return, this also proves that the queued step ran.
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(windows.statistics, nullptr);
    // The position at closing is stored, not the one it opened with: 40 * 15 = 600 and 30 * 15 =
    // 450.
    EXPECT_EQ(ini("frmStatistics", "Top"), "600");
    EXPECT_EQ(ini("frmStatistics", "Left"), "450");
}
