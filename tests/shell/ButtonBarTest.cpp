// The keyed toolbar: entries, tool tips, picture sizes, check buttons and groups.

#include "ButtonBar.h"

#include <QAction>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Checks a toolbar whose buttons are found by key against a table of the expected entries, in both
// picture sizes. Later tests drive the same buttons in two ways: through the tool button widget,
// which toggles the state and then emits buttonClicked, and through setPressed, which changes the
// state silently. The last test covers the sets in which pressing one button releases another.
// Each test builds its own bar, so pressed states never carry over.
struct Expected {
    const char* key;  // empty: separator (or, at position 27, the large toolbar's gap)
    const char* toolTip;
};

// The 28 entries in toolbar order.
const Expected kLayout[] = {
    {"Learn", "Learn which cards are required to WIN"},
    {"", ""},
    {"CardFaceUp", "Cards dealt face up if pressed"},
    {"CardValues", "Card values shown when revealing card face"},
    {"CardsDealt", "Show list of all cards dealt"},
    {"CardsDealtCount", "Show count of all cards dealt"},
    {"", ""},
    {"ShowScore", "Show Score when pressed otherwise units bet"},
    {"ShowNaturals", "Show Naturals as ovals on mark card"},
    {"PlayerBlue", "Player is blue when pressed down"},
    {"", ""},
    {"Decks1", "1 Deck of cards per shoe"},
    {"Decks2", "2 Decks of cards per shoe"},
    {"Decks4", "4 Decks of cards per shoe"},
    {"Decks6", "6 Decks of cards per shoe"},
    {"Decks8", "8 Decks of cards per shoe"},
    {"", ""},
    {"Delay", "Delay between showing cards when face up"},
    {"Animation", "Animation"},
    {"", ""},
    {"RevealArrows", "Use arrows to reveal cards"},
    {"RevealHands", "Use hands to reveal cards"},
    {"", ""},
    {"Statistics", "Show Player Statistics"},
    {"", ""},
    {"SelectaShoe", "Select a shoe to play"},
    {"", ""},
    {"Options", "General Options"},
};

// The parameter is the bar's large flag: true expects 24-pixel pictures, false 16-pixel ones.
class ButtonBarTest : public ::testing::TestWithParam<bool> {};

TEST_P(ButtonBarTest, HoldsTheTwentyEightEntriesInOrder)
{
    const bool large = GetParam();
    ButtonBar bar(QStringLiteral("bar"), large);
    const QList<QAction*> actions = bar.actions();
    // Must stop the test on a mismatch, because the loop uses the bar's count to index kLayout and
    // a longer bar would read past its end.
    ASSERT_EQ(actions.size(), std::size(kLayout));
    for (int i = 0; i < actions.size(); ++i) {
        // Failures name the position counted from 1, so the special case at index 26 is reported
        // as 27.
        SCOPED_TRACE(i + 1);
        const QString key = QLatin1String(kLayout[i].key);
        QAction* action = actions[i];
        if (key.isEmpty()) {
            // Position 27 is a gap on the large toolbar, a separator on the small one.
            if (i == 26 && large)
                EXPECT_FALSE(action->isSeparator());
            else
                EXPECT_TRUE(action->isSeparator());
            continue;
        }
        // Ties the two ways of reaching an entry together: the lookup by key must return the very
        // action standing at this place in the bar.
        EXPECT_EQ(action, bar.button(key));
        EXPECT_EQ(action->toolTip(), QLatin1String(kLayout[i].toolTip));
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked()) << "every button starts released";
        EXPECT_FALSE(action->icon().isNull()) << key.toStdString() << " has no picture";
    }
    const int side = large ? 24 : 16;
    EXPECT_EQ(bar.iconSize(), QSize(side, side));
    EXPECT_EQ(bar.button(QStringLiteral("learn")), nullptr) << "keys are matched with case";
}

// The lambda names the two runs Large and Small, so a failure tells which bar it came from.
INSTANTIATE_TEST_SUITE_P(, ButtonBarTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Large" : "Small"); });

TEST(ButtonBar, AClickTogglesFirstThenReportsTheKey)
{
    ButtonBar bar(QStringLiteral("bar"), true);
    bool pressedWhenReported = false;
    QStringList reported;
    QObject::connect(&bar, &ButtonBar::buttonClicked, [&](const QString& key) {
        reported << key;
        // The state is read inside the handler, while the signal is being delivered. If the report
        // came before the toggle, this would record false on the first click.
        pressedWhenReported = bar.isPressed(key);
    });
    // Clicking goes through the widget the bar made for the action; the cast gives null if that is
    // not a tool button, hence the check before use.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(bar.button(QStringLiteral("CardFaceUp"))));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(reported, QStringList{QStringLiteral("CardFaceUp")});
    EXPECT_TRUE(pressedWhenReported);
    button->click();
    // The second click releases the button and is reported too, which makes two reports in all.
    EXPECT_FALSE(bar.isPressed(QStringLiteral("CardFaceUp")));
    EXPECT_EQ(reported.size(), 2);
}

TEST(ButtonBar, SettingAButtonIsNotAClick)
{
    ButtonBar bar(QStringLiteral("bar"), false);
    QSignalSpy clicks(&bar, &ButtonBar::buttonClicked);
    bar.setPressed(QStringLiteral("Learn"), true);
    EXPECT_TRUE(bar.isPressed(QStringLiteral("Learn")));
    bar.setPressed(QStringLiteral("Learn"), false);
    EXPECT_FALSE(bar.isPressed(QStringLiteral("Learn")));
    // An unknown key is ignored: nothing is pressed, it reads as released, and no click is
    // reported.
    bar.setPressed(QStringLiteral("NoSuchKey"), true);
    EXPECT_FALSE(bar.isPressed(QStringLiteral("NoSuchKey")));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(ButtonBar, PressingAGroupButtonReleasesTheOthersOfItsGroupOnly)
{
    ButtonBar bar(QStringLiteral("bar"), true);
    // Pressed first, so that it has to survive both deck changes that follow.
    bar.setPressed(QStringLiteral("RevealArrows"), true);
    bar.setPressed(QStringLiteral("Decks8"), true);
    bar.setPressed(QStringLiteral("Decks2"), true);
    EXPECT_FALSE(bar.isPressed(QStringLiteral("Decks8")));
    EXPECT_TRUE(bar.isPressed(QStringLiteral("Decks2")));
    EXPECT_TRUE(bar.isPressed(QStringLiteral("RevealArrows"))) << "the reveal pair is a set of its own";

    // A click on the pressed button of a set leaves it pressed, and still reports.
    QSignalSpy clicks(&bar, &ButtonBar::buttonClicked);
    qobject_cast<QToolButton*>(bar.widgetForAction(bar.button(QStringLiteral("Decks2"))))->click();
    EXPECT_TRUE(bar.isPressed(QStringLiteral("Decks2")));
    // The spy was set up after the setPressed calls, so the one report is the click's own, even
    // though the click changed no state.
    EXPECT_EQ(clicks.count(), 1);

    // A button of a set may still be released by the program (a cancelled change).
    bar.setPressed(QStringLiteral("Decks2"), false);
    // After this no button of the decks set is pressed: a set allows one pressed button at most,
    // but does not insist on one.
    EXPECT_FALSE(bar.isPressed(QStringLiteral("Decks2")));
}

} // namespace
