#pragma once
// Where and how one hand goes on a marking card: the run, row and column, the
// header row, the running total and the cell's text, colours and shape. The
// card window only draws what this returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace records {

inline constexpr int kColumnPitch = 345;  // twips
inline constexpr int kRowPitch = 300;
inline constexpr int kHeaderCount = 90;
inline constexpr int kRowsBeforeGrowth = 9;

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kDarkRed{192, 0, 0};
inline constexpr Rgb kDarkBlue{0, 0, 128};
inline constexpr Rgb kGreen{0, 192, 0};

// The per-card run state of one card, carried from hand to hand.
struct MarkCardRun {
    int16_t run = 0;         // +n Banker column of n, -n Player column of n, 0 ties only
    int16_t column = 0;
    int16_t columnTies = 0;
    int16_t total = 0;       // running units of the first seat
    bool totalShown = false;
    bool started = false;
    int16_t lastTotalColumn = 0;
};

// The hand to record, as read from the card's shoe and the options.
struct MarkCardHand {
    std::string result;  // "B", "P" or "T", any case
    int16_t playerTotal = 0;
    int16_t bankerTotal = 0;
    bool natural = false;  // either side
    std::optional<int32_t> units;  // empty: the first seat bet nothing
    bool playerBlue = true;
    bool showScore = true;
    bool showNaturals = true;
};

// Element 0 of each cell array and the grid, in twips.
struct MarkCardGeometry {
    int totalLeft = 30, totalTop = 30;
    int headerLeft = 75, headerTop = 240;
    int shapeLeft = 60;
    int cellTop = 510;  // the kept cell top
    int textLeft = 60, textTop = 525;
    int gridHeight = 0;        // as it stands
    int loadedGridHeight = 0;  // when the window was loaded
};

enum class TextColour { AsCreated, WindowText, DarkRed };

struct TotalDrawing {
    int16_t column = 0;
    bool newLabel = false;  // the column's total label is loaded now
    std::string text;
    bool negative = false;
    int left = 0, top = 0;
};

struct MarkCardDrawing {
    int16_t row = 0;     // 1-based, downward
    int16_t column = 0;
    std::optional<std::string> firstHeader;  // the header row is laid out from this side
    std::optional<TotalDrawing> total;
    TextColour textColour = TextColour::AsCreated;
    std::string text;
    Rgb border;
    bool oval = false;
    int shapeLeft = 0, shapeTop = 0;
    int textLeft = 0, textTop = 0;
    std::optional<int> gridHeight;  // the grid grows to this
};

// Records one hand: advances state and says what to draw.
MarkCardDrawing recordHand(MarkCardRun& state, const MarkCardHand& hand,
                           const MarkCardGeometry& geometry);

// The 90 headers, alternating from the shoe's first winner.
std::vector<std::string> headerSequence(const std::string& first);

} // namespace records
