// The learn-mode advice. The spellings are pinned by a table of cases; what
// every text says about each card value is checked against the drawing rules
// over every total the situations can meet.

#include "CardNeed.h"
#include "DrawingRules.h"
#include "GameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace engine::learn;
namespace rules = engine::rules;

// Card places written as six letters, positions 0..5:
// D face down, U uncovered, N not dealt.
std::array<CardPlace, 6> places(const char* letters)
{
    std::array<CardPlace, 6> result{};
    for (int p = 0; p < 6; ++p)
        result[p] = letters[p] == 'D' ? CardPlace::FaceDown
                  : letters[p] == 'U' ? CardPlace::Uncovered
                                      : CardPlace::NotDealt;
    return result;
}

struct Case {
    const char* name;
    int16_t position;
    const char* cards;
    // Ranks P1, P2, B1, B2; totals P two-card, B two-card, P final, B final.
    std::array<int16_t, 4> ranks;
    std::array<int16_t, 4> totals;
    // Expected label ('P', 'B', or 0 for no advice) and text.
    char side;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class CardNeedCase : public ::testing::TestWithParam<Case> {};

TEST_P(CardNeedCase, WritesTheExpectedAdvice)
{
    const Case& c = GetParam();
    CardNeedInput input;
    input.places = places(c.cards);
    input.playerCard1Rank = c.ranks[0];
    input.playerCard2Rank = c.ranks[1];
    input.bankerCard1Rank = c.ranks[2];
    input.bankerCard2Rank = c.ranks[3];
    input.playerTwoCardTotal = c.totals[0];
    input.bankerTwoCardTotal = c.totals[1];
    input.playerHandTotal = c.totals[2];
    input.bankerHandTotal = c.totals[3];

    const std::optional<CardAdvice> advice = CardNeed(c.position, input);
    if (c.side == 0) {
        EXPECT_FALSE(advice.has_value()) << advice->text;
        return;
    }
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->side, c.side == 'P' ? AdviceSide::Player : AdviceSide::Banker);
    EXPECT_EQ(advice->text, std::string(c.text));
}

