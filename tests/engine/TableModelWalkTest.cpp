// Long seeded sessions on the table model, with the real shuffle, deal and
// settlement: whatever is clicked, typed, refused, dealt or returned, every
// bet's amount is the money taken for it, and each seat's money plus its
// bets on the table is its stake plus its winnings.

#include "Engine.h"
#include "TableModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>

using namespace engine;

namespace {

// The settlement reads the unit value in force.
struct ModelTable : EngineHooks {
    // Read through the pointer at each call, so a unit value accepted between two hands is the one
    // the next settlement sees.
    const TableModel* model = nullptr;
    double unitValue() const override { return model->unitValue; }
};

// Counts for one session of the steps taken and how they ended. The test adds them up over the
// seeds and holds the sums against floors, so a walk that no longer reaches some refusal fails
// instead of passing idly.
struct Tally {
    int chips = 0, typed = 0, unitEntries = 0, hands = 0, shoes = 0, returns = 0, stakes = 0, resets = 0;
    int fundsRefused = 0, rangeRefused = 0, notANumber = 0, unitRefused = 0, unitAccepted = 0, betsGivenBack = 0;
    int dealRefused = 0, replaced = 0, uncovered = 0, stakeRefused = 0;
};

// One table played from one seed. The seed drives both the choice of steps and the shuffle, so a
// failing seed and step can be played again in the same build. state_ points at hooks_ and hooks_
// points back into state_, so a Session must stay where it was built.
class Session {
    GameState state_;
    ModelTable hooks_;
    std::mt19937_64 random_;

public:
    explicit Session(uint64_t seed) : random_(seed)
    {
        hooks_.model = &m;
        state_.hooks = &hooks_;
        state_.shuffleSeed = seed;
        // A multiple of $10 from $10 to $200.
        m.unitValue = 10 * pick(1, 20);
        for (int seat = 0; seat < kSeats; ++seat) {
            const int32_t stake = pick(0, 3000);
            // Winnings start no lower than minus the stake, so the seat's money is never negative:
            // stake 200 with winnings -200 and 35 cents leaves $0.35. The cents make the walk
            // carry sums that are not whole dollars.
            loadSeat(m, seat, stake, pick(-stake, 3000) + pick(0, 99) / 100.0);
        }
        newShoe();
    }

    // Bound to state_.money before the constructor body runs, so state_ must stay declared above
    // it.
    TableModel& m = state_.money;
    Tally tally;

    void step()
    {
        // Out of 100: 40 chip clicks, 25 typed bets, 7 unit values, 20 deals, 3 returns, 4 stakes
        // and 1 reset. Over 12 seeds of 4000 steps that is about 19200 chip clicks, well above the
        // floor of 15000 at the end.
        const int kind = pick(0, 99);
        if (kind < 40)
            chip();
        else if (kind < 65)
            type();
        else if (kind < 72)
            unitValue();
        else if (kind < 92)
            deal();
        else if (kind < 95)
            returnAll();
        else if (kind < 99)
            stake();
        else
            reset();
    }

    // The rules every operation keeps.
    void check(int step) const
    {
        for (int seat = 0; seat < kSeats; ++seat) {
            SCOPED_TRACE(testing::Message() << "step " << step << " seat " << seat);
            // A placed bet has already left gSeatTotal, so it is added back before comparing with
            // stake plus winnings.
            const double owned = m.gSeatTotal[seat] + static_cast<double>(betsOnTable(m, seat));
            ASSERT_NEAR(owned, m.stake[seat] + m.gSeatWinnings[seat], 1e-6);
            // The small allowance is for rounding only, when a seat has bet its last dollar.
            ASSERT_GE(m.gSeatTotal[seat], -1e-9);
            for (Bet bet : kBets) {
                // Compared exactly: this also catches a bet still priced at the old unit value
                // after a change.
                ASSERT_EQ(amount(m, bet, seat), units(m, bet, seat) * m.unitValue);
                ASSERT_GE(units(m, bet, seat), 0);
                ASSERT_LE(units(m, bet, seat), maxUnits(bet));
            }
            ASSERT_FALSE(betsOnBankerAndPlayer(m, seat));
        }
    }

private:
    // Both ends are included, so pick(0, 2) reaches three entries.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    Bet anyBet() { return kBets[static_cast<size_t>(pick(0, 2))]; }

