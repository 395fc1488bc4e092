#pragma once
// Card identity: what a card's id says of it, and the line of the dealt-card list.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::card {

inline constexpr std::array<std::string_view, 13> kNames = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
inline constexpr std::array<std::string_view, 4> kSuits = {"Spade", "Club", "Diamond", "Heart"};

inline constexpr size_t kLineWidth = 21;
inline constexpr size_t kNameWidth = 13;    // name, blank and suit
inline constexpr size_t kMarkerStart = 14;  // after one more blank

inline constexpr std::string_view name(int16_t rank)
{
    return rank >= 1 && rank <= 13 ? kNames[static_cast<size_t>(rank - 1)] : std::string_view{};
}

// 0 Spade .. 3 Heart; negative ids give values outside 0..3, as the
// truncating arithmetic does.
inline constexpr int suitIndex(int16_t id)
{
    return (id - (id / 52) * 52) / 13;
}

inline constexpr int16_t pictureNumber(int16_t id)
{
    return static_cast<int16_t>(id - (id / 52) * 52 + 1);
}

// The 21 characters of a dealt-card line: name, blank and suit at the left
// (at most 13), the marker from the 15th on. A suit outside 0..3 is left out.
inline std::string dealtCardLine(int16_t rank, int suit, std::string_view marker)
{
    std::string label(name(rank));
    if (suit >= 0 && suit < 4) {
        label += ' ';
        label += kSuits[static_cast<size_t>(suit)];
    }
    std::string line(kLineWidth, ' ');
    line.replace(0, std::min(label.size(), kNameWidth), label, 0, kNameWidth);
    marker = marker.substr(0, kLineWidth - kMarkerStart);
    line.replace(kMarkerStart, marker.size(), marker);
    return line;
}

} // namespace engine::card