// clang-format off
const Case kCases[] = {
    // No first card uncovered: nothing, wherever the pointer is.
    {"NothingUncoveredFirstCard", 0, "DDNDDN", {3, 3, 3, 3}, {6, 6, 6, 6}, 0, ""},
    {"NothingUncoveredThirdCard", 5, "DDNDDD", {3, 3, 3, 3}, {6, 6, 6, 6}, 0, ""},

    // Situation 1: the values that make a natural with the partner.
    {"NaturalPartnerThree",    0, "DUNDDN", {1, 3, 5, 5}, {4, 0, 4, 0}, 'P', "\r\n5, 6 for NATURAL"},
    {"NaturalPartnerSeven",    1, "UDNDDN", {7, 9, 5, 5}, {6, 0, 6, 0}, 'P', "\r\n1, 2 for NATURAL"},
    {"NaturalPartnerEight",    0, "DUNDDN", {1, 8, 5, 5}, {9, 0, 9, 0}, 'P', "\r\n1, 10, Picture for NATURAL"},
    {"NaturalPartnerNine",     0, "DUNDDN", {1, 9, 5, 5}, {0, 0, 0, 0}, 'P', "\r\n9, 10, Picture for NATURAL"},
    {"NaturalPartnerKing",     0, "DUNDDN", {1, 13, 5, 5}, {1, 0, 1, 0}, 'P', "\r\n8, 9 for NATURAL"},
    {"NaturalBankerMirrored",  4, "UDNUDN", {2, 2, 1, 6}, {4, 7, 4, 7}, 'B', "\r\n7, 8 for NATURAL"},

    // Situation 2: one side open, the other face down; opp is the open side's total.
    {"NoPressure",             0, "DDNUUN", {1, 1, 1, 2}, {2, 3, 2, 3}, 'P', "\r\nNO PRESSURE"},
    {"AtLeastFive",            1, "DDNUUN", {1, 1, 1, 3}, {2, 4, 2, 4}, 'P', "\r\nAt least 5 would be good\r\n(2 card total)"},
    {"PressureNine",           0, "DDNUUN", {1, 1, 4, 5}, {2, 9, 2, 9}, 'P', "9 to TIE, other to LOSE\r\nPRESSURE !\r\n(2 card total)"},
    {"PressureNineOtherCard",  1, "DDNUUN", {1, 1, 4, 5}, {2, 9, 2, 9}, 'P', "9 to TIE, other to LOSE\r\nPRESSURE !\r\n(2 card total)"},
    {"PressureOnBanker",       3, "UUNDDN", {3, 4, 1, 1}, {7, 2, 7, 2}, 'B', "8, 9 to WIN\r\n7 to TIE, 6 to LOSE\r\n(2 card total)"},

    // Situation 3: the last of the four first cards; k is the partner's point value.
    {"OutcomeLowOpp",          0, "DUNUUN", {1, 5, 1, 2}, {6, 3, 6, 3}, 'P', "\r\n3, 4 to WIN"},
    {"OutcomeLowOppEight",     0, "DUNUUN", {1, 8, 1, 2}, {9, 3, 9, 3}, 'P', "\r\n1, 10, Picture to WIN"},
    {"OutcomeSixThree",        0, "DUNUUN", {1, 3, 2, 4}, {4, 6, 4, 6}, 'P', "6, 5, 4 to WIN\r\n3 to TIE"},
    {"OutcomeSixSevenZeroWin", 0, "DUNUUN", {1, 7, 2, 4}, {8, 6, 8, 6}, 'P', "2, 1, 10, Picture to WIN\r\n9 to TIE"},
    {"OutcomeSixSixZeroTie",   0, "DUNUUN", {1, 6, 2, 4}, {7, 6, 7, 6}, 'P', "3, 2, 1 to WIN\r\n10, Picture to TIE"},
    {"OutcomeSixNine",         0, "DUNUUN", {1, 9, 2, 4}, {0, 6, 0, 6}, 'P', "9, 10, Picture, 8 to WIN\r\n7 to TIE"},
    {"OutcomeSixEight",        3, "UUNDUN", {2, 4, 1, 8}, {6, 8, 6, 8}, 'B', "1, 10, Picture, 9 to WIN\r\n8 to TIE"},
    {"OutcomeSevenSixZeroLose",0, "DUNUUN", {1, 6, 3, 4}, {7, 7, 7, 7}, 'P', "3, 2 to WIN\r\n1 to TIE\r\n10, Picture to LOSE"},
    {"OutcomeSevenEight",      0, "DUNUUN", {1, 8, 3, 4}, {9, 7, 9, 7}, 'P', "1, 10, Picture to WIN\r\n9 to TIE\r\n8 to LOSE"},
    {"OutcomeEightQueen",      0, "DUNUUN", {1, 12, 4, 4}, {1, 8, 1, 8}, 'P', "9 to WIN\r\n8 to TIE\r\n10 , Picture, 1, 2, 3, 4, 5, 6, 7 to LOSE"},
    {"OutcomeEightNine",       0, "DUNUUN", {1, 9, 4, 4}, {0, 8, 0, 8}, 'P', "10, Picture to WIN\r\n9 to TIE\r\n1, 2, 3, 4, 5, 6, 7, 8 to LOSE"},
    {"OutcomeNineFour",        0, "DUNUUN", {1, 4, 4, 5}, {5, 9, 5, 9}, 'P', "5 to TIE\r\n6, 7, 8, 9, 10 , Picture, 1, 2, 3, 4 to LOSE"},
    {"OutcomeNineNineZeroTie", 0, "DUNUUN", {1, 9, 4, 5}, {0, 9, 0, 9}, 'P', "10, Picture to TIE\r\n1, 2, 3, 4, 5, 6, 7, 8, 9 to LOSE"},
    {"OutcomeBankerMirrored",  3, "UUNDUN", {1, 1, 1, 5}, {2, 6, 2, 6}, 'B', "\r\n3, 4 to WIN"},

    // Situation 4: the Player's third card while the Banker's is pending.
    {"PlayerThirdHardToBeat",  2, "UUDUUN", {1, 2, 1, 10}, {3, 1, 3, 1}, 'P', "\r\n3, 4, 5, 6 Hard to beat"},
    {"PlayerThirdThreeTwo",    2, "UUDUUN", {1, 1, 1, 2}, {2, 3, 2, 3}, 'P', "4, 5, 6, 7 is good\r\n8 to LOSE"},
    {"PlayerThirdFourTwo",     2, "UUDUUN", {1, 1, 1, 3}, {2, 4, 2, 4}, 'P', "3, 4, 5, 6, 7 is good\r\n1, 8, 9, 10, Picture to LOSE"},
    {"PlayerThirdFourFour",    2, "UUDUUN", {1, 3, 1, 3}, {4, 4, 4, 4}, 'P', "1 to WIN; 2, 3, 4, 5 is good\r\n10, Picture to TIE\r\n8, 9 to LOSE"},
    {"PlayerThirdSevenFive",   2, "UUDUUD", {1, 4, 3, 4}, {5, 7, 5, 7}, 'P', "3, 4 to WIN\r\n2 to TIE\r\n1, 5, 6, 7, 8, 9, 10, Picture to LOSE"},

    // Situation 5: the Banker's third card dealt before the Player's is uncovered.
    {"BankerThirdHardToBeat",  5, "UUDUUD", {1, 2, 1, 10}, {3, 1, 3, 1}, 'B', "\r\n5, 6, 7, 8 Hard to beat"},

    // Situation 6: against the other side's final total, all three lines kept.
    {"FinalNineNoWinLine",     5, "UUNUUD", {4, 5, 1, 2}, {9, 3, 2, 3}, 'B', "\r\n6 to TIE\r\n7, 8, 9, 10 , Picture, 1, 2, 3, 4, 5 to LOSE"},
    {"FinalZeroTrailingBreak", 5, "UUUUUD", {1, 4, 1, 2}, {5, 3, 0, 3}, 'B', "8, 9, 10 , Picture, 1, 2, 3, 4, 5, 6 to WIN\r\n7 to TIE\r\n"},
    {"FinalZeroValueTie",      2, "UUDUUU", {1, 3, 1, 5}, {4, 6, 4, 4}, 'P', "1, 2, 3, 4, 5 to WIN\r\n10 ,Picture to TIE\r\n6, 7, 8, 9 to LOSE"},

    // A later situation overwrites an earlier one: pressure, then the third card.
    {"LaterSituationWins",     2, "DDDUUN", {1, 1, 1, 2}, {2, 3, 2, 3}, 'P', "4, 5, 6, 7 is good\r\n8 to LOSE"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, CardNeedCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CardNeed, ReadsTheHandRecordOfTheCurrentShoe)
{
    engine::GameState g;
    g.gPlayerCard2Rank[0] = 3;
    g.gBankerTwoCardTotal[0] = 6;
    g.gPlayerCard2Rank[1] = 9;  // another slot must not leak in
    const auto advice = CardNeed(0, cardNeedInput(g, places("DUNUUN")));
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->text, "6, 5, 4 to WIN\r\n3 to TIE");
}