    // Each comparison adds 1 or 0; an accepted bet adds to none of them.
    void count(BetRefusal refusal)
    {
        tally.fundsRefused += refusal == BetRefusal::NotEnoughMoney;
        tally.rangeRefused += refusal == BetRefusal::OutOfRange;
        tally.notANumber += refusal == BetRefusal::NotANumber;
    }

    // Left and right clicks on every chip; chip 0 clears.
    void chip()
    {
        const int seat = pick(0, 1);
        const Bet bet = anyBet();
        const int chip = std::array{0, 1, 2, 5}[static_cast<size_t>(pick(0, 3))];
        // Clearing is a change of minus the units now on the bet, so 7 units give -7. Otherwise
        // one click in three takes chips off, which can ask for more than is there, such as -5 on
        // a bet of 2.
        const int16_t change = chip == 0 ? static_cast<int16_t>(-units(m, bet, seat))
                                         : static_cast<int16_t>(chip * (pick(0, 2) == 0 ? -1 : 1));
        count(chipBet(m, bet, seat, change));
        ++tally.chips;
    }

    void type()
    {
        const int seat = pick(0, 1);
        const Bet bet = anyBet();
        // One entry in ten has no digit and one is a plain 0. The rest run up to 20 past the bet's
        // maximum, so the range refusal comes up as well as the funds refusal.
        const int kind = pick(0, 9);
        std::optional<int32_t> typed;  // no digit
        if (kind > 0)
            typed = kind == 1 ? 0 : pick(0, maxUnits(bet) + 20);
        count(typedBet(m, bet, seat, typed).refusal);
        ++tally.typed;
    }

    void unitValue()
    {
        // Of six kinds, one has no digit, one is any number up to 9999, one is never a multiple of
        // $10 (1 * 10 + 5 gives 15), and three are multiples from $10 to $600.
        const int kind = pick(0, 5);
        std::optional<int32_t> typed;  // no digit
        if (kind == 1)
            typed = pick(0, 9999);
        else if (kind == 2)
            typed = pick(1, 998) * 10 + pick(1, 9);  // not a multiple of $10
        else if (kind > 2)
            typed = pick(1, 60) * 10;
        const UnitValueEntry entry = unitValueEntry(m, typed);
        (entry.refusal == UnitValueRefusal::None ? tally.unitAccepted : tally.unitRefused) += 1;
        // A change of unit value can take bets off the table; their money must be back with the
        // seat for check() to hold.
        tally.betsGivenBack += static_cast<int>(entry.returned.size());
        ++tally.unitEntries;
    }

    void newShoe()
    {
        // Few decks make shoes end often, many decks leave room for long runs.
        state_.gDecksPerShoe.fill(static_cast<int16_t>(std::array{1, 2, 4, 6, 8}[static_cast<size_t>(pick(0, 4))]));
        Shuffle(state_, 0);
        ++tally.shoes;
    }

