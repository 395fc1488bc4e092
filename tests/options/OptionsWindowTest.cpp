// The options in the real main window: menu check marks, the shown toolbar's
// buttons, the flags and the settings file kept in step; the reveal mode, the
// shoe size, Large Buttons, Statistics and the learn area.

#include "BaccTable.h"
#include "ButtonBar.h"
#include "CardsDealt.h"
#include "Engine.h"
#include "GameState.h"
#include "MDIForm1.h"
#include "Options.h"
#include "Shape.h"
#include "Statistics.h"
#include "TableAccess.h"
#include "TestApp.h"
#include "WindowTestMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>
#include <string>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using GS = engine::GameState;

namespace {

// The whole text is compared in expectOneMidShoeQuestion, so a change of wording in the program
// must be made here as well.
const char* const kMidShoeText = "Note! change effective only after end of shoe";

// The check-mark options: menu item, button key, settings section and key, flag.
struct OptionRow {
    // A pointer to member, so this constant table can exist before any window does; each test
    // applies it to its own form with form->*row.menu.
    QAction* MDIForm1::*menu;
    const char* button;
    const char* section;
    const char* key;
    // Null for an option that has no flag to compare, as in the CardsDealt row. Test it before
    // applying it to t.g.
    bool GS::*flag;
};

// The order matters in one place: the Player Blue test takes row 7 by its index. New rows are
// therefore best added at the end.
const OptionRow kOptionRows[] = {
    {&MDIForm1::mnuLearn, "Learn", "File", "Learn", &GS::gLearn},
    {&MDIForm1::mnuCardFaceUpDown, "CardFaceUp", "Card Options", "Card Face Up", &GS::gCardFaceUp},
    {&MDIForm1::mnuShowCardValues, "CardValues", "Card Options", "Show Card Values", &GS::gShowCardValues},
    {&MDIForm1::mnuShowCardsDealt, "CardsDealt", "Card Options", "Show Cards Dealt", nullptr},
    {&MDIForm1::mnuShowCardsDealtCount, "CardsDealtCount", "Card Options", "Show Cards Dealt Count",
     &GS::gShowCardsDealtCount},
    {&MDIForm1::mnuShowScore, "ShowScore", "Marking Options", "Show Score", &GS::gShowScore},
    {&MDIForm1::mnuShowNaturals, "ShowNaturals", "Marking Options", "Show Naturals", &GS::gShowNaturals},
    {&MDIForm1::mnuPlayerBlue, "PlayerBlue", "Player Blue", "PlayerBlue", &GS::gPlayerBlue},
    {&MDIForm1::mnuDealDelay, "Delay", "Deal", "Delay", &GS::gDealDelay},
    {&MDIForm1::mnuDealAnimation, "Animation", "Deal", "Animation", &GS::gDealAnimation},
};

// Runs parallel to mnuShoeSizeDecks: index 0 to 4 stands for 1, 2, 4, 6 and 8 decks in both, so
// one index serves the button and the menu item.
const char* const kDeckKeys[] = {"Decks1", "Decks2", "Decks4", "Decks6", "Decks8"};

// GoogleTest builds a new fixture object for each test, so no window, message log or game state in
// t is carried over from the test before. The form stays null until start() has run, and the
// helpers below that use it rely on that call.
class OptionsWindow : public ::testing::Test {
protected:
    TestApp t;
    MDIForm1* form = nullptr;  // the program context's, with the table and the marking card

    // Builds the main window, whose load reads the options, and lets the
    // one-shot timer finish.
    void start(const QString& settings = QString())
    {
        // With empty text nothing is written, which is how the first-start test gets a run without
        // stored options. Given text has to be written before the window is built, because
        // building it reads the options.
        if (!settings.isEmpty())
            t.writeIni(settings);
        form = new MDIForm1(t.app);
        settle();
    }

    void settle()
    {
        // Waits at most 100 times 5 ms, about half a second. QTest::qWait runs the event loop,
        // without which the timer could not fire at all.
        for (int i = 0; i < 100 && form->Timer1->isActive(); ++i)
            QTest::qWait(5);
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_FALSE(form->Timer1->isActive());
    }