// --- What the texts say, against the drawing rules --------------------------------

enum class Outcome { Win, Tie, Lose, Open };

const char* nameOf(Outcome o)
{
    switch (o) {
    case Outcome::Win: return "win";
    case Outcome::Tie: return "tie";
    case Outcome::Lose: return "lose";
    case Outcome::Open: return "open";
    }
    return "?";
}

Outcome compare(int own, int other)
{
    return own > other ? Outcome::Win : own == other ? Outcome::Tie : Outcome::Lose;
}

int point(int rank) { return rank <= 9 ? rank : 0; }

// The hovered side's outcome with the two first-card totals known, over every
// card the shoe could still give: Open unless every continuation ends alike.
Outcome afterTwoCards(bool hoveredIsPlayer, int own, int other)
{
    std::set<Outcome> seen;
    for (int fifth = 0; fifth <= 9; ++fifth)
        for (int sixth = 0; sixth <= 9; ++sixth) {
            const int player = hoveredIsPlayer ? own : other;
            const int banker = hoveredIsPlayer ? other : own;
            const rules::HandOutcome hand = rules::handOutcome(player, banker, fifth, sixth);
            seen.insert(hoveredIsPlayer ? compare(hand.playerTotal, hand.bankerTotal)
                                        : compare(hand.bankerTotal, hand.playerTotal));
        }
    return seen.size() == 1 ? *seen.begin() : Outcome::Open;
}

