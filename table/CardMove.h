#pragma once
// The path of the deal animation: the moving card travels 180 twips sideways
// per step towards a card place, with the vertical step that spreads the
// height over the same number of steps. All in 16-bit twips, truncating
// toward zero, so the card ends a little short of the place.

#include <cstdint>

struct CardMovePath {
    int16_t startLeft = 0;
    int16_t startTop = 0;
    int16_t steps = 0;         // number of moves; 0 when the place is under 180 twips away sideways
    int16_t direction = 1;     // -1 to the left, +1 to the right
    int16_t verticalStep = 0;

    static constexpr int16_t kSideStep = 180;

    static CardMovePath between(int16_t startLeft, int16_t startTop, int16_t left, int16_t top)
    {
        CardMovePath path;
        path.startLeft = startLeft;
        path.startTop = startTop;
        const auto horizontal = static_cast<int16_t>(left - startLeft);
        const auto vertical = static_cast<int16_t>(top - startTop);
        const auto signedSteps = static_cast<int16_t>(horizontal / kSideStep);
        path.direction = signedSteps < 0 ? int16_t(-1) : int16_t(1);
        path.steps = static_cast<int16_t>(signedSteps < 0 ? -signedSteps : signedSteps);
        path.verticalStep = path.steps > 0 ? static_cast<int16_t>(vertical / path.steps) : int16_t(0);
        return path;
    }

    // Where step k (1 .. steps) puts the card's top-left corner.
    int16_t leftAt(int16_t k) const { return static_cast<int16_t>(startLeft + k * kSideStep * direction); }
    int16_t topAt(int16_t k) const { return static_cast<int16_t>(startTop + k * verticalStep); }
};