    // Reads the settings again as a switch of toolbar size does.
    void readAgain(const QString& settings)
    {
        t.writeIni(settings);
        // The size switch leaves Timer1 running, so the reading is followed by settle() before a
        // test looks at the result.
        form->options().prcSetMenusAndButtons();
        settle();
    }

    std::string stored(const char* section, const char* key) const
    {
        // Goes through the engine's own reader, so it gives the value as the program would see it.
        // For a key that is not in the file the result is "No", which the first-start test uses to
        // tell unwritten from written.
        return engine::fncGetPrivateProfileString(t.g, section, key);
    }

    // Looked up afresh at each call, so after a change of toolbar size pressed() and click() work
    // on the toolbar now in use.
    ButtonBar& bar() const { return *form->gActiveToolbar; }
    bool pressed(const char* key) const { return bar().isPressed(QString::fromLatin1(key)); }
    // Triggers the button directly instead of sending a mouse event, so neither its position nor
    // the window being on screen matters.
    void click(const char* key) { bar().button(QString::fromLatin1(key))->trigger(); }
    BaccTable& table() const { return *t.app.baccTable; }
    TableControls& ui() const { return TableAccess::controls(table()); }
    TableAccess access() const { return TableAccess(table()); }

    // Uses isHidden() because isVisible() is also false when a parent window has not been shown.
    // This asks only whether the widget itself was hidden; a null pointer counts as not shown.
    static bool shown(const QWidget* w) { return w && !w->isHidden(); }

    void shoeUnderWay()
    {
        // Shuffled and not yet ended, in the current slot 0, is the state in which the tests
        // expect the mid-shoe question. Setting the ended flag afterwards is enough to stop the
        // question.
        t.g.gShoeShuffled[0] = true;
        t.g.gShoeEnded[0] = false;
    }

    void expectOption(const OptionRow& row, bool on)
    {
        // The check mark, the shown toolbar's button, the stored text and the flag are checked
        // separately, so a change that updates only some of them is caught.
        EXPECT_EQ((form->*row.menu)->isChecked(), on);
        EXPECT_EQ(pressed(row.button), on);
        EXPECT_EQ(stored(row.section, row.key), on ? "True" : "False");
        if (row.flag) {
            EXPECT_EQ(t.g.*row.flag, on);
        }
    }

    void expectDecks(int decks)
    {
        // Turns a deck count into its menu and button index: 6 gives 3, and whatever is not 1, 2,
        // 4 or 6 gives 4, the place of eight decks.
        const int index = decks == 1 ? 0 : decks == 2 ? 1 : decks == 4 ? 2 : decks == 6 ? 3 : 4;
        EXPECT_EQ(t.g.gDecksPerShoe[0], decks);
        for (int i = 0; i < 5; ++i) {
            // Going over all five items also proves that the others are off: for 4 decks only item
            // 2 and "Decks4" may be set.
            EXPECT_EQ(form->mnuShoeSizeDecks[i]->isChecked(), i == index) << "item " << i;
            EXPECT_EQ(pressed(kDeckKeys[i]), i == index) << kDeckKeys[i];
        }
        // Written with its leading blank (reading trims it).
        const QRegularExpression line(QStringLiteral("^Decks= %1\r?$").arg(decks),
                                      QRegularExpression::MultilineOption);
        // Looks in the raw file, since stored() would lose the blank. The optional \r is needed
        // because in multiline mode $ matches just before \n, while the lines may end in \r\n.
        EXPECT_TRUE(t.readIni().contains(line)) << t.readIni().toStdString();
        // Must agree with the count in force after a cancelled change too, not with the button
        // last clicked.
        EXPECT_EQ(form->gLastDecksButton, decks);
    }

