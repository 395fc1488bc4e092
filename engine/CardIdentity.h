#pragma once
// Card identity on the hot paths: names and suits as views, no allocation.

#include <array>
#include <cstdint>
#include <string_view>

namespace engine::card {

inline constexpr std::array<std::string_view, 13> kNames = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
inline constexpr std::array<std::string_view, 4> kSuits = {"Spade", "Club", "Diamond", "Heart"};

inline constexpr int kLineWidth = 21;
inline constexpr int kNameWidth = 13;   // name, blank and suit
inline constexpr int kMarkerStart = 14; // after one more blank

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

inline constexpr int16_t point(int16_t rank)
{
    return rank <= 9 ? rank : int16_t{0};
}

// Writes the 21 characters of a dealt-card line into out.
inline void formatLine(char* out, int16_t rank, int suit, std::string_view marker)
{
    for (int i = 0; i < kLineWidth; ++i)
        out[i] = ' ';
    std::string_view label = name(rank);
    size_t at = 0;
    for (char c : label)
        out[at++] = c;
    if (suit >= 0 && suit < 4) {
        out[at++] = ' ';
        for (char c : kSuits[static_cast<size_t>(suit)]) {
            if (at >= static_cast<size_t>(kNameWidth))
                break;
            out[at++] = c;
        }
    }
    marker = marker.substr(0, kLineWidth - kMarkerStart);
    for (size_t i = 0; i < marker.size(); ++i)
        out[kMarkerStart + i] = marker[i];
}

} // namespace engine::card