    // One hand, or a run of hands with the losing bets placed again between them.
    void deal()
    {
        // One seat with bets on both sides stops the deal for the whole table, before any card is
        // drawn.
        for (int seat = 0; seat < kSeats; ++seat) {
            if (betsOnBankerAndPlayer(m, seat)) {
                ++tally.dealRefused;
                return;
            }
        }
        const int hands = pick(0, 2) == 0 ? pick(2, 12) : 1;
        // Tested before each hand, because the shoe can end in the middle of a run.
        for (int n = 1; n <= hands && !state_.gShoeEnded[0]; ++n) {
            ZNEW_DealHand(state_, 0);
            ++tally.hands;
            for (int seat = 0; seat < kSeats; ++seat) {
                // ManualShoe takes the seat counted from 1, settleSeat from 0. gHandWin and
                // gHandLoss are used at once, before the next seat's call.
                ManualShoe(state_, units(m, Bet::Player, seat), units(m, Bet::Banker, seat),
                           units(m, Bet::Tie, seat), static_cast<int16_t>(seat + 1));
                settleSeat(m, seat, state_.gHandWin, state_.gHandLoss);
            }
            const std::string& result = state_.gLastResult[0];
            // A run of 3 places losing bets again after hands 1 and 2 and clears them after hand
            // 3. If the shoe ends first, they are cleared too.
            if (n < hands && !state_.gShoeEnded[0]) {
                const std::vector<SeatBet> uncovered = replaceLosingBets(m, result);
                tally.uncovered += static_cast<int>(uncovered.size());
                ++tally.replaced;
            } else {
                clearLosingBets(m, result);
            }
        }
        // By now the lost bets are off the table, so only bets that stand are given back. In the
        // other order a seat would get its lost money back.
        if (state_.gShoeEnded[0]) {
            prcReturnBets(m);
            newShoe();
        }
    }

    void returnAll()
    {
        prcReturnBets(m);
        ++tally.returns;
    }

    void stake()
    {
        const int seat = pick(0, 1);
        // One entry in ten has no digit, one is ten million or a little more, and the rest are
        // ordinary stakes up to $6000.
        const int kind = pick(0, 9);
        std::optional<int32_t> amount;  // no digit
        if (kind == 1)
            amount = pick(10'000'000, 10'000'100);
        else if (kind > 1)
            amount = pick(0, 6000);
        tally.stakeRefused += stakeEntry(m, seat, amount, m.stake[seat]) != StakeRefusal::None;
        ++tally.stakes;
    }

    void reset()
    {
        const int seat = pick(0, 1);
        resetStatistics(m, seat, m.stake[seat]);
        ++tally.resets;
    }
};

} // namespace

TEST(TableModelWalk, MoneyIsNeitherMadeNorLostOverSeededSessions)
{
    Tally total;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Session session(seed);
        // Step -1 in a failure message means the starting table was already wrong.
        session.check(-1);
        for (int step = 0; step < 4000; ++step) {
            session.step();
            session.check(step);
            // An ASSERT inside check() leaves only check(), so the walk has to be stopped here, or
            // one fault would be reported at each later step.
            if (HasFatalFailure())
                return;
        }
        const Tally& t = session.tally;
        total.chips += t.chips;
        total.typed += t.typed;
        total.hands += t.hands;
        total.shoes += t.shoes;
        total.fundsRefused += t.fundsRefused;
        total.rangeRefused += t.rangeRefused;
        total.notANumber += t.notANumber;
        total.unitRefused += t.unitRefused;
        total.unitAccepted += t.unitAccepted;
        total.betsGivenBack += t.betsGivenBack;
        total.replaced += t.replaced;
        total.uncovered += t.uncovered;
        total.stakeRefused += t.stakeRefused;
        total.resets += t.resets;
        total.returns += t.returns;
    }
    // The sessions went through every kind of step and refusal.
    EXPECT_GT(total.chips, 15000);
    EXPECT_GT(total.typed, 10000);
    // About 9600 deal steps at an average of 3 hands each (two in three deal 1, the others 7 on
    // average) give some 28800 hands, less what shoe ends cut off.
    EXPECT_GT(total.hands, 20000);
    EXPECT_GT(total.shoes, 100);
    EXPECT_GT(total.fundsRefused, 500);
    EXPECT_GT(total.rangeRefused, 500);
    EXPECT_GT(total.notANumber, 500);
    EXPECT_GT(total.unitRefused, 1000);
    EXPECT_GT(total.unitAccepted, 1000);
    EXPECT_GT(total.betsGivenBack, 500);
    EXPECT_GT(total.replaced, 1000);
    EXPECT_GT(total.uncovered, 10);
    EXPECT_GT(total.stakeRefused, 100);
    EXPECT_GT(total.resets, 100);
    EXPECT_GT(total.returns, 500);
}