    void expectOneMidShoeQuestion()
    {
        // An ASSERT, because front() on an empty list would be undefined. The log must have been
        // cleared before the action, or earlier boxes would be counted.
        ASSERT_EQ(t.messages.shown().size(), 1u);
        const platform::MessageRequest& box = t.messages.shown().front();
        EXPECT_EQ(box.text, QString::fromLatin1(kMidShoeText));
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
        // With Cancel as the default, pressing Enter by reflex leaves the running shoe's option as
        // it was.
        EXPECT_EQ(box.defaultButton, MsgResult::Cancel);
        EXPECT_TRUE(box.title.isEmpty() || box.title == QLatin1String("Orvale Baccarat"));
    }
};

// --- Start-up reading --------------------------------------------------------------

TEST_F(OptionsWindow, FirstStartWithoutSettingsFileTurnsEverythingOn)
{
    start();

    // With no stored choice the large toolbar is the one in use, so pressed() below refers to it.
    EXPECT_EQ(form->gActiveToolbar, form->tlbrMDIForm1);
    for (const OptionRow& row : kOptionRows) {
        SCOPED_TRACE(row.button);
        EXPECT_TRUE((form->*row.menu)->isChecked());
        EXPECT_TRUE(pressed(row.button));
        if (row.flag) {
            EXPECT_TRUE(t.g.*row.flag);
        }
        // Start-up reads; it writes no option.
        EXPECT_EQ(stored(row.section, row.key), "No");
    }
    // The hidden small toolbar is left alone.
    for (const OptionRow& row : kOptionRows)
        EXPECT_FALSE(form->tlbrMDIForm2->isPressed(QString::fromLatin1(row.button))) << row.button;

    // Count window open; the list window stays closed although its item is checked.
    EXPECT_TRUE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());
    // Either no window object or a hidden one counts as closed, so the test does not depend on
    // when the window is created.
    EXPECT_FALSE(t.app.records.cardsDealt && t.app.records.cardsDealt->isVisible());
    // Learn is on, yet the table's learn area stays hidden.
    EXPECT_FALSE(shown(ui().shpCardNeedP));
    EXPECT_FALSE(shown(ui().lblCardNeedB));

    // Arrows, eight decks in every slot.
    EXPECT_TRUE(form->mnuArrows->isChecked());
    EXPECT_FALSE(form->mnuHands->isChecked());
    EXPECT_TRUE(pressed("RevealArrows"));
    EXPECT_FALSE(pressed("RevealHands"));
    // The cursor over a card's edge tells which reveal mode the table itself has taken up, apart
    // from the menu and the buttons.
    EXPECT_EQ(ui().lblCardBottom[0]->cursor().shape(), Qt::SizeVerCursor);
    // This also requires the line "Decks= 8" in the file, so unlike the check-mark options the
    // deck count is written during the first start.
    expectDecks(8);
    for (int16_t decks : t.g.gDecksPerShoe)
        EXPECT_EQ(decks, 8);

    EXPECT_FALSE(form->mnuStatistics->isChecked());
    EXPECT_FALSE(pressed("Statistics"));

    // The shoe selector and the general options are never offered.
    for (ButtonBar* toolbar : {form->tlbrMDIForm1, form->tlbrMDIForm2}) {
        for (const char* key : {"SelectaShoe", "Options"}) {
            EXPECT_FALSE(toolbar->button(QString::fromLatin1(key))->isVisible()) << key;
            EXPECT_FALSE(toolbar->button(QString::fromLatin1(key))->isEnabled()) << key;
        }
    }
    EXPECT_FALSE(form->mnuOptions->isVisible());
    EXPECT_FALSE(form->mnuOptions->isEnabled());
    EXPECT_FALSE(form->mnuSep6->isVisible());
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(OptionsWindow, StoredValuesReadBackOnlyExactFalseTurnsOff)
{
    // Every option stored "False", except Learn in lower case.
    std::map<std::string, std::string> sections;
    // Lines are collected by section so that no heading appears twice; "Card Options", for
    // example, gathers four lines under one heading.
    for (const OptionRow& row : kOptionRows)
        sections[row.section] += std::string(row.key) + "=" + (row.flag == &GS::gLearn ? "false" : "False") + "\r\n";
    std::string text;
    for (const auto& [section, lines] : sections)
        text += "[" + section + "]\r\n" + lines;
    start(QString::fromStdString(text));

    for (const OptionRow& row : kOptionRows) {
        SCOPED_TRACE(row.button);
        // Learn was stored as "false", which is not an exact match for "False", so it alone has to
        // come out on.
        const bool on = row.flag == &GS::gLearn;
        EXPECT_EQ((form->*row.menu)->isChecked(), on);
        EXPECT_EQ(pressed(row.button), on);
        if (row.flag) {
            EXPECT_EQ(t.g.*row.flag, on);
        }
    }
    EXPECT_FALSE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());

