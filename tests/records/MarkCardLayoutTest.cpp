// Where each hand goes on the marking card, as the pure layout decides it.

#include "MarkCardLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace records;

namespace {

struct Cell {
    int row;
    int column;
};

MarkCardHand hand(const std::string& result, std::optional<int32_t> units = std::nullopt)
{
    MarkCardHand h;
    h.result = result;
    h.units = units;
    h.showScore = false;
    return h;
}

// Records the results in order on a fresh card and gives each hand's cell.
std::vector<Cell> cellsOf(const std::string& results)
{
    MarkCardRun run;
    MarkCardGeometry geometry;
    std::vector<Cell> cells;
    for (char r : results) {
        const MarkCardDrawing d = recordHand(run, hand(std::string(1, r)), geometry);
        cells.push_back({d.row, d.column});
    }
    return cells;
}

bool operator==(const Cell& a, const Cell& b) { return a.row == b.row && a.column == b.column; }
void PrintTo(const Cell& c, std::ostream* os) { *os << "(row " << c.row << ", col " << c.column << ")"; }

} // namespace

TEST(MarkCardLayout, RunsStackDownAColumnAndTiesTakeTheNextRow)
{
    struct Case {
        const char* results;
        std::vector<Cell> cells;
    };
    const std::vector<Case> cases = {
        // B, B, T, B: Banker rows 1, 2, 4, the tie at 3; then P opens column 1.
        {"BBTBP", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}}},
        // A shoe that opens with ties keeps them in column 0.
        {"TTP", {{1, 0}, {2, 0}, {3, 0}}},
        // A tie after a change of winner lies under the new column's first cell.
        {"BPTTP", {{1, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"PPBTB", {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 1}}},
        // Ties never open a column, however many.
        {"BTTTTB", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        // Alternating winners open a column each time; lower case counts too.
        {"bpbp", {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellsOf(c.results), c.cells) << c.results;
}

TEST(MarkCardLayout, HeaderRowIsLaidOnceFromTheFirstWinner)
{
    MarkCardRun run;
    MarkCardGeometry geometry;
    EXPECT_FALSE(recordHand(run, hand("T"), geometry).firstHeader);
    EXPECT_FALSE(run.started);
    const MarkCardDrawing first = recordHand(run, hand("P"), geometry);
    ASSERT_TRUE(first.firstHeader);
    EXPECT_EQ(*first.firstHeader, "P");
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(recordHand(run, hand("B"), geometry).firstHeader);

    const std::vector<std::string> headers = headerSequence("P");
    ASSERT_EQ(headers.size(), 90u);
    for (size_t i = 0; i < headers.size(); ++i)
        EXPECT_EQ(headers[i], i % 2 ? "B" : "P") << i;
    EXPECT_EQ(headerSequence("B")[1], "P");
}

TEST(MarkCardLayout, RunningTotalShowsOnceNonzeroAndFollowsTheColumn)
{
    MarkCardRun run;
    MarkCardGeometry geometry;
    // No bet: no total, and never one while the total has stayed 0.
    EXPECT_FALSE(recordHand(run, hand("B"), geometry).total);
    EXPECT_FALSE(recordHand(run, hand("B", 0), geometry).total);
    EXPECT_EQ(run.total, 0);

    const MarkCardDrawing won = recordHand(run, hand("B", 3), geometry);
    ASSERT_TRUE(won.total);
    EXPECT_EQ(won.total->text, "3");
    EXPECT_EQ(won.total->column, 0);
    EXPECT_FALSE(won.total->negative);
    EXPECT_EQ(won.total->left, 30);
    EXPECT_EQ(won.total->top, 30);

    // A new column loads its own label; back to 0 the total still shows.
    const MarkCardDrawing lost = recordHand(run, hand("P", -5), geometry);
    ASSERT_TRUE(lost.total);
    EXPECT_EQ(lost.total->text, "-2");
    EXPECT_TRUE(lost.total->negative);
    EXPECT_EQ(lost.total->column, 1);
    EXPECT_TRUE(lost.total->newLabel);
    EXPECT_EQ(lost.total->left, 30 + 345);

    const MarkCardDrawing even = recordHand(run, hand("P", 2), geometry);
    ASSERT_TRUE(even.total);
    EXPECT_EQ(even.total->text, "0");
    EXPECT_FALSE(even.total->newLabel);

    // A hand without a bet after that leaves the total and still draws it.
    const MarkCardDrawing none = recordHand(run, hand("T"), geometry);
    ASSERT_TRUE(none.total);
    EXPECT_EQ(none.total->text, "0");
}

TEST(MarkCardLayout, CellTextAndColour)
{
    struct Case {
        const char* result;
        int player, banker;
        std::optional<int32_t> units;
        bool showScore;
        const char* text;
        TextColour colour;
    };
    const std::vector<Case> cases = {
        {"B", 5, 7, std::nullopt, false, "", TextColour::AsCreated},
        {"B", 5, 7, 0, false, "0", TextColour::WindowText},
        {"B", 5, 7, 4, false, "4", TextColour::WindowText},
        {"P", 9, 0, -12, false, "12", TextColour::DarkRed},
        {"B", 5, 7, -3, true, "75", TextColour::DarkRed},
        {"P", 9, 0, std::nullopt, true, "90", TextColour::AsCreated},
        {"T", 6, 6, 8, true, "6", TextColour::WindowText},
        {"b", 0, 8, 1, true, "80", TextColour::WindowText},
    };
    for (const Case& c : cases) {
        MarkCardRun run;
        MarkCardHand h = hand(c.result, c.units);
        h.playerTotal = static_cast<int16_t>(c.player);
        h.bankerTotal = static_cast<int16_t>(c.banker);
        h.showScore = c.showScore;
        const MarkCardDrawing d = recordHand(run, h, MarkCardGeometry{});
        EXPECT_EQ(d.text, c.text) << c.result << c.player << c.banker;
        EXPECT_EQ(d.textColour, c.colour) << c.result << c.player << c.banker;
    }
}

TEST(MarkCardLayout, BorderColourFollowsTheShoesPlayerBlueAndNaturalsMakeOvals)
{
    struct Case {
        const char* result;
        bool playerBlue;
        Rgb border;
    };
    for (const Case& c : std::vector<Case>{{"B", true, kDarkRed},  {"B", false, kDarkBlue},
                                           {"P", true, kDarkBlue}, {"P", false, kDarkRed},
                                           {"T", true, kGreen},    {"T", false, kGreen}}) {
        MarkCardRun run;
        MarkCardHand h = hand(c.result);
        h.playerBlue = c.playerBlue;
        EXPECT_EQ(recordHand(run, h, {}).border, c.border) << c.result << c.playerBlue;
    }
    for (bool natural : {false, true}) {
        for (bool showNaturals : {false, true}) {
            MarkCardRun run;
            MarkCardHand h = hand("T");
            h.natural = natural;
            h.showNaturals = showNaturals;
            EXPECT_EQ(recordHand(run, h, {}).oval, natural && showNaturals);
        }
    }
}

TEST(MarkCardLayout, CellsArePlacedByRowAndColumnPitch)
{
    MarkCardRun run;
    MarkCardGeometry geometry;
    geometry.cellTop = 510;
    for (char r : std::string("BBPPP"))
        recordHand(run, hand(std::string(1, r)), geometry);
    const MarkCardDrawing d = recordHand(run, hand("T"), geometry);  // column 1, row 4
    EXPECT_EQ(d.shapeLeft, 60 + 345);
    EXPECT_EQ(d.shapeTop, 510 + 300 * 3);
    EXPECT_EQ(d.textLeft, 60 + 345);
    EXPECT_EQ(d.textTop, 525 + 300 * 3);
}

TEST(MarkCardLayout, TheTenthRowGrowsTheGridFromItsLoadedHeight)
{
    MarkCardRun run;
    MarkCardGeometry geometry;
    geometry.loadedGridHeight = 3210;
    geometry.gridHeight = 3210;
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(recordHand(run, hand("B"), geometry).gridHeight) << "row " << i + 1;
    const MarkCardDrawing tenth = recordHand(run, hand("B"), geometry);
    ASSERT_TRUE(tenth.gridHeight);
    EXPECT_EQ(*tenth.gridHeight, 3510);

    // A grid already grown in an earlier shoe is not grown again for the same row.
    MarkCardRun next;
    geometry.gridHeight = 3810;
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(recordHand(next, hand("P"), geometry).gridHeight) << "row " << i + 1;
    EXPECT_EQ(recordHand(next, hand("P"), geometry).gridHeight, 3210 + 300 * 3);
}