// The Player's outcome when its third card has the point p3, over every card
// the Banker could still draw.
Outcome afterPlayersThird(int player, int banker, int p3)
{
    std::set<Outcome> seen;
    for (int sixth = 0; sixth <= 9; ++sixth) {
        const rules::HandOutcome hand = rules::handOutcome(player, banker, p3, sixth);
        EXPECT_TRUE(hand.playerDrew) << "the Player draws on " << player << " against " << banker;
        seen.insert(compare(hand.playerTotal, hand.bankerTotal));
    }
    return seen.size() == 1 ? *seen.begin() : Outcome::Open;
}

// What one advice text says: for each value (a card's point, or a two-card
// total in the pressure advice) the words that follow it.
struct Claims {
    std::map<int, std::string> said;  // value -> "to WIN", "is good", ...
    std::string other;                 // the words after "other", if any
    std::vector<std::string> phrases;  // lines that name no value
    std::vector<std::string> faults;   // what could not be read
};

Claims readClaims(const std::string& text)
{
    static const std::regex clause(
        "^((?:10 ?, ?Picture|[0-9]|other)(?:, (?:10 ?, ?Picture|[0-9]))*) "
        "(to WIN|to TIE|to LOSE|is good|for NATURAL|Hard to beat)(; |, |$)");
    static const std::regex value("10 ?, ?Picture|[0-9]|other");
    Claims claims;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 2;
        if (line.empty())
            continue;
        if (!std::regex_search(line, clause)) {
            claims.phrases.push_back(line);
            continue;
        }
        std::smatch m;
        while (!line.empty() && std::regex_search(line, m, clause)) {
            const std::string list = m[1].str();
            const std::string words = m[2].str();
            for (std::sregex_iterator it(list.begin(), list.end(), value), last; it != last; ++it) {
                const std::string name = it->str();
                if (name == "other") {
                    claims.other = words;
                    continue;
                }
                const int v = name.size() == 1 ? name[0] - '0' : 0;
                if (!claims.said.emplace(v, words).second)
                    claims.faults.push_back("value " + std::to_string(v) + " named twice");
            }
            line = m.suffix().str();
        }
        if (!line.empty())
            claims.faults.push_back("unread: " + line);
    }
    return claims;
}

std::optional<Outcome> outcomeSaid(const std::string& words)
{
    if (words == "to WIN")
        return Outcome::Win;
    if (words == "to TIE")
        return Outcome::Tie;
    if (words == "to LOSE")
        return Outcome::Lose;
    if (words == "is good")
        return Outcome::Open;  // good, but not settled yet
    return std::nullopt;
}

