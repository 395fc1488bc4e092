#pragma once
// The Banker's drawing rule as the rule card prints it, written apart from
// the engine's so that the tests check the engine against it.

namespace enginetest {

// Rows: the Banker's two-card total 0 to 7. First column: the Player stood;
// then the Player's third-card point 0 to 9. D draws, S stands.
inline constexpr const char* kBankerCard[8] = {
    "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDSD",
    "D SSDDDDDDSS", "D SSSSDDDDSS", "S SSSSSSDDSS", "S SSSSSSSSSS",
};

// Whether the Banker on a two-card total that is no natural draws.
inline bool bankerDrawsByTheCard(int banker, bool playerDrew, int p3)
{
    return kBankerCard[banker][playerDrew ? 2 + p3 : 0] == 'D';
}

} // namespace enginetest