    // The same rule for any other text.
    for (const char* value : {"FALSE", "false", "1", "0", "", "True"}) {
        // Card Face Up was off after the reading above, so the first round has to turn it on
        // again. Even "0" and an empty value count as on.
        SCOPED_TRACE(value);
        readAgain(QStringLiteral("[Card Options]\r\nCard Face Up=%1\r\n").arg(QLatin1String(value)));
        EXPECT_TRUE(form->mnuCardFaceUpDown->isChecked());
        EXPECT_TRUE(t.g.gCardFaceUp);
        EXPECT_TRUE(pressed("CardFaceUp"));
    }
}

// --- Each option through its menu item and its button ---------------------------------

TEST_F(OptionsWindow, EachOptionKeepsMenuButtonFlagAndFileInStep)
{
    // Without settings all options start on, so in each round the menu item must turn the option
    // off and the button must turn it on again. Using a different control for each half shows that
    // both act on the same state.
    start();
    for (const OptionRow& row : kOptionRows) {
        SCOPED_TRACE(row.button);
        (form->*row.menu)->trigger();
        expectOption(row, false);
        click(row.button);
        expectOption(row, true);
    }
    // No shoe under way: nothing is asked.
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(OptionsWindow, ToolbarKeysMatchWithExactCase)
{
    start();
    // Taken after the start, when the deck count has already been written, so any difference later
    // comes from one of the keys below.
    const QString before = t.readIni();
    // Wrong case, a deck count that has no button, an empty key and a trailing blank: each must be
    // ignored without touching the file.
    for (const char* key : {"learn", "LEARN", "Decks3", "decks2", "", "Learn "})
        form->options().tlbrMDIForm1_ButtonClick(QString::fromLatin1(key));
    EXPECT_EQ(t.readIni(), before);
    EXPECT_TRUE(form->mnuLearn->isChecked());
    EXPECT_EQ(t.g.gDecksPerShoe[0], 8);

    // The small toolbar's handler is called although the large one is shown. It changes the same
    // option, so Learn goes from on to off.
    form->options().tlbrMDIForm2_ButtonClick(QStringLiteral("Learn"));
    EXPECT_FALSE(form->mnuLearn->isChecked());
    EXPECT_EQ(stored("File", "Learn"), "False");
}

TEST_F(OptionsWindow, ListAndCountWindowsFollowTheirButtons)
{
    // Stored as off so that the first click opens the list. By default the item would be checked
    // while the window stays closed, and the first click would only turn it off.
    start(QStringLiteral("[Card Options]\r\nShow Cards Dealt=False\r\n"));
    ASSERT_FALSE(t.app.records.cardsDealt && t.app.records.cardsDealt->isVisible());

    click("CardsDealt");
    ASSERT_TRUE(t.app.records.cardsDealt);
    EXPECT_TRUE(t.app.records.cardsDealt->isVisible());
    EXPECT_TRUE(form->mnuShowCardsDealt->isChecked());
    // A marker: if the window were rebuilt on hiding, this line would be gone and the count below
    // would not be 1.
    t.app.records.cardsDealt->lstCardsDealt->addItem(QStringLiteral("a line"));

    click("CardsDealt");
    ASSERT_TRUE(t.app.records.cardsDealt);  // hidden, not destroyed
    EXPECT_FALSE(t.app.records.cardsDealt->isVisible());
    EXPECT_EQ(t.app.records.cardsDealt->lstCardsDealt->count(), 1);
    EXPECT_FALSE(form->mnuShowCardsDealt->isChecked());

    ASSERT_TRUE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());
    click("CardsDealtCount");
    EXPECT_FALSE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());
    EXPECT_FALSE(t.g.gShowCardsDealtCount);
    form->mnuShowCardsDealtCount->trigger();
    EXPECT_TRUE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());
    EXPECT_TRUE(t.g.gShowCardsDealtCount);
    EXPECT_TRUE(pressed("CardsDealtCount"));

    // Its own close box turns the option off, and the next reading keeps it closed.
    t.app.records.cardsDealtCount->close();
    EXPECT_FALSE(form->mnuShowCardsDealtCount->isChecked());
    EXPECT_FALSE(pressed("CardsDealtCount"));
    // The closing has to reach the file as well; otherwise the next reading would find the option
    // on and open the window again.
    EXPECT_EQ(stored("Card Options", "Show Cards Dealt Count"), "False");
    readAgain(t.readIni());
    EXPECT_FALSE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());
    EXPECT_FALSE(form->mnuShowCardsDealtCount->isChecked());
}

