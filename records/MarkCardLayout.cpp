/*
 * Turns one hand after another into positions, texts and colours for a marking card, without
 * touching a widget. Each hand first advances the caller's run state, and the drawing is then
 * worked out from the advanced state. Hands must therefore be passed once each and in order, since
 * repeating one would lengthen the run and count its units again.
 */
#include "MarkCardLayout.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace records {

namespace {

// Text that is not exactly one known letter becomes '\0', which leaves the run unchanged and
// yields no cell text.
char resultLetter(const std::string& result)
{
    if (result.size() != 1)
        return '\0';
    switch (result[0]) {
    case 'B': case 'b': return 'B';
    case 'P': case 'p': return 'P';
    case 'T': case 't': return 'T';
    default: return '\0';
    }
}

int16_t toInt16(int64_t value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw std::overflow_error("Overflow");
    return static_cast<int16_t>(value);
}

// Ties before the first winner stay in column 0 and push it down: T, T, B gives run 1 with two
// ties, so row 3. After that a change of winner opens a new column and drops the tie count, while
// a tie only lowers the next row.
void advanceRun(MarkCardRun& s, char result)
{
    if (!s.started) {
        if (result == 'B')
            s.run = 1;
        else if (result == 'P')
            s.run = -1;
        else if (result == 'T') {
            ++s.columnTies;
            s.run = 0;
        }
        return;
    }
    const auto openColumn = [&s](int16_t run) {
        s.run = run;
        ++s.column;
        s.columnTies = 0;
    };
    switch (result) {
    case 'B':
        if (s.run > 0)
            ++s.run;
        else if (s.run < 0)
            openColumn(1);
        break;
    case 'P':
        if (s.run > 0)
            openColumn(-1);
        else if (s.run < 0)
            --s.run;
        break;
    case 'T':
        ++s.columnTies;
        break;
    default:
        break;
    }
}

// The winner's total comes first, so Banker 7 over Player 5 reads "75"; a tie shows the shared
// total once. Without scores the units appear unsigned, as their sign is carried by the text
// colour.
std::string cellText(char result, const MarkCardHand& hand)
{
    if (!hand.showScore)
        return hand.units ? std::to_string(std::llabs(static_cast<long long>(*hand.units))) : std::string();
    const std::string player = std::to_string(hand.playerTotal);
    const std::string banker = std::to_string(hand.bankerTotal);
    switch (result) {
    case 'B': return banker + player;
    case 'P': return player + banker;
    case 'T': return player;
    default: return {};
    }
}

Rgb borderColour(char result, bool playerBlue)
{
    switch (result) {
    case 'B': return playerBlue ? kDarkRed : kDarkBlue;
    case 'P': return playerBlue ? kDarkBlue : kDarkRed;
    case 'T': return kGreen;
    default: return {};
    }
}

} // namespace

std::vector<std::string> headerSequence(const std::string& first)
{
    std::vector<std::string> headers;
    headers.reserve(kHeaderCount);
    headers.push_back(first);
    for (int i = 1; i < kHeaderCount; ++i)
        headers.push_back(resultLetter(headers.back()) == 'B' ? "P" : "B");
    return headers;
}

MarkCardDrawing recordHand(MarkCardRun& s, const MarkCardHand& hand, const MarkCardGeometry& geometry)
{
    const char result = resultLetter(hand.result);
    advanceRun(s, result);

    MarkCardDrawing d;
    d.row = toInt16(std::abs(s.run) + s.columnTies);
    d.column = s.column;
    // The remembered column may belong to an earlier run of hands, so it is reset while the card
    // is in its first column.
    if (d.column == 0)
        s.lastTotalColumn = 0;

    // Set only after advanceRun, which needs the flag still false to give the first winner its run
    // of 1 or -1.
    if ((result == 'B' || result == 'P') && !s.started) {
        s.started = true;
        d.firstHeader = std::string(1, result);
    }

    if (hand.units)
        s.total = toInt16(static_cast<int64_t>(s.total) + *hand.units);
    // Once shown, the total stays shown, so a later return to zero is drawn as "0".
    if (s.total != 0)
        s.totalShown = true;
    if (s.totalShown) {
        TotalDrawing total;
        total.column = d.column;
        if (d.column != s.lastTotalColumn) {
            total.newLabel = true;
            s.lastTotalColumn = d.column;
        }
        total.text = std::to_string(s.total);
        total.negative = s.total < 0;
        total.left = geometry.totalLeft + kColumnPitch * d.column;
        total.top = geometry.totalTop;
        d.total = total;
    }

    if (hand.units)
        d.textColour = *hand.units < 0 ? TextColour::DarkRed : TextColour::WindowText;
    d.text = cellText(result, hand);

    // Nine rows fit the loaded height. Row 11 needs 2 * 300 = 600 twips more, and a grid already
    // that tall is left alone.
    if (d.row > kRowsBeforeGrowth) {
        const int needed = (d.row - kRowsBeforeGrowth) * kRowPitch + geometry.loadedGridHeight;
        if (needed > geometry.gridHeight)
            d.gridHeight = needed;
    }

    d.border = borderColour(result, hand.playerBlue);
    d.oval = hand.natural && hand.showNaturals;

    // Rows count from 1 and columns from 0: row 3 lies 600 twips below the first cell, column 2
    // lies 690 to its right.
    d.shapeTop = geometry.cellTop + kRowPitch * (d.row - 1);
    d.shapeLeft = geometry.shapeLeft + kColumnPitch * d.column;
    d.textTop = geometry.textTop + kRowPitch * (d.row - 1);
    d.textLeft = geometry.textLeft + kColumnPitch * d.column;
    return d;
}

} // namespace records
