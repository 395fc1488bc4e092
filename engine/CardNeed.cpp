/*
 * Builds the advice text for the card under the pointer from which cards are open and from the
 * hand's ranks and totals. CardNeed picks the ranks and totals that matter for the position, then
 * tests the situations in a fixed order, each with its own text builder, and a later text replaces
 * an earlier one. Most builders turn a wanted total into a card value modulo 10; nullopt means no
 * advice. cardNeedInput fills the input from the current shoe's record, and nothing here changes
 * the game state.
 */
#include "CardNeed.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine::learn {

namespace {

const std::string kLineBreak = "\r\n";

// How a value 0 (a ten or a picture) is named in a list.
const std::string kZeroWin = "10, Picture";
// Differs from kZeroWin by the blank before the comma. Lists built from a range of totals use it,
// in againstFinalTotal for the winning values too.
const std::string kZeroLose = "10 , Picture";

std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

// Lines joined by line breaks. Trailing empty lines are left out; an empty
// first line makes the text begin with a line break.
std::string lines(std::initializer_list<std::string> parts)
{
    // The elements of an initializer_list are const, so they are copied before trimming. {"8 to
    // WIN", "6, 7, 9 is good", ""} becomes two lines.
    std::vector<std::string> list(parts);
    while (!list.empty() && list.back().empty())
        list.pop_back();
    return joined(list, kLineBreak);
}

std::string valueName(int value, const std::string& zeroName)
{
    return value == 0 ? zeroName : std::to_string(value);
}

// Values joined with ", ".
std::string valueList(std::initializer_list<int> values, const std::string& zeroName)
{
    std::vector<std::string> names;
    for (int value : values)
        names.push_back(valueName(value, zeroName));
    return joined(names, ", ");
}

// The card value that brings a side holding `have` points to `total`.
int valueGiving(int total, int have)
{
    // C++ keeps the sign of a negative remainder, hence the + 10 and the second % 10. For total 6
    // with 8 in hand, -2 % 10 is -2, plus 10 is 8, and 8 + 8 = 16 counts 6.
    return ((total - have) % 10 + 10) % 10;
}

// The values giving each total from `from` to `to`, in that order.
std::string valuesGivingTotals(int from, int to, int have, const std::string& zeroName)
{
    std::vector<std::string> names;
    for (int total = from; total <= to; ++total)
        names.push_back(valueName(valueGiving(total, have), zeroName));
    return joined(names, ", ");
}

int pointValue(int rank)
{
    return rank >= 10 ? 0 : rank;
}

// --- Situation 1: the values that make a natural with the partner's rank -----
std::optional<std::string> naturalHint(int partnerRank)
{
    // A natural is a total of 8 or 9, so rank 3 gives 8 - 3 and 9 - 3: "5, 6 for NATURAL". Ranks 8
    // and 9 have fixed texts because the plain subtraction reaches 0 or -1 there: with a 9, a
    // ten-value card keeps 9, and another 9 makes 18, which counts 8.
    std::string values;
    if (partnerRank >= 1 && partnerRank <= 7)
        values = valueList({8 - partnerRank, 9 - partnerRank}, kZeroWin);
    else if (partnerRank == 8)
        values = "1, 10, Picture";
    else if (partnerRank == 9)
        values = "9, 10, Picture";
    else if (partnerRank >= 10 && partnerRank <= 13)
        values = "8, 9";
    else
        return std::nullopt;
    return lines({"", values + " for NATURAL"});
}

// --- Situation 2: one side open, the other still face down ------------------------
std::optional<std::string> pressure(int opp)
{
    const std::string twoCards = "(2 card total)";
    // The numbers in these lines are two-card totals, not values of one card. An open 8 or 9 ends
    // the hand, so every other total can be called lost; against 6 and 7 the lower totals still
    // draw and are not called.
    switch (opp) {
    case 0: case 1: case 2: case 3:
        return lines({"", "NO PRESSURE"});
    case 4:
        return lines({"", "At least 5 would be good", twoCards});
    case 5:
        return lines({"", "At least 6 would be good", twoCards});
    case 6:
        return lines({"7, 8, 9 to WIN", "6 to TIE", twoCards});
    case 7:
        return lines({"8, 9 to WIN", "7 to TIE, 6 to LOSE", twoCards});
    case 8:
        return lines({"9 to WIN", "8 to TIE, other to LOSE", twoCards});
    case 9:
        return lines({"9 to TIE, other to LOSE", "PRESSURE !", twoCards});
    default:
        return std::nullopt;
    }
}

// --- Situation 3: the last of the four first cards ---------------------------------
// A single value's tie or loss line: a 0 reads "10, Picture" here.
std::string singleValue(int value, const std::string& outcome)
{
    return valueName(value, kZeroWin) + outcome;
}

// opp is the other side's open two-card total and k the point of this side's open card. The lines
// sort the values of the closed card by the result they bring.
std::optional<std::string> twoCardOutcome(int opp, int k)
{
    if (opp < 0 || opp > 9 || k < 0 || k > 9)
        return std::nullopt;
    const std::string toWin = " to WIN";
    // For k 8 and 9 the winning values are fixed texts.
    const std::string fixedWin = k == 8 ? "1, 10, Picture to WIN" : "9, 10, Picture to WIN";

    // Against 5 or less only a natural settles the hand at once, so only the values giving 8 and 9
    // are named: k 3 gives 5 and 6.
    if (opp <= 5) {
        if (k <= 7)
            return lines({"", valueList({8 - k, 9 - k}, kZeroWin) + toWin});
        return lines({"", fixedWin});
    }
    // Totals below 6 are not listed, because that side still draws a third card. k 2 gives 7, 6, 5
    // to win and 4 to tie.
    if (opp == 6) {
        if (k <= 7)
            return lines({valueList({valueGiving(9, k), valueGiving(8, k), valueGiving(7, k)}, kZeroWin) + toWin,
                          singleValue(valueGiving(6, k), " to TIE")});
        // A 7 beats the standing 6 as well, so its value follows the natural's.
        return lines({k == 8 ? "1, 10, Picture, 9 to WIN" : "9, 10, Picture, 8 to WIN",
                      k == 8 ? "8 to TIE" : "7 to TIE"});
    }
    // A total of 6 stands and loses to 7, so here one losing value is certain: k 3 gives 6, 5 to
    // win, 4 to tie and 3 to lose.
    if (opp == 7) {
        if (k <= 7)
            return lines({valueList({valueGiving(9, k), valueGiving(8, k)}, kZeroWin) + toWin,
                          singleValue(valueGiving(7, k), " to TIE"),
                          singleValue(valueGiving(6, k), " to LOSE")});
        if (k == 8)
            return lines({fixedWin, "9 to TIE", "8 to LOSE"});
        return lines({fixedWin, "8 to TIE", "7 to LOSE"});
    }
    // A natural 8 stops all drawing, so every total from 0 to 7 is a sure loss. k 8 still fits the
    // formula, as 9 - 8 = 1 wins; k 9 would give 0, which to_string would write as "0" and not as
    // a ten or picture, so it has its own text.
    if (opp == 8) {
        if (k <= 8)
            return lines({std::to_string(9 - k) + toWin, singleValue(valueGiving(8, k), " to TIE"),
                          valuesGivingTotals(0, 7, k, kZeroLose) + " to LOSE"});
        return lines({"10, Picture to WIN", "9 to TIE", "1, 2, 3, 4, 5, 6, 7, 8 to LOSE"});
    }
    // opp 9
    return lines({singleValue(valueGiving(9, k), " to TIE"), valuesGivingTotals(0, 8, k, kZeroLose) + " to LOSE"});
}

// --- Situations 4 and 5: a third card before the other side's ----------------------
std::string hardToBeat(int own)
{
    return lines({"", valueList({6 - own, 7 - own, 8 - own, 9 - own}, kZeroWin) + " Hard to beat"});
}

// Up to three lines of one table entry. "to WIN", "to TIE" and "to LOSE" name third cards on which
// the Banker stands, so the hand is decided; "is good" names cards after which the Banker still
// draws.
struct AdviceRow {
    const char* line1;
    const char* line2;
    const char* line3;
};

// The Player's third card against a Banker two-card total of 3 to 7 (rows) and
// a Player two-card total of 0 to 5 (columns).
constexpr std::array<std::array<AdviceRow, 6>, 5> kPlayerThirdAgainstBanker{{
    {{
        {"8 to WIN", "6, 7, 9 is good", ""},
        {"8 to WIN", "5, 6, 7 is good", ""},
        {"4, 5, 6, 7 is good", "8 to LOSE", ""},
        {"3, 4, 5, 6 is good", "8 to LOSE", ""},
        {"2, 3, 4, 5 is good", "8 to LOSE", ""},
        {"1, 2, 3, 4 is good", "8 to TIE", ""},
    }},
    {{
        {"8, 9 to WIN", "5, 6, 7 is good", "1, 10, Picture to LOSE"},
        {"8 to WIN", "4, 5, 6, 7 is good", "1, 9, 10, Picture to LOSE"},
        {"3, 4, 5, 6, 7 is good", "1, 8, 9, 10, Picture to LOSE", ""},
        {"2, 3, 4, 5, 6 is good", "1 to TIE", "8, 9, 10, Picture to LOSE"},
        {"1 to WIN; 2, 3, 4, 5 is good", "10, Picture to TIE", "8, 9 to LOSE"},
        {"1, 10, Picture to WIN", "2, 3, 4 is good", "9 to TIE; 8 to LOSE"},
    }},
    {{
        {"8, 9 to WIN", "5, 6, 7 is good", "1, 2, 3, 10, Picture to LOSE"},
        {"8 to WIN", "4, 5, 6, 7 is good", "1, 2, 3, 9, 10, Picture to LOSE"},
        {"4, 5, 6, 7 is good", "3 to TIE", "1, 2, 8, 9, 10, Picture to LOSE"},
        {"3 to WIN", "4, 5, 6 is good; 2 to TIE", "1, 8, 9, 10, Picture to LOSE"},
        {"2, 3 to WIN", "4, 5 is good; 1 to TIE", "8, 9, 10, Picture to LOSE"},
        {"1, 2, 3 to WIN", "4 is good; 10, Picture to TIE", "8, 9 to LOSE"},
    }},
    {{
        {"8, 9 to WIN", "6, 7 is good", "1, 2, 3, 4, 5, 10, Picture to LOSE"},
        {"8 to WIN", "6, 7 is good; 5 to TIE", "1, 2, 3, 4, 9, 10, Picture to LOSE"},
        {"5 to WIN", "6, 7 is good; 4 to TIE", "1, 2, 3, 8, 9, 10, Picture to LOSE"},
        {"4, 5 to WIN", "6 is good; 3 to TIE", "1, 2, 8, 9, 10, Picture to LOSE"},
        {"3, 4, 5 to WIN", "2 to TIE", "1, 8, 9, 10, Picture to LOSE"},
        {"2, 3, 4 to WIN", "1 to TIE", "5, 8, 9, 10, Picture to LOSE"},
    }},
    {{
        {"8, 9 to WIN", "7 to TIE", "1, 2, 3, 4, 5, 6, 10, Picture to LOSE"},
        {"7, 8 to WIN", "6 to TIE", "1, 2, 3, 4, 5, 9, 10, Picture to LOSE"},
        {"6, 7 to WIN", "5 to TIE", "1, 2, 3, 4, 8, 9, 10, Picture to LOSE"},
        {"5, 6 to WIN", "4 to TIE", "1, 2, 3, 7, 8, 9, 10, Picture to LOSE"},
        {"4, 5 to WIN", "3 to TIE", "1, 2, 6, 7, 8, 9, 10, Picture to LOSE"},
        {"3, 4 to WIN", "2 to TIE", "1, 5, 6, 7, 8, 9, 10, Picture to LOSE"},
    }},
}};

std::optional<std::string> playerThirdAgainstOpenBanker(int own, int opp)
{
    if (opp >= 0 && opp <= 2)
        return hardToBeat(own);
    if (opp < 3 || opp > 7 || own < 0 || own > 5)
        return std::nullopt;
    // Rows start at a Banker total of 3, hence the - 3; the test above keeps both subscripts
    // inside the table. Banker 5 and Player 2 read row 2, column 2: "4, 5, 6, 7 is good", "3 to
    // TIE".
    const AdviceRow& row = kPlayerThirdAgainstBanker[opp - 3][own];
    return lines({row.line1, row.line2, row.line3});
}

// --- Situation 6: a third card against the other side's final total ----------------
std::string againstFinalTotal(int own, int f)
{
    // Nothing is drawn after this card, so each total above f wins and each below it loses. Own 5
    // against 6: totals 7 to 9 need 2, 3, 4, the tie needs 1, and totals 0 to 5 need 5 to 9 or a
    // ten-value card. Against 9 the winning line is empty, against 0 the losing one.
    const std::string win = f < 9 ? valuesGivingTotals(f + 1, 9, own, kZeroLose) + " to WIN" : std::string();
    const int tieValue = valueGiving(f, own);
    const std::string tie = tieValue == 0 ? "10 ,Picture to TIE" : std::to_string(tieValue) + " to TIE";
    const std::string lose = f > 0 ? valuesGivingTotals(0, f - 1, own, kZeroLose) + " to LOSE" : std::string();
    // All three lines, the empty ones included.
    return joined({win, tie, lose}, kLineBreak);
}

} // namespace