// Learn starts on while its area is still hidden, so the option has to go off and on again before
// the area appears.
TEST_F(OptionsWindow, LearnShowsAndHidesTheLearnArea)
{
    start();
    form->mnuLearn->trigger();  // off: still hidden
    EXPECT_FALSE(t.g.gLearn);
    EXPECT_FALSE(shown(ui().shpCardNeedP) || shown(ui().lblCardNeedP) || shown(ui().shpCardNeedB) || shown(ui().lblCardNeedB));

    form->mnuLearn->trigger();  // on: shown with its caption
    EXPECT_TRUE(t.g.gLearn);
    const QString caption = QStringLiteral("This area will contain\r\nthe card values required\r\nfor wins, ties, and loses.");
    for (QLabel* label : {ui().lblCardNeedP, ui().lblCardNeedB}) {
        EXPECT_TRUE(shown(label));
        EXPECT_EQ(label->text(), caption);
    }
    EXPECT_TRUE(shown(ui().shpCardNeedP));
    EXPECT_TRUE(shown(ui().shpCardNeedB));

    click("Learn");
    EXPECT_FALSE(shown(ui().shpCardNeedP) || shown(ui().lblCardNeedP) || shown(ui().shpCardNeedB) || shown(ui().lblCardNeedB));
}

// --- The mid-shoe question -----------------------------------------------------------

struct MidShoeCase {
    const char* name;
    // Chooses the route, menu item or toolbar button; both must lead to the same question and the
    // same result.
    bool fromMenu;
    // Queued before the click, so the box is answered at once and the test does not wait for a
    // user.
    MsgResult answer;
};
const MidShoeCase kMidShoeCases[] = {
    {"MenuOk", true, MsgResult::Ok},
    {"MenuCancel", true, MsgResult::Cancel},
    {"ToolbarOk", false, MsgResult::Ok},
    {"ToolbarCancel", false, MsgResult::Cancel},
};

TEST_F(OptionsWindow, PlayerBlueMidShoeAsksOnceAndCancelChangesNothing)
{
    start();
    const OptionRow& blue = kOptionRows[7];
    // Stops the test if a row added further up has moved Player Blue away from index 7.
    ASSERT_STREQ(blue.button, "PlayerBlue");
    for (const MidShoeCase& c : kMidShoeCases) {
        SCOPED_TRACE(c.name);
        // Turns the option on again before each case. After an Ok it is off, and the next trigger
        // would otherwise work in the opposite direction.
        readAgain(QStringLiteral("[Player Blue]\r\nPlayerBlue=True\r\n"));
        shoeUnderWay();
        // Drops the boxes of the previous case, so that the count of one holds for this case
        // alone.
        t.messages.clear();
        t.messages.queue(c.answer);

        if (c.fromMenu)
            form->mnuPlayerBlue->trigger();
        else
            click("PlayerBlue");

        expectOneMidShoeQuestion();
        // The option was on: Ok turns it off, Cancel leaves it on. After Cancel the check mark and
        // the button must show on again too, even if the click had already flipped them.
        expectOption(blue, c.answer == MsgResult::Cancel);
    }

    // After the shoe has ended nothing is asked.
    t.g.gShoeEnded[0] = true;
    t.messages.clear();
    // The last case ended with Cancel, so the option is still on here and this trigger turns it
    // off without a box.
    form->mnuPlayerBlue->trigger();
    EXPECT_TRUE(t.messages.shown().empty());
    expectOption(blue, false);
}