// Every win, tie, loss and "is good" the text names is what the rules give;
// with `complete`, every value whose outcome is settled is named too.
void expectOutcomesHold(const Claims& claims, const std::function<Outcome(int)>& outcome, bool complete)
{
    for (const std::string& fault : claims.faults)
        ADD_FAILURE() << fault;
    for (int v = 0; v <= 9; ++v) {
        const Outcome truth = outcome(v);
        const auto said = claims.said.find(v);
        std::optional<Outcome> claimed;
        if (said != claims.said.end())
            claimed = outcomeSaid(said->second);
        else if (!claims.other.empty())
            claimed = outcomeSaid(claims.other);
        if (claimed) {
            EXPECT_EQ(*claimed, truth) << "value " << v << " is said to " << nameOf(*claimed)
                                       << ", the rules make it " << nameOf(truth);
        } else if (complete) {
            EXPECT_EQ(truth, Outcome::Open) << "value " << v << " settles the hand (" << nameOf(truth)
                                            << ") but is not named";
        }
    }
}

// The values named with exactly these words, in any order.
std::set<int> valuesSaid(const Claims& claims, const std::string& words)
{
    std::set<int> values;
    for (const auto& [v, w] : claims.said)
        if (w == words)
            values.insert(v);
    return values;
}

std::set<int> valuesWhere(const std::function<bool(int)>& test)
{
    std::set<int> values;
    for (int v = 0; v <= 9; ++v)
        if (test(v))
            values.insert(v);
    return values;
}

std::string advised(int16_t position, const CardNeedInput& input, AdviceSide side)
{
    const std::optional<CardAdvice> advice = CardNeed(position, input);
    EXPECT_TRUE(advice.has_value());
    if (!advice)
        return {};
    EXPECT_EQ(advice->side, side);
    return advice->text;
}

// A hand with the given card places, first-card ranks and totals.
CardNeedInput hand(const char* cards, std::array<int16_t, 4> ranks, std::array<int16_t, 4> totals)
{
    CardNeedInput input;
    input.places = places(cards);
    input.playerCard1Rank = ranks[0];
    input.playerCard2Rank = ranks[1];
    input.bankerCard1Rank = ranks[2];
    input.bankerCard2Rank = ranks[3];
    input.playerTwoCardTotal = totals[0];
    input.bankerTwoCardTotal = totals[1];
    input.playerHandTotal = totals[2];
    input.bankerHandTotal = totals[3];
    return input;
}

// The hovered first card: its position, its partner's, and the card places
// with the partner uncovered and the other side's first cards as given.
struct FirstCard {
    int16_t position;
    int partner;
    const char* otherFaceDown;
    const char* otherUncovered;
};
const FirstCard kFirstCards[] = {
    {0, 1, "DUNDDN", "DUNUUN"},
    {1, 0, "UDNDDN", "UDNUUN"},
    {3, 4, "DDNDUN", "UUNDUN"},
    {4, 3, "DDNUDN", "UUNUDN"},
};

CardNeedInput withPartner(const char* cards, int partner, int rank, bool hoveredIsPlayer, int opp)
{
    std::array<int16_t, 4> ranks{5, 5, 5, 5};
    ranks[partner <= 1 ? partner : partner - 1] = static_cast<int16_t>(rank);
    const int16_t other = static_cast<int16_t>(opp);
    const std::array<int16_t, 4> totals = hoveredIsPlayer ? std::array<int16_t, 4>{0, other, 0, other}
                                                          : std::array<int16_t, 4>{other, 0, other, 0};
    return hand(cards, ranks, totals);
}

TEST(CardNeedAgainstTheRules, NaturalHintsNameEveryValueThatMakesANatural)
{
    for (const FirstCard& card : kFirstCards)
        for (int rank = 1; rank <= 13; ++rank) {
            SCOPED_TRACE("position " + std::to_string(card.position) + ", partner rank " + std::to_string(rank));
            const bool player = card.position <= 2;
            const std::string text = advised(
                card.position, withPartner(card.otherFaceDown, card.partner, rank, player, 0),
                player ? AdviceSide::Player : AdviceSide::Banker);
            SCOPED_TRACE(text);
            const Claims claims = readClaims(text);
            EXPECT_TRUE(claims.faults.empty());
            EXPECT_TRUE(claims.phrases.empty());
            EXPECT_EQ(claims.said.size(), valuesSaid(claims, "for NATURAL").size());
            EXPECT_EQ(valuesSaid(claims, "for NATURAL"),
                      valuesWhere([&](int v) { return rules::isNatural(rules::addPoints(point(rank), v)); }));
        }
}

