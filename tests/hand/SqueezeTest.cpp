// Face-down play: the reveal waits while the user clicks or squeezes the
// cards, sent as real pointer events to the table's window.

#include "HandFixture.h"

#include <QWindow>

#include <set>

namespace {

// In dealing order, so the Player has 9 + 13 = 9 and the Banker 8 + 10 = 8. Both are naturals and
// no third card follows.
const Ranks kBothNatural{9, 8, 13, 10};   // Player 9, Banker 8
const Ranks kNoDraw{3, 2, 4, 4};          // Player 7, Banker 6
// Player 1 + 2 = 3 draws the 5 for 8; Banker 1 + 3 = 4 draws the 2 for 6.
const Ranks kBankerWaits{1, 1, 2, 3, 5, 2};  // Player 3 draws a 5; Banker 4 draws on it
const Ranks kBankerFollows{1, 10, 2, 13, 4, 5};  // Banker 0 draws whatever the Player's card
// The fifth rank goes to the Banker, as the Player takes no third card: 2 + 3 + 1 = 6.
const Ranks kPlayerStands{3, 2, 4, 3, 1};      // Player 7 stands, Banker 5 draws

} // namespace

// Deals run face down, so dealOne() returns only after the cards have been uncovered. A test must
// therefore queue the user's actions in hooks.script before it deals; they are carried out from
// inside the deal.
class FaceDown : public HandTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the two options are changed on a table that is
        // ready and are not overwritten by it.
        HandTest::SetUp();
        g.gCardFaceUp = false;
        g.gDealDelay = true;
    }

    // Events are sent to the window, not to a widget, so Qt itself picks the widget under the
    // pointer. A hidden or covered card then behaves as it would for a user.
    QWindow* window() const { return table->windowHandle(); }
    // geometry() is relative to the parent, so this is a window position only for direct children
    // of the table.
    static QPoint centre(const QWidget* w) { return w->geometry().center(); }
    void clickBack(int p) { QTest::mouseClick(window(), Qt::LeftButton, {}, centre(ui().pctCardBack[p])); }
    void press(QPoint at) { QTest::mousePress(window(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(window(), at); }
    void release(QPoint at) { QTest::mouseRelease(window(), Qt::LeftButton, {}, at); }

    // A step of the user's script, taken once the four first cards may be uncovered.
    void whenRevealable(std::function<void()> action)
    {
        // A step that returns false is tried again later; true ends it and lets the next one run.
        // Position 4 is the last of the first four cards, so its flag stands for all of them. The
        // action is captured by value because it runs long after this call has returned.
        hooks.script.push_back([this, action] {
            if (!g.gCardRevealable[4])
                return false;
            action();
            return true;
        });
    }
    void uncoverFirstFour()
    {
        whenRevealable([this] {
            for (int p : {0, 1, 3, 4})
                clickBack(p);
        });
    }
    void afterReveal()
    {
        // A step left in the queue means its condition never came true while the deal was running.
        EXPECT_TRUE(hooks.script.empty()) << "the reveal ended before the user was done";
        ui().Timer1->stop();
    }
};

// The parameter is the order in which the four positions are clicked.
class UncoverOrder : public FaceDown, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(UncoverOrder, TotalsAppearWhenBothCardsOfASideAreUp)
{
    newShoe();
    stack(kBothNatural);
    // Shared by the steps through a reference, which holds because they all run within dealOne()
    // below.
    std::set<int> up;
    for (int p : GetParam()) {
        // One step for each card, so the labels are checked after every single click and not just
        // at the end.
        whenRevealable([this, p, &up] {
            clickBack(p);
            up.insert(p);
            EXPECT_TRUE(uncovered(p));
            EXPECT_FALSE(shown(ui().lblCardBottom[p]) || shown(ui().lblCardRight[p]));
            const bool player = up.count(0) && up.count(1);
            const bool banker = up.count(3) && up.count(4);
            EXPECT_EQ(shown(ui().PTotal), player);
            EXPECT_EQ(shown(ui().lblNaturalP), player);
            EXPECT_EQ(shown(ui().BTotal), banker);
            EXPECT_EQ(shown(ui().lblNaturalB), banker);
            // Holds in the last step too, with all four cards up: the deal carries on only after
            // the step has returned.
            EXPECT_FALSE(shown(ui().WinP)) << "the result waits for the last card";
        });
    }

    dealOne();

    afterReveal();
    screenshot(QStringLiteral("hand-face-down-naturals"));
    EXPECT_EQ(ui().PTotal->text(), "9");
    EXPECT_EQ(ui().BTotal->text(), "8");
    EXPECT_TRUE(shown(ui().WinP));
    EXPECT_FALSE(shown(ui().pctCardBack[2]) || shown(ui().pctCardBack[5]));
}

// The orders finish the Player's side first, the Banker's side first, and in two mixed ways, so
// neither total can depend on the other side being done.
INSTANTIATE_TEST_SUITE_P(, UncoverOrder,
                         ::testing::Values(std::vector<int>{0, 1, 3, 4}, std::vector<int>{4, 3, 1, 0},
                                           std::vector<int>{1, 3, 0, 4}, std::vector<int>{3, 0, 4, 1}),
                         [](const auto& info) {
                             // Gives names such as Places0134; GoogleTest does not accept the
                             // commas or brackets of a printed vector.
                             std::string name = "Places";
                             for (const int place : info.param)
                                 name += std::to_string(place);
                             return name;
                         });

TEST_F(FaceDown, SqueezeFromTheBottomFollowsThePointerAndUncoversAtTheTopEdge)
{
    newShoe();
    stack(kNoDraw);
    whenRevealable([this] {
        QLabel* back = ui().pctCardBack[0];
        const QWidget* strip = ui().lblCardBottom[0];
        const int top = strip->y();  // the card's bottom edge
        const QPoint grip = centre(strip);

        // Halfway up and let go: the back covers the card again.
        press(grip);
        moveTo({grip.x(), top - 48});
        // The back's height is 96 less the pointer's distance above the card's bottom edge: 96 -
        // 48 = 48. It does not depend on where in the strip the grip was taken.
        EXPECT_EQ(back->height(), 48);
        EXPECT_TRUE(backShown(0));
        screenshot(QStringLiteral("hand-squeeze-halfway"));
        moveTo({grip.x(), top - 20});
        EXPECT_EQ(back->height(), 76) << "moving back down lets the back grow";
        release({grip.x(), top - 20});
        // Letting go before the top edge cancels the squeeze: the back returns to its full 96 and
        // the card may be tried again.
        EXPECT_EQ(back->height(), 96);
        EXPECT_TRUE(backShown(0) && g.gCardRevealable[0]);
        EXPECT_TRUE(shown(strip));

        // 15 twips short of the top edge the card is still face down; at the edge it is up.
        press(grip);
        moveTo({grip.x(), top - 95});
        // One pixel is 15 twips, so 95 pixels up leaves a back of height 1, still face down. The
        // next pixel brings it to 0 and turns the card up.
        EXPECT_EQ(back->height(), 1);
        EXPECT_TRUE(backShown(0));
        moveTo({grip.x(), top - 96});
        EXPECT_TRUE(uncovered(0));
        EXPECT_FALSE(shown(strip));
        EXPECT_FALSE(shown(ui().PTotal)) << "the other Player card is still down";
        release({grip.x(), top - 96});

        // The remaining cards must be uncovered as well, or the deal would go on waiting for them.
        for (int p : {1, 3, 4})
            clickBack(p);
    });

    dealOne();

    afterReveal();
    EXPECT_TRUE(shown(ui().PTotal));
}

TEST_F(FaceDown, SqueezeFromTheRightNarrowsTheBackAndUncoversAtTheLeftEdge)
{
    newShoe();
    stack(kNoDraw);
    whenRevealable([this] {
        QLabel* back = ui().pctCardBack[3];
        const QWidget* strip = ui().lblCardRight[3];
        const int left = strip->x();
        const QPoint grip = centre(strip);
        press(grip);
        moveTo({left - 30, grip.y()});
        // The back is 71 wide, so 30 to the left of the card's right edge leaves 41, and 10 leaves
        // 61. At 71 nothing is left and the card is up; the height stays at 96 throughout.
        EXPECT_EQ(back->width(), 41);
        moveTo({left - 10, grip.y()});
        EXPECT_EQ(back->width(), 61);
        EXPECT_EQ(back->height(), 96);
        moveTo({left - 71, grip.y()});
        EXPECT_TRUE(uncovered(3));
        release({left - 71, grip.y()});
        for (int p : {0, 1, 4})
            clickBack(p);
    });

    dealOne();

    afterReveal();
}

TEST_F(FaceDown, EveryBackIsDealtAtFullSizeAfterASqueezeEndedOffItsStrip)
{
    newShoe();
    // Both hands are stacked without a draw, so the second starts on a known card and neither asks
    // for a third.
    stack(hands({kNoDraw, kNoDraw}));
    whenRevealable([this] {
        const QWidget* strip = ui().lblCardBottom[0];
        const QPoint grip = centre(strip);
        press(grip);
        moveTo({grip.x(), strip->y() - 60});
        moveTo({grip.x(), strip->y() - 120});  // past the top: uncovered, strip hidden
        // The button comes up 200 pixels to the side of a strip that is already hidden. The
        // shrunken size must still be gone when this back is used again in the next hand.
        release({grip.x() + 200, strip->y() - 120});
        for (int p : {1, 3, 4})
            clickBack(p);
    });
    dealOne();
    afterReveal();
    finishBlink();

    // Queued ahead of uncoverFirstFour() so that the size is read as soon as the back lies on the
    // table, before any click on it.
    hooks.script.push_back([this] {
        if (!backShown(0))
            return false;
        EXPECT_EQ(ui().pctCardBack[0]->size(), QSize(71, 96));
        return true;
    });
    uncoverFirstFour();
    dealOne();
    afterReveal();
}

TEST_F(FaceDown, ClickOnABackBeforeItMayBeUncoveredIsIgnored)
{
    newShoe();
    stack(kNoDraw);
    // Back 0 is laid first, so at this moment the other cards are still to come and the card may
    // not be uncovered yet.
    hooks.script.push_back([this] {
        if (!backShown(0))
            return false;
        clickBack(0);
        EXPECT_TRUE(backShown(0));
        return true;
    });
    uncoverFirstFour();

    dealOne();

    afterReveal();
    EXPECT_TRUE(uncovered(0));
}

TEST_F(FaceDown, BankerThirdCardWaitsUntilThePlayersIsUncovered)
{
    newShoe();
    stack(kBankerWaits);
    uncoverFirstFour();
    int waited = 0;
    // Needs no condition of its own at the start: steps run in order, so the first four cards are
    // up and the Player's third card is already down. It lets two calls pass and clicks on the
    // third, checking each time that the Banker's card has not been dealt.
    hooks.script.push_back([this, &waited] {
        EXPECT_TRUE(backShown(2));
        EXPECT_FALSE(backShown(5) || shown(ui().pctCardFace[5]) || g.gCardRevealable[5]);
        if (++waited < 3)
            return false;
        clickBack(2);
        // 3 + 5 = 8: the total takes in the third card with the click itself.
        EXPECT_EQ(ui().PTotal->text(), "8");
        return true;
    });
    hooks.script.push_back([this] {
        if (!g.gCardRevealable[5])
            return false;
        clickBack(5);
        // 4 + 2 = 6. Whether a Banker on 4 draws depends on the Player's third card, so dealing
        // this one earlier would hint at a card still face down.
        EXPECT_EQ(ui().BTotal->text(), "6");
        return true;
    });

    dealOne();

    afterReveal();
    EXPECT_EQ(waited, 3);
    EXPECT_TRUE(shown(ui().WinP));
}

TEST_F(FaceDown, BankerOnTwoOrLessDrawsWithoutWaiting)
{
    newShoe();
    stack(kBankerFollows);
    uncoverFirstFour();
    hooks.script.push_back([this] {
        if (!g.gCardRevealable[5])
            return false;
        EXPECT_TRUE(backShown(2)) << "dealt before the Player's card was uncovered";
        // Both third cards lie face down together, so they can be uncovered in either order; the
        // Banker's goes first here.
        clickBack(5);
        clickBack(2);
        return true;
    });

    dealOne();

    afterReveal();
    EXPECT_EQ(ui().PTotal->text(), "7");
    EXPECT_EQ(ui().BTotal->text(), "5");
}

TEST_F(FaceDown, PlayerStandsAndOnlyTheBankersThirdCardIsAwaited)
{
    newShoe();
    stack(kPlayerStands);
    uncoverFirstFour();
    // Waits on position 5 alone. Position 2 stays empty for the whole hand, so a step that waited
    // for it would never finish.
    hooks.script.push_back([this] {
        if (!g.gCardRevealable[5])
            return false;
        EXPECT_FALSE(backShown(2) || shown(ui().pctCardFace[2]));
        clickBack(5);
        return true;
    });

    dealOne();

    afterReveal();
    EXPECT_EQ(ui().BTotal->text(), "6");
}

TEST_F(FaceDown, FaceDownCardsHideTheirCornerIndicesByTheCardValuesOption)
{
    // Two deals from new shoes, one for each setting, with the same four cards on top.
    for (const bool values : {true, false}) {
        g.gShowCardValues = values;
        newShoe();
        stack({10, 12, 13, 1});  // ten, queen / king, ace
        whenRevealable([this, values] {
            for (int p : {0, 4}) {  // wide patches for ranks below the jack
                EXPECT_TRUE(shown(ui().pctCardTopLeftWide[p]) && shown(ui().pctCardBottomRightWide[p]));
                // Top left and bottom right are covered with either setting; these two corners are
                // covered only while the option is off, so with it on the index can be read there
                // during a squeeze.
                EXPECT_EQ(shown(ui().pctCardTopRightWide[p]), !values);
                EXPECT_EQ(shown(ui().pctCardBottomLeftWide[p]), !values);
                EXPECT_FALSE(shown(ui().pctCardTopLeft[p]));
            }
            for (int p : {1, 3}) {
                EXPECT_TRUE(shown(ui().pctCardTopLeft[p]) && shown(ui().pctCardBottomRight[p]));
                EXPECT_EQ(shown(ui().pctCardBottomLeft[p]), !values);
            }
            EXPECT_TRUE(shown(ui().lblCardBottom[0]) && shown(ui().lblCardRight[0]));
            for (int p : {0, 1, 3, 4})
                clickBack(p);
            // Turning the card up swaps the patches: the other two corners are covered now, and
            // the index shows at top left and bottom right as on any card dealt face up.
            EXPECT_TRUE(shown(ui().pctCardTopRightWide[0]) && shown(ui().pctCardBottomLeftWide[0]));
            EXPECT_FALSE(shown(ui().pctCardTopLeftWide[0]) || shown(ui().pctCardBottomRightWide[0]));
            EXPECT_TRUE(shown(ui().pctCardTopRight[1]) && shown(ui().pctCardBottomLeft[1]));
            EXPECT_FALSE(shown(ui().pctCardTopLeft[1]) || shown(ui().pctCardBottomRight[1]));
        });
        // Both sides draw on 0 and 1; uncover whatever third cards come.
        hooks.script.push_back([this] {
            // Called repeatedly, each time clicking whatever third card is ready. A Player on 0
            // and a Banker on 1 both draw, so position 5 is sure to come and the step ends once
            // neither back is left.
            for (int p : {2, 5})
                if (backShown(p) && g.gCardRevealable[p])
                    clickBack(p);
            return g.gCardRevealable[5] && !backShown(2) && !backShown(5);
        });
        dealOne();
        afterReveal();
        finishBlink();
        t.messages.queue(platform::MsgResult::Ok);  // the next new shoe's question
    }
}

TEST_F(FaceDown, LearnModeAsksForAdviceOnlyOnceTheFourCardsLieOnTheTable)
{
    g.gLearn = true;
    newShoe();
    stack(kNoDraw);
    hooks.script.push_back([this] {
        if (!backShown(0))
            return false;
        EXPECT_TRUE(shown(ui().shpCardNeedP) && shown(ui().shpCardNeedB));
        // The pointer rests on a back while the rest are still being dealt: the boxes for the
        // cards needed are out already, but advice must wait.
        moveTo(centre(ui().pctCardBack[0]));
        EXPECT_FALSE(access().mAdviceShown());
        return true;
    });
    whenRevealable([this] {
        clickBack(0);
        // Card 0 is up by now, so the pointer moves to a card that is still face down.
        moveTo(centre(ui().pctCardBack[1]));
        EXPECT_TRUE(access().mAdviceShown());
        for (int p : {1, 3, 4})
            clickBack(p);
    });

    dealOne();

    afterReveal();
    EXPECT_FALSE(shown(ui().shpCardNeedP) || shown(ui().lblCardNeedP));
}

TEST_F(HandTest, StripsShowArrowsUntilHandsAreAskedFor)
{
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(ui().lblCardBottom[p]->cursor().shape(), Qt::SizeVerCursor);
        EXPECT_EQ(ui().lblCardRight[p]->cursor().shape(), Qt::SizeHorCursor);
    }
    hand().prcLoadHands();
    for (int p = 0; p < 6; ++p) {
        // Equal cache keys mean the cursor carries the very picture held in Image1: index 1 for
        // the bottom strips, index 0 for the right ones.
        EXPECT_EQ(ui().lblCardBottom[p]->cursor().pixmap().cacheKey(), ui().Image1[1].pixmap().cacheKey());
        EXPECT_EQ(ui().lblCardRight[p]->cursor().pixmap().cacheKey(), ui().Image1[0].pixmap().cacheKey());
    }
    hand().prcLoadArrows();
    EXPECT_EQ(ui().lblCardRight[5]->cursor().shape(), Qt::SizeHorCursor);
}

// Uses HandTest itself, so the cards are dealt face up; the click comes in the pause between
// laying the third card and turning it.
TEST_F(HandTest, FaceUpThirdCardClickedDuringItsPauseTurnsUpAtOnce)
{
    g.gDealDelay = true;
    newShoe();
    stack({1, 10, 2, 13, 4, 5});
    hooks.script.push_back([this] {
        if (!(g.gCardRevealable[2] && backShown(2)))
            return false;
        QTest::mouseClick(table->windowHandle(), Qt::LeftButton, {}, ui().pctCardBack[2]->geometry().center());
        EXPECT_TRUE(uncovered(2));
        EXPECT_EQ(ui().PTotal->text(), "7");
        return true;
    });

    dealOne();

    EXPECT_TRUE(hooks.script.empty());
    EXPECT_TRUE(uncovered(2));
    // Still 3 + 4 = 7 after the deal has gone on to its own turn of the card, so the third card is
    // not added twice.
    EXPECT_EQ(ui().PTotal->text(), "7");
    ui().Timer1->stop();
}