struct DeckChangeCase {
    const char* name;
    bool fromMenu;
    int chosen;  // deck count of the item or button
    MsgResult answer;
    // The count in force after the answer; on Cancel it is 8, the count each case starts from.
    int expected;
};
// Choosing the count already in force is included on purpose: it still asks, and with either
// answer the eight-deck button must stay pressed.
const DeckChangeCase kDeckChangeCases[] = {
    {"MenuTwoOk", true, 2, MsgResult::Ok, 2},
    {"MenuTwoCancel", true, 2, MsgResult::Cancel, 8},
    {"MenuSameCountStillAsks", true, 8, MsgResult::Ok, 8},
    {"ToolbarSixOk", false, 6, MsgResult::Ok, 6},
    {"ToolbarSixCancel", false, 6, MsgResult::Cancel, 8},
    {"ToolbarSameButtonCancel", false, 8, MsgResult::Cancel, 8},
};

TEST_F(OptionsWindow, DeckCountMidShoeAsksOnceAndCancelRestoresTheButton)
{
    start();
    for (const DeckChangeCase& c : kDeckChangeCases) {
        SCOPED_TRACE(c.name);
        // Puts every slot back to 8, which both the Cancel cases and the check of slot 1 below
        // depend on.
        readAgain(QStringLiteral("[Shoe Size]\r\nDecks= 8\r\n"));
        shoeUnderWay();
        t.messages.clear();
        t.messages.queue(c.answer);

        const int index = c.chosen == 1 ? 0 : c.chosen == 2 ? 1 : c.chosen == 4 ? 2 : c.chosen == 6 ? 3 : 4;
        if (c.fromMenu)
            form->mnuShoeSizeDecks[index]->trigger();
        else
            click(kDeckKeys[index]);

        expectOneMidShoeQuestion();
        // For "ToolbarSixCancel" this means that Decks6 is released, Decks8 is pressed again and
        // the file still says 8.
        expectDecks(c.expected);
        // Only the current slot changes.
        EXPECT_EQ(t.g.gDecksPerShoe[1], 8);
    }
}