TEST(CardNeedAgainstTheRules, PressureNamesEveryTwoCardTotalTheOpenSideSettles)
{
    // One side's first cards uncovered with total opp, the other's both face down;
    // the values are the face-down side's two-card totals.
    struct Open {
        const char* cards;
        bool playerOpen;
    };
    for (const Open open : {Open{"UUNDDN", true}, Open{"DDNUUN", false}})
        for (const int16_t position : open.playerOpen ? std::array<int16_t, 2>{3, 4} : std::array<int16_t, 2>{0, 1})
            for (int opp = 0; opp <= 9; ++opp) {
                SCOPED_TRACE("position " + std::to_string(position) + ", open total " + std::to_string(opp));
                const int16_t o = static_cast<int16_t>(opp);
                const CardNeedInput input = hand(open.cards, {1, 1, 1, 1},
                                                 open.playerOpen ? std::array<int16_t, 4>{o, 0, o, 0}
                                                                 : std::array<int16_t, 4>{0, o, 0, o});
                const std::string text =
                    advised(position, input, open.playerOpen ? AdviceSide::Banker : AdviceSide::Player);
                SCOPED_TRACE(text);
                const auto outcome = [&](int total) { return afterTwoCards(!open.playerOpen, total, opp); };
                // Pressure: the open total settles some hand that is not a natural.
                bool pressure = false;
                for (int total = 0; total <= 9; ++total)
                    pressure = pressure || (!rules::isNatural(total) && outcome(total) != Outcome::Open);

                const Claims claims = readClaims(text);
                expectOutcomesHold(claims, outcome, pressure);
                if (!pressure) {
                    EXPECT_TRUE(claims.said.empty() && claims.other.empty()) << "no pressure, nothing settled";
                }
                for (const std::string& phrase : claims.phrases) {
                    std::smatch m;
                    if (std::regex_match(phrase, m, std::regex("At least ([0-9]) would be good"))) {
                        EXPECT_EQ(std::stoi(m[1].str()), opp + 1) << "the least total above the open one";
                    }
                }
            }
}

TEST(CardNeedAgainstTheRules, TwoCardOutcomesNameEveryValueThatSettlesTheHand)
{
    for (const FirstCard& card : kFirstCards)
        for (int rank = 1; rank <= 13; ++rank)
            for (int opp = 0; opp <= 9; ++opp) {
                SCOPED_TRACE("position " + std::to_string(card.position) + ", partner rank " +
                             std::to_string(rank) + ", other side " + std::to_string(opp));
                const bool player = card.position <= 2;
                const std::string text =
                    advised(card.position, withPartner(card.otherUncovered, card.partner, rank, player, opp),
                            player ? AdviceSide::Player : AdviceSide::Banker);
                SCOPED_TRACE(text);
                const Claims claims = readClaims(text);
                EXPECT_TRUE(claims.phrases.empty());
                expectOutcomesHold(
                    claims, [&](int v) { return afterTwoCards(player, rules::addPoints(point(rank), v), opp); },
                    true);
            }
}

