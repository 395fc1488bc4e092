// The learn-mode advice as a pure function: one table row per situation and
// per spelling that is easy to get wrong.

#include "CardNeed.h"
#include "GameState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace engine::learn;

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
    {"OutcomeSixNine",         0, "DUNUUN", {1, 9, 2, 4}, {0, 6, 0, 6}, 'P', "9, 10, Picture to WIN\r\n7 to TIE"},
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

} // namespace