TEST_F(OptionsWindow, DeckCountWithNoShoeUnderWayAsksNothing)
{
    start();
    click("Decks4");
    expectDecks(4);
    form->mnuShoeSizeDecks[0]->trigger();
    expectDecks(1);
    // Shuffled but ended: the shuffled flag alone must not bring up the question.
    t.g.gShoeShuffled[0] = true;
    t.g.gShoeEnded[0] = true;  // the shoe has ended
    click("Decks6");
    expectDecks(6);
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(OptionsWindow, StoredDeckCountFillsEverySlotOrFallsBackToEight)
{
    start();
    // 6.4 is taken as 6. A count without a button (3, 0), text that is no number, a value too
    // large for the 16-bit slots and a missing key all end at eight.
    const std::pair<const char*, int> cases[] = {
        {" 4", 4}, {" 1", 1}, {" 6.4", 6}, {" 3", 8}, {" 0", 8}, {"abc", 8}, {" 70000", 8}, {nullptr, 8},
    };
    for (const auto& [text, decks] : cases) {
        SCOPED_TRACE(text ? text : "missing");
        // For the missing case another section is written, so the file has content but no deck
        // key.
        readAgain(text ? QStringLiteral("[Shoe Size]\r\nDecks=%1\r\n").arg(QLatin1String(text))
                       : QStringLiteral("[Deal]\r\nDelay=True\r\n"));
        for (int16_t slot : t.g.gDecksPerShoe)
            EXPECT_EQ(slot, decks);
        // The file must now hold the count that was settled on: "abc" has become "Decks= 8" and "
        // 6.4" has become "Decks= 6". Reading therefore also writes the corrected value back.
        expectDecks(decks);
    }
}

// --- Reveal mode ---------------------------------------------------------------------

TEST_F(OptionsWindow, EachRevealChoiceSwitchesToTheOtherMode)
{
    start();
    const auto expectMode = [&](bool arrows) {
        EXPECT_EQ(form->mnuArrows->isChecked(), arrows);
        EXPECT_EQ(form->mnuHands->isChecked(), !arrows);
        EXPECT_EQ(pressed("RevealArrows"), arrows);
        EXPECT_EQ(pressed("RevealHands"), !arrows);
        EXPECT_EQ(stored("Reveal", "Arrows"), arrows ? "True" : "False");
        // Qt reports BitmapCursor for a cursor made from a picture, so this value stands for the
        // hands. In arrows mode the bottom edge gets the vertical and the right edge the
        // horizontal arrows.
        EXPECT_EQ(ui().lblCardBottom[0]->cursor().shape(), arrows ? Qt::SizeVerCursor : Qt::BitmapCursor);
        EXPECT_EQ(ui().lblCardRight[5]->cursor().shape(), arrows ? Qt::SizeHorCursor : Qt::BitmapCursor);
    };
    // From arrows at the start, each of the five actions flips the mode, whichever item or button
    // is used: hands, arrows, hands, arrows, hands.
    form->mnuHands->trigger();
    expectMode(false);
    form->mnuHands->trigger();  // hands already on: back to arrows
    expectMode(true);
    form->mnuArrows->trigger();
    expectMode(false);
    click("RevealArrows");
    expectMode(true);
    click("RevealArrows");  // the pressed button: switches all the same
    expectMode(false);
}

// --- Large Buttons -------------------------------------------------------------------

TEST_F(OptionsWindow, SwitchingToolbarSizeKeepsEveryOption)
{
    // These values differ from the defaults, so a toolbar that fell back to them after the switch
    // would be noticed.
    start(QStringLiteral("[Marking Options]\r\nShow Score=False\r\n"
                         "[Player Blue]\r\nPlayerBlue=False\r\n"
                         "[Reveal]\r\nArrows=False\r\n"
                         "[Shoe Size]\r\nDecks= 2\r\n"));
    ButtonBar* large = form->tlbrMDIForm1;
    ButtonBar* small = form->tlbrMDIForm2;

    // Show Naturals is the one option changed between the two switches, hence the parameter; all
    // else must match the text given to start().
    const auto expectAsStored = [&](bool showNaturals) {
        EXPECT_FALSE(pressed("ShowScore"));
        EXPECT_FALSE(pressed("PlayerBlue"));
        EXPECT_EQ(pressed("ShowNaturals"), showNaturals);
        EXPECT_TRUE(pressed("Learn"));
        EXPECT_TRUE(pressed("CardsDealtCount"));
        EXPECT_TRUE(pressed("RevealHands"));
        EXPECT_FALSE(pressed("RevealArrows"));
        EXPECT_TRUE(form->mnuHands->isChecked());
        EXPECT_FALSE(form->mnuShowScore->isChecked());
        EXPECT_FALSE(t.g.gShowScore);
        EXPECT_TRUE(t.app.records.cardsDealtCount && t.app.records.cardsDealtCount->isVisible());
        expectDecks(2);
        for (int16_t slot : t.g.gDecksPerShoe)
            EXPECT_EQ(slot, 2);
    };

    form->mnuLargeButtons->trigger();
    EXPECT_FALSE(form->mnuLargeButtons->isChecked());
    EXPECT_EQ(stored("Options", "Large Buttons"), "False");
    EXPECT_EQ(form->gActiveToolbar, small);
    EXPECT_TRUE(shown(small) && small->isEnabled());
    EXPECT_FALSE(shown(large) || large->isEnabled());
    // The switch sets the one-shot timer going again, so the options are checked only after
    // settle().
    EXPECT_TRUE(form->Timer1->isActive());
    settle();
    {
        SCOPED_TRACE("small");
        expectAsStored(true);
    }

    // Only the shown toolbar follows a change.
    form->mnuShowNaturals->trigger();
    EXPECT_FALSE(small->isPressed(QStringLiteral("ShowNaturals")));
    // The hidden large toolbar keeps the state it had from the first reading and is out of date
    // until it is shown again.
    EXPECT_TRUE(large->isPressed(QStringLiteral("ShowNaturals")));

    // Hides the window without turning its option off, so the check after the switch proves that
    // the new reading opens it again.
    t.app.records.cardsDealtCount->hide();
    form->mnuLargeButtons->trigger();
    EXPECT_EQ(form->gActiveToolbar, large);
    EXPECT_TRUE(shown(large) && large->isEnabled());
    EXPECT_FALSE(shown(small) || small->isEnabled());
    EXPECT_EQ(stored("Options", "Large Buttons"), "True");
    settle();
    {
        SCOPED_TRACE("large");
        // The large toolbar's button was still pressed from before; only the stored "False" can
        // have released it.
        expectAsStored(false);  // read from the file again
    }
    EXPECT_TRUE(t.messages.shown().empty());
}

// --- Statistics ----------------------------------------------------------------------

TEST_F(OptionsWindow, StatisticsOpensModallyFromMenuAndButton)
{
    start();
    for (bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "menu" : "button");
        bool sawWindow = false;
        bool checkedWhileOpen = false;
        bool pressedWhileOpen = false;
        // The trigger below does not return until the modal window closes, so the looking and the
        // closing must be done by a timer that runs in the window's own event loop.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Null for any other kind of window, which fails the check below. The window is closed
            // all the same, so the test does not hang.
            sawWindow = qobject_cast<frmStatistics*>(modal) != nullptr;
            checkedWhileOpen = form->mnuStatistics->isChecked();
            pressedWhileOpen = pressed("Statistics");
            // Stopped before closing, so that a later tick cannot overwrite the recorded values.
            closer.stop();
            modal->close();
        });
        closer.start();

        if (fromMenu)
            form->mnuStatistics->trigger();
        else
            click("Statistics");
        closer.stop();

        EXPECT_TRUE(sawWindow);
        EXPECT_TRUE(checkedWhileOpen);
        EXPECT_TRUE(pressedWhileOpen);
        // Closing the window resets the item and the button.
        EXPECT_FALSE(form->mnuStatistics->isChecked());
        EXPECT_FALSE(pressed("Statistics"));
    }
}

