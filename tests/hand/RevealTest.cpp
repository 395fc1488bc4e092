// A single hand put on the table face up: the order and pauses of the
// cards, the deal animation, totals, naturals and the result labels.

#include "HandFixture.h"

#include "CardMove.h"
#include "Twips.h"

#include <tuple>

namespace {

// The table as it stood during one pause. The defaulted comparison lets a whole recorded sequence
// be checked against the expected one in a single EXPECT_EQ.
struct Moment {
    uint32_t waitMs;
    int backsShown;
    int cardsUp;
    bool operator==(const Moment&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It is found by argument-dependent
// lookup, so it has to stay in the same namespace as Moment.
std::ostream& operator<<(std::ostream& out, const Moment& m)
{
    return out << "{" << m.waitMs << " ms, " << m.backsShown << " backs, " << m.cardsUp << " up}";
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The ranks are in dealing order: Player, Banker, Player, Banker, then the third cards.
struct PauseCase {
    const char* name;
    Ranks ranks;
    bool delay;
    std::vector<Moment> moments;
};

// Player 7 and Banker 6 stand; then a hand in which both sides draw.
const Ranks kNoDraw{3, 2, 4, 4};
// Player 1 + 2 = 3 draws the 4 for 7; Banker 10 + 13 counts 0 and draws the 5 for 5. The Player
// wins this hand as well as the one above, which the test relies on when it expects WinP.
const Ranks kBothDraw{1, 10, 2, 13, 4, 5};

// One pause after each back is laid. The four cards then turn up with no pause between them, so no
// entry here has a card up.
const std::vector<Moment> kFirstFourDelayOff{{501, 1, 0}, {501, 2, 0}, {501, 3, 0}, {501, 4, 0}};
// Once the backs lie, each further card has one pause while it is still down and one after it has
// turned. Backs and cards up therefore add up to four from the fourth entry on. The pause before
// position 3, where the reveal passes to the Banker, is the 501 ms one.
const std::vector<Moment> kFirstFourDelayOn{
    {501, 1, 0}, {501, 2, 0}, {501, 3, 0},  // backs 0, 3 and 1
    {501, 4, 0}, {701, 3, 1},               // position 0 turned up
    {701, 3, 1}, {701, 2, 2},               // position 1
    {501, 2, 2}, {701, 1, 3},               // position 3
    {701, 1, 3}, {701, 0, 4},               // position 4
};

// The first list is taken by value, so appending to it leaves the shared lists above unchanged for
// the other cases.
std::vector<Moment> join(std::vector<Moment> a, const std::vector<Moment>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With the delay off a third card has a single pause, its back down and the earlier cards up. With
// it on there are three: after the back is laid, before the turn and after it, as in {701, 1, 4},
// {701, 1, 4}, {701, 0, 5}. The table copies the lists above while it is initialised, so it must
// stay below them.
const PauseCase kPauseCases[] = {
    {"NoDrawDelayOff", kNoDraw, false, kFirstFourDelayOff},
    {"NoDrawDelayOn", kNoDraw, true, kFirstFourDelayOn},
    {"BothDrawDelayOff", kBothDraw, false, join(kFirstFourDelayOff, {{501, 1, 4}, {501, 1, 5}})},
    {"BothDrawDelayOn", kBothDraw, true,
     join(kFirstFourDelayOn, {{701, 1, 4}, {701, 1, 4}, {701, 0, 5}, {701, 1, 5}, {701, 1, 5}, {701, 0, 6}})},
};

} // namespace

// HandTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface
// rather than TestWithParam, which would bring in a second Test base.
class RevealPauses : public HandTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(RevealPauses, CardsTurnUpInDealingOrderWithTheOptionsPauses)
{
    const PauseCase& c = GetParam();
    g.gDealDelay = c.delay;
    newShoe();
    stack(c.ranks);
    std::vector<Moment> seen;
    // Runs inside dealOne(), once for each pause, and only records; the whole sequence is compared
    // afterwards, so a missing or extra pause fails as well as a wrong one.
    hooks.onWait = [&](uint32_t ms) {
        int backs = 0;
        int up = 0;
        for (int p = 0; p < 6; ++p) {
            backs += backShown(p) ? 1 : 0;
            up += uncovered(p) ? 1 : 0;
        }
        seen.push_back({ms, backs, up});
    };

    dealOne();

    EXPECT_EQ(seen, c.moments);
    const int16_t s = 0;
    EXPECT_EQ(ui().PTotal->text(), QString::number(g.gPlayerHandTotal[s]));
    EXPECT_EQ(ui().BTotal->text(), QString::number(g.gBankerHandTotal[s]));
    EXPECT_TRUE(shown(ui().PTotal));
    EXPECT_TRUE(shown(ui().BTotal));
    EXPECT_TRUE(shown(ui().WinP));
    EXPECT_FALSE(shown(ui().WinB));
    EXPECT_TRUE(access().mCardsOnTable());
    // One flag serves both third-card places, 2 and 5, which works because the cases have either
    // four or six ranks. A five-card hand would need a flag for each side.
    const bool third = c.ranks.size() > 4;
    for (int p : {0, 1, 3, 4})
        EXPECT_TRUE(uncovered(p) && g.gCardRevealable[p]) << p;
    for (int p : {2, 5})
        EXPECT_EQ(uncovered(p), third) << p;
    EXPECT_FALSE(shown(ui().pctCardBackMove));
    ui().Timer1->stop();
}

INSTANTIATE_TEST_SUITE_P(, RevealPauses, ::testing::ValuesIn(kPauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardMovePath, StepsTowardEveryCardPlaceFromTheRestPosition)
{
    // All in twips; the rows follow the card positions 0 to 5. A step is 180 wide and both
    // divisions drop the remainder. For position 0 the way is 4950 - 960 = 3990 across, giving 22
    // steps, and 4200 down, giving 190 a step. The path ends at 4950 - 22 * 180 = 990 and -1500 +
    // 22 * 190 = 2680, a little short of the card's place.
    struct Place { int16_t left, top, steps, verticalStep, lastLeft, lastTop; };
    const Place places[] = {
        {960, 2700, 22, 190, 990, 2680},  {2160, 2700, 15, 280, 2250, 2700}, {1560, 1140, 18, 146, 1710, 1128},
        {7500, 2700, 14, 300, 7470, 2700}, {8700, 2700, 20, 210, 8550, 2700}, {8100, 1140, 17, 155, 8010, 1135},
    };
    for (const auto& p : places) {
        const auto path = CardMovePath::between(4950, -1500, p.left, p.top);
        EXPECT_EQ(path.steps, p.steps) << p.left;
        EXPECT_EQ(path.verticalStep, p.verticalStep) << p.left;
        EXPECT_EQ(path.leftAt(path.steps), p.lastLeft) << p.left;
        EXPECT_EQ(path.topAt(path.steps), p.lastTop) << p.left;
    }
    // Only 50 across, less than one step of 180, so the whole number of steps is 0 although the
    // card still has 4200 to go down.
    EXPECT_EQ(CardMovePath::between(4950, -1500, 5000, 2700).steps, 0) << "under one step away";
}

TEST_F(HandTest, AnimationSlidesEachBackInBeforeItIsShown)
{
    g.gDealAnimation = true;
    newShoe();
    stack(kBothDraw);
    const QPoint rest = ui().pctCardBackMove->pos();
    std::vector<QPoint> path;
    std::vector<int> backsWhileMoving;
    hooks.onWait = [&](uint32_t ms) {
        // The 6 ms pauses are the animation's steps; the longer ones between cards would add extra
        // points to the path.
        if (ms != 6)
            return;
        EXPECT_TRUE(shown(ui().pctCardBackMove));
        path.push_back(ui().pctCardBackMove->pos());
        int backs = 0;
        for (int p = 0; p < 6; ++p)
            backs += backShown(p) ? 1 : 0;
        backsWhileMoving.push_back(backs);
    };

    dealOne();

    // 22 + 14 + 15 + 20 steps for the first four, 18 and 17 for the thirds.
    ASSERT_EQ(path.size(), 22u + 14 + 15 + 20 + 18 + 17);
    // Index 21 is the last of the 22 steps to position 0. The second card goes to position 3, the
    // Banker's first, and ends 14 steps later at index 35. Both are the path's own end points from
    // the table above, not the exact card places.
    EXPECT_EQ(path[21], QPoint(platform::twips(990), platform::twips(2680)));
    EXPECT_EQ(path[22 + 14 - 1], QPoint(platform::twips(7470), platform::twips(2700)));
    EXPECT_EQ(path.back(), QPoint(platform::twips(8010), platform::twips(1135)));
    EXPECT_EQ(backsWhileMoving.front(), 0);
    EXPECT_EQ(backsWhileMoving[22], 1) << "back 0 placed before the card for position 3 moves";
    EXPECT_EQ(ui().pctCardBackMove->pos(), rest);
    EXPECT_FALSE(shown(ui().pctCardBackMove));
    ui().Timer1->stop();
}

TEST_F(HandTest, NaturalShowsItsLabelAndNoThirdCard)
{
    newShoe();
    // Banker 2 + 3 = 5 would normally draw against a standing Player; the Player's 9 + 13 = 9 ends
    // the hand at four cards.
    stack({9, 2, 13, 3});  // Player 9 against Banker 5

    dealOne();

    EXPECT_TRUE(shown(ui().lblNaturalP));
    EXPECT_FALSE(shown(ui().lblNaturalB));
    EXPECT_EQ(ui().PTotal->text(), "9");
    EXPECT_EQ(ui().BTotal->text(), "5");
    EXPECT_FALSE(shown(ui().pctCardFace[2]));
    EXPECT_FALSE(shown(ui().pctCardFace[5]));
    EXPECT_FALSE(shown(ui().pctCardBack[2]));
    EXPECT_FALSE(g.gCardRevealable[2]);
    ui().Timer1->stop();
}

TEST_F(HandTest, FacesShowTheIndexOnlyAtTopLeftAndBottomRight)
{
    newShoe();
    // Player 10 + 13 = 0 and Banker 12 + 1 = 1, so both sides go on to draw third cards that are
    // not stacked. The checks by rank below therefore keep to positions 0, 1, 3 and 4.
    stack({10, 12, 13, 1});  // a ten and a king for the Player, a queen and an ace for the Banker

    dealOne();

    for (int p : {0, 4}) {  // ten and ace: wide patches
        EXPECT_TRUE(shown(ui().pctCardTopRightWide[p]) && shown(ui().pctCardBottomLeftWide[p])) << p;
        EXPECT_FALSE(shown(ui().pctCardTopRight[p]) || shown(ui().pctCardBottomLeft[p])) << p;
    }
    for (int p : {1, 3}) {  // king and queen: narrow patches
        EXPECT_TRUE(shown(ui().pctCardTopRight[p]) && shown(ui().pctCardBottomLeft[p])) << p;
        EXPECT_FALSE(shown(ui().pctCardTopRightWide[p]) || shown(ui().pctCardBottomLeftWide[p])) << p;
    }
    for (int p = 0; p < 6; ++p)
        EXPECT_FALSE(shown(ui().pctCardTopLeftWide[p]) || shown(ui().pctCardTopLeft[p])) << p;
    EXPECT_TRUE(shown(ui().shpCardShadow[0]));
    EXPECT_FALSE(shown(ui().lblCardBottom[0])) << "no squeeze strips face up";
    // Copies of a QPixmap share their cacheKey, so this proves the face is the very image stored
    // under the card's number without comparing pixels.
    EXPECT_EQ(ui().pctCardFace[1]->pixmap().cacheKey(), ui().ImageList1.at(g.gPlayerCard2Number[0]).cacheKey());
    ui().Timer1->stop();
}

TEST_F(HandTest, CardPlacesStackBacksOverTheMovingCardOverPatchesOverFaces)
{
    const QObjectList& order = table->children();  // back to front
    // The child list holds non-const pointers, hence the cast; a higher index means drawn later,
    // and so on top.
    const auto at = [&](const QObject* o) { return order.indexOf(const_cast<QObject*>(o)); };
    for (int p = 0; p < 6; ++p) {
        EXPECT_GT(at(ui().pctCardBack[p]), at(ui().pctCardBackMove)) << p;
        for (const auto* patch : {ui().pctCardTopLeft[p], ui().pctCardTopRightWide[p],
                                  ui().pctCardBottomLeftWide[p], ui().pctCardBottomRight[p]}) {
            EXPECT_GT(at(ui().pctCardBackMove), at(patch)) << p;
            EXPECT_GT(at(patch), at(ui().pctCardFace[p])) << p;
        }
        for (const QWidget* drawn : {static_cast<QWidget*>(ui().shpCardShadow[p]),
                                     static_cast<QWidget*>(ui().lblCardBottom[p])})
            EXPECT_GT(at(ui().pctCardFace[p]), at(drawn)) << p;
    }
}

// The labels named are the complete set for the hand: the test checks all twelve, and any label
// not listed must be hidden.
struct SeatLabelCase {
    const char* name;
    Ranks ranks;
    // seat, bet, units
    std::vector<std::tuple<int, BaccTable::Bet, int16_t>> bets;
    std::vector<const char*> shownLabels;  // "PWin0", "TLose1", ...
};

class SeatLabels : public HandTest, public ::testing::WithParamInterface<SeatLabelCase> {};

TEST_P(SeatLabels, EachBetShowsWinOrLoseAndATiePushesSilently)
{
    const auto& c = GetParam();
    newShoe();
    stack(c.ranks);
    for (const auto& [seat, kind, units] : c.bets)
        bet(seat, kind, units);

    dealOne();
    ui().Timer1->stop();

    struct Label { const char* name; Bet bet; bool wins; };
    const Label labels[] = {
        {"PWin", Bet::Player, true},   {"BWin", Bet::Banker, true},   {"TWin", Bet::Tie, true},
        {"PLose", Bet::Player, false}, {"BLose", Bet::Banker, false}, {"TLose", Bet::Tie, false},
    };
    for (const auto& [name, bet, wins] : labels) {
        for (int seat = 0; seat < 2; ++seat) {
            // Builds the same form as the case table, such as "PWin" and 0 giving "PWin0".
            const std::string id = name + std::to_string(seat);
            const bool expected = std::find_if(c.shownLabels.begin(), c.shownLabels.end(),
                                               [&](const char* s) { return id == s; }) != c.shownLabels.end();
            EXPECT_EQ(shown(ui().resultLabel(bet, wins, seat)), expected) << id;
        }
    }
}

// The first two hands are 7 against 6, won by the Player and then by the Banker. The third is 7
// each: the Banker bet at seat 0 and the Player bet at seat 1 are pushed, so neither gets a label
// and only the Tie bet shows one.
INSTANTIATE_TEST_SUITE_P(
    , SeatLabels,
    ::testing::Values(
        SeatLabelCase{"PlayerWins",
                      {3, 2, 4, 4},
                      {{0, BaccTable::Bet::Player, 5}, {1, BaccTable::Bet::Banker, 3}, {1, BaccTable::Bet::Tie, 2}},
                      {"PWin0", "BLose1", "TLose1"}},
        SeatLabelCase{"BankerWins",
                      {2, 3, 4, 4},
                      {{0, BaccTable::Bet::Player, 5}, {1, BaccTable::Bet::Banker, 3}},
                      {"PLose0", "BWin1"}},
        SeatLabelCase{"Tie",
                      {3, 3, 4, 4},
                      {{0, BaccTable::Bet::Banker, 4}, {0, BaccTable::Bet::Tie, 1}, {1, BaccTable::Bet::Player, 2}},
                      {"TWin0"}},
        SeatLabelCase{"NoBets", {3, 2, 4, 4}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
