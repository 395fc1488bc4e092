// After each hand: both seats settled and the play statistics booked; after
// the shoe's last hand: the bets returned and the undealt cards listed.

#include "TableHand.h"

#include "BaccTable.h"
#include "Engine.h"
#include "SettingsKeys.h"
#include "TableModel.h"

#include "Context.h"
#include "Currency.h"
#include "MaskedEdit.h"

#include <QLabel>
#include <QProgressBar>

#include <string>
#include <vector>

namespace settings = engine::settings;

double TableHand::storedNumber(const std::string& section, const std::string& key) const
{
    return engine::readNumber(engine::fncGetPrivateProfileString(context_.g, section, key));
}

void TableHand::prcSettleSeats()
{
    auto& g = context_.g;
    engine::TableModel& money = g.money;
    // What one hand books goes into the file in one write, so that a crash
    // books the hand whole or not at all.
    std::vector<engine::ProfileEntry> booked;
    for (int seat = 0; seat < 2; ++seat) {
        const std::string section = settings::seatStats(seat);
        engine::ManualShoe(g, money.playerUnits[seat], money.bankerUnits[seat], money.tieUnits[seat],
                           static_cast<int16_t>(seat + 1));
        engine::settleSeat(money, seat, g.gHandWin, g.gHandLoss);
        table_.showSeatWinnings(seat);
        table_.showSeatMoney(seat);
        booked.push_back({section, settings::kWin, engine::moneyText(money.gSeatWinnings[seat])});
        const double turnover = storedNumber(section, settings::kTurnover);
        booked.push_back({section, settings::kTurnover,
                          engine::numberText(engine::turnoverAfterHand(turnover, engine::betsOnTable(money, seat)))});
    }
    const double hands = storedNumber(settings::kShoesHandsPlayed, settings::kHands);
    booked.push_back({settings::kShoesHandsPlayed, settings::kHands, engine::numberText(engine::countedOnceMore(hands))});
    engine::prcWritePrivateProfileStrings(g, booked);

    // Marking cards that follow this shoe from another slot; the shoe's own
    // card drew the hand during the first seat's settlement.
    for (int16_t card = 0; card < engine::kShoeSlots; ++card)
        if (card != g.gCurrentShoe && g.gMarkCardShoe[card] == g.gCurrentShoe)
            g.hooks->drawMarkCard(card);
}

void TableHand::prcEndOfShoe()
{
    auto& g = context_.g;
    BaccTable& t = table_;
    const int16_t shoe = g.gCurrentShoe;

    t.prcReturnBets();
    t.EH_prcTableStatus(shoe);
    t.txtUnitValue->setEnabled(true);

    engine::listUndealtCards(g);

    g.gShoeNextPos[shoe] = g.gShoeLastPos[shoe];
    // Booked under the deck count the shoe was shuffled with.
    const std::string decks = settings::decksPlayed(g.gShoeDecksDealt[shoe]);
    const double played = storedNumber(settings::kShoesHandsPlayed, decks);
    engine::prcWritePrivateProfileString(g, settings::kShoesHandsPlayed, decks,
                                         engine::numberText(engine::countedOnceMore(played)));
}