TEST(CardNeedAgainstTheRules, PlayersThirdCardBeforeTheBankersNamesEverySettledValue)
{
    for (int banker = 0; banker <= 7; ++banker)
        for (int own = 0; own <= 5; ++own) {
            // The Banker's third is dealt at once on 0 to 2, else after the Player's.
            for (const char* cards : banker <= 2 ? std::vector<const char*>{"UUDUUN", "UUDUUD"}
                                                 : std::vector<const char*>{"UUDUUN"}) {
                SCOPED_TRACE(std::string(cards) + ", Player " + std::to_string(own) + " against Banker " +
                             std::to_string(banker));
                const int16_t p = static_cast<int16_t>(own), b = static_cast<int16_t>(banker);
                const std::string text = advised(2, hand(cards, {1, 1, 1, 1}, {p, b, p, b}), AdviceSide::Player);
                SCOPED_TRACE(text);
                const Claims claims = readClaims(text);
                EXPECT_TRUE(claims.phrases.empty());
                if (banker <= 2) {
                    // The Banker draws whatever comes: the advice names the totals a side stands on.
                    EXPECT_EQ(claims.said.size(), valuesSaid(claims, "Hard to beat").size());
                    EXPECT_EQ(valuesSaid(claims, "Hard to beat"),
                              valuesWhere([&](int v) { return !rules::playerDraws(rules::addPoints(own, v)); }));
                    continue;
                }
                expectOutcomesHold(claims, [&](int v) { return afterPlayersThird(own, banker, v); }, true);
                // The good values are the open ones from some total up.
                const std::set<int> good = valuesSaid(claims, "is good");
                if (good.empty())
                    continue;
                int least = 9;
                for (int v : good)
                    least = std::min(least, rules::addPoints(own, v));
                EXPECT_EQ(good, valuesWhere([&](int v) {
                              return afterPlayersThird(own, banker, v) == Outcome::Open &&
                                     rules::addPoints(own, v) >= least;
                          }));
            }
        }
}

TEST(CardNeedAgainstTheRules, BankersThirdCardBeforeThePlayersNamesTheTotalsItStandsOn)
{
    for (int own = 0; own <= 2; ++own) {
        const int16_t b = static_cast<int16_t>(own);
        const std::string text = advised(5, hand("UUDUUD", {1, 1, 1, 1}, {3, b, 3, b}), AdviceSide::Banker);
        SCOPED_TRACE(text);
        const Claims claims = readClaims(text);
        EXPECT_TRUE(claims.phrases.empty() && claims.faults.empty());
        EXPECT_EQ(claims.said.size(), valuesSaid(claims, "Hard to beat").size());
        EXPECT_EQ(valuesSaid(claims, "Hard to beat"),
                  valuesWhere([&](int v) { return !rules::playerDraws(rules::addPoints(own, v)); }));
    }
}

TEST(CardNeedAgainstTheRules, AThirdCardAgainstAFinalTotalNamesEveryValueOnThreeLines)
{
    // The hovered third card, and the card places that make the other side's total final.
    struct Third {
        int16_t position;
        const char* cards;
    };
    for (const Third third : {Third{5, "UUUUUD"}, Third{5, "UUNUUD"}, Third{2, "UUDUUU"}})
        for (int own = 0; own <= 7; ++own)
            for (int final = 0; final <= 9; ++final) {
                SCOPED_TRACE(std::string(third.cards) + ", own " + std::to_string(own) + " against " +
                             std::to_string(final));
                const int16_t o = static_cast<int16_t>(own), f = static_cast<int16_t>(final);
                const bool player = third.position == 2;
                // The other side's final total where CardNeed reads it: the hand total once its
                // third card is uncovered, else the two-card total.
                const bool otherDrew = std::string(third.cards).find('N') == std::string::npos;
                std::array<int16_t, 4> totals = player ? std::array<int16_t, 4>{o, 0, 0, f}
                                                       : std::array<int16_t, 4>{0, o, f, 0};
                if (!otherDrew)
                    totals[0] = f;
                const std::string text = advised(third.position, hand(third.cards, {1, 1, 1, 1}, totals),
                                                 player ? AdviceSide::Player : AdviceSide::Banker);
                SCOPED_TRACE(text);
                const Claims claims = readClaims(text);
                EXPECT_TRUE(claims.phrases.empty());
                expectOutcomesHold(claims, [&](int v) { return compare(rules::addPoints(own, v), final); }, true);
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "all three lines, empty ones too";
            }
}

} // namespace