std::optional<CardAdvice> CardNeed(int16_t position, const CardNeedInput& in)
{
    if (position < 0 || position > 5)
        return std::nullopt;

    // A place that was not dealt also passes this test, so it tells "open" from "closed" only for
    // the first two cards of a side, the ones openFirstCards asks about.
    const auto backHidden = [&](int p) { return in.places[p] != CardPlace::FaceDown; };
    const auto faceDown = [&](int p) { return in.places[p] == CardPlace::FaceDown; };
    const auto uncovered = [&](int p) { return in.places[p] == CardPlace::Uncovered; };
    // How many of a side's two first cards are uncovered (first card at `first`).
    const auto openFirstCards = [&](int first) { return int(backHidden(first)) + int(backHidden(first + 1)); };

    // With all four first cards closed there is no advice, not even for a third card.
    if (openFirstCards(0) == 0 && openFirstCards(3) == 0)
        return std::nullopt;

    const bool playerSide = position <= 2;
    const bool firstCard = position != 2 && position != 5;

    // The values the situations use.
    int partnerRank = 0;
    int opp = 0;
    int own = 0;
    switch (position) {
    case 0: partnerRank = in.playerCard2Rank; opp = in.bankerTwoCardTotal; break;
    case 1: partnerRank = in.playerCard1Rank; opp = in.bankerTwoCardTotal; break;
    case 3: partnerRank = in.bankerCard2Rank; opp = in.playerTwoCardTotal; break;
    case 4: partnerRank = in.bankerCard1Rank; opp = in.playerTwoCardTotal; break;
    case 2:
        own = in.playerTwoCardTotal;
        // bankerHandTotal includes the third card, so it may be used only once that card is
        // uncovered; until then the two-card total stands in.
        opp = uncovered(5) ? in.bankerHandTotal : in.bankerTwoCardTotal;
        break;
    case 5:
        own = in.bankerTwoCardTotal;
        opp = uncovered(2) ? in.playerHandTotal : in.playerTwoCardTotal;
        break;
    }

    const int ownFirst = playerSide ? 0 : 3;
    const int otherFirst = playerSide ? 3 : 0;

    // Each situation that holds writes its text over the one before.
    std::optional<std::string> text;
    // The order of the situations below is their priority. A builder that returns nullopt leaves
    // the earlier text in place, so it cannot wipe out advice already found.
    const auto write = [&](std::optional<std::string> situationText) {
        if (situationText)
            text = std::move(situationText);
    };

    // With both cards of the other side open its total is known, and twoCardOutcome answers
    // instead.
    if (firstCard && openFirstCards(ownFirst) == 1 && openFirstCards(otherFirst) != 2)
        write(naturalHint(partnerRank));

    const bool playerOpen = openFirstCards(0) == 2;
    const bool bankerOpen = openFirstCards(3) == 2;
    // The position is not tested, so this can also write for a third card; the third-card
    // situations come later and replace it.
    if ((playerOpen && openFirstCards(3) == 0) || (bankerOpen && openFirstCards(0) == 0))
        write(pressure(playerOpen ? in.playerTwoCardTotal : in.bankerTwoCardTotal));

    if (firstCard && openFirstCards(ownFirst) == 1 && openFirstCards(otherFirst) == 2)
        write(twoCardOutcome(opp, pointValue(partnerRank)));

    // The Banker's drawing depends on the Player's third card, so while the Banker's own third is
    // not uncovered the advice rests on his two-card total.
    if (position == 2 && faceDown(2) && !uncovered(5))
        write(playerThirdAgainstOpenBanker(own, opp));

    // With the Player's third card still closed no final total is known to compare with, so only
    // strong totals of 6 to 9 are named: own 4 gives 2, 3, 4, 5.
    if (position == 5 && faceDown(5) && faceDown(2))
        write(hardToBeat(own));

    // For position 5 the Player's third is either uncovered, and opp is the hand total, or not
    // dealt, and the two-card total is already final. Either way opp can no longer change.
    if ((position == 5 && faceDown(5) && !faceDown(2)) || (position == 2 && faceDown(2) && uncovered(5)))
        write(againstFinalTotal(own, opp));

    if (!text)
        return std::nullopt;
    return CardAdvice{playerSide ? AdviceSide::Player : AdviceSide::Banker, *text};
}

CardNeedInput cardNeedInput(const GameState& g, const std::array<CardPlace, kCardPlaces>& places)
{
    // The ranks of third cards are not copied: an uncovered third card enters the advice only
    // through the hand totals.
    const int s = g.gCurrentShoe;
    CardNeedInput input;
    input.places = places;
    input.playerCard1Rank = g.gPlayerCard1Rank[s];
    input.playerCard2Rank = g.gPlayerCard2Rank[s];
    input.bankerCard1Rank = g.gBankerCard1Rank[s];
    input.bankerCard2Rank = g.gBankerCard2Rank[s];
    input.playerTwoCardTotal = g.gPlayerTwoCardTotal[s];
    input.bankerTwoCardTotal = g.gBankerTwoCardTotal[s];
    input.playerHandTotal = g.gPlayerHandTotal[s];
    input.bankerHandTotal = g.gBankerHandTotal[s];
    return input;
}

} // namespace engine::learn
