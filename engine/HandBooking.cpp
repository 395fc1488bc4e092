/*
 * Books the results of play in the settings file, once per hand and once per finished shoe. A hand
 * takes each seat through ManualShoe and settleSeat, gathers the new figures in memory and writes
 * them together after the loop. Turnover and the counts of hands and shoes are read from the file,
 * raised and written back.
 */
#include "HandBooking.h"

#include "Engine.h"
#include "SettingsKeys.h"
#include "TableModel.h"

#include <string>
#include <vector>

namespace engine {

namespace {

// Text with no leading number reads as 0, so a statistic can start from nothing.
double storedNumber(const GameState& state, const std::string& section, const std::string& key)
{
    return readNumber(fncGetPrivateProfileString(state, section, key));
}

} // namespace

void prcSettleSeats(GameState& state)
{
    TableModel& money = state.money;
    std::vector<ProfileEntry> booked;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string section = settings::seatStats(seat);
        ManualShoe(state, money.playerUnits[seat], money.bankerUnits[seat], money.tieUnits[seat],
                   static_cast<int16_t>(seat + 1));
        // The state holds one gHandWin and gHandLoss for both seats, so they must be used before
        // the next seat's ManualShoe.
        settleSeat(money, seat, state.gHandWin, state.gHandLoss);
        booked.push_back({section, settings::kWin, moneyText(money.gSeatWinnings[seat])});
        const double turnover = storedNumber(state, section, settings::kTurnover);
        booked.push_back({section, settings::kTurnover,
                          numberText(turnoverAfterHand(turnover, betsOnTable(money, seat)))});
    }
    const double hands = storedNumber(state, settings::kShoesHandsPlayed, settings::kHands);
    booked.push_back({settings::kShoesHandsPlayed, settings::kHands, numberText(countedOnceMore(hands))});
    prcWritePrivateProfileStrings(state, booked);

    // The shoe's own card drew the hand during the first seat's settlement.
    for (int16_t card = 0; card < kShoeSlots; ++card)
        if (card != state.gCurrentShoe && state.gMarkCardShoe[card] == state.gCurrentShoe)
            state.hooks->drawMarkCard(card);
}

void endOfShoe(GameState& state, int16_t shoe)
{
    listUndealtCards(state);
    // The listing starts at slot 0's next position, so moving that first would leave just the last
    // card to list.
    state.gShoeNextPos[shoe] = state.gShoeLastPos[shoe];
    const std::string decks = settings::decksPlayed(state.gShoeDecksDealt[shoe]);
    const double played = storedNumber(state, settings::kShoesHandsPlayed, decks);
    prcWritePrivateProfileString(state, settings::kShoesHandsPlayed, decks, numberText(countedOnceMore(played)));
}

} // namespace engine