// --- The table's use of the advice -------------------------------------------------------

TEST_F(OptionsWindow, AdviceGoesToTheHoveredSideUntilThePointerLeaves)
{
    start();
    for (int p = 0; p < 6; ++p) {
        // Slots 2 and 5 get neither face nor back, as if no third cards were dealt. The other four
        // have their back showing and count as covered.
        ui().pctCardFace[p]->setVisible(p != 2 && p != 5);
        ui().pctCardBack[p]->setVisible(p != 2 && p != 5);
    }
    t.g.gPlayerCard1Rank[0] = 10;
    t.g.gPlayerCard2Rank[0] = 3;

    // No first card uncovered: nothing shown, yet the advice counts as given.
    ui().lblCardNeedP->hide();
    access().showLearnAdvice(0);
    EXPECT_TRUE(access().mAdviceShown());
    EXPECT_FALSE(shown(ui().lblCardNeedP));
    access().clearLearnAdvice();
    EXPECT_FALSE(access().mAdviceShown());

    ui().pctCardBack[1]->hide();  // the Player's second card uncovered
    access().showLearnAdvice(0);
    EXPECT_TRUE(access().mAdviceShown());
    EXPECT_TRUE(shown(ui().lblCardNeedP));
    // The uncovered 3 needs 5 or 6 to reach a natural: 3 + 5 = 8 and 3 + 6 = 9. The 10 is still
    // covered and plays no part in the advice.
    EXPECT_EQ(ui().lblCardNeedP->text(), QStringLiteral("\r\n5, 6 for NATURAL"));
    EXPECT_FALSE(shown(ui().lblCardNeedB));
    // Only when this variable names a folder is a picture saved there; an ordinary run skips the
    // block.
    if (const QByteArray folder = qgetenv("ORVALE_SCREENSHOTS"); !folder.isEmpty()) {
        ui().shpCardNeedP->show();
        form->show();
        QTest::qWait(50);
        form->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/options-advice.png"));
    }

    // Shown here in both cases, so the check that the panel stays does not depend on the block
    // above.
    ui().shpCardNeedP->show();
    access().clearLearnAdvice();
    EXPECT_FALSE(access().mAdviceShown());
    EXPECT_FALSE(shown(ui().lblCardNeedP));
    EXPECT_TRUE(shown(ui().shpCardNeedP));  // the panels stay
}

} // namespace
