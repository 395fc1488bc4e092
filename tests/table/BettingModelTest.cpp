// A long random session of chip clicks and typed bets on both seats, refused
// ones and entries left pending before a chip included: after each step the money adds up, every amount matches its
// units, Banker and Player exclude each other, and nothing is reported.

#include "TableFixture.h"

#include "Currency.h"

#include <optional>
#include <random>
#include <utility>

namespace {

constexpr double kStake = 300;
constexpr int kUnitValue = 10;

} // namespace

class BettingModel : public TableTest {
protected:
    void SetUp() override
    {
        loadOpenForBetting(static_cast<int>(kStake));
    }

    std::mt19937 random{20240611};
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    struct Tally { int chips = 0, typed = 0, pending = 0, fundsRefused = 0, rangeRefused = 0, entryRefused = 0; } tally;

    QLabel* chip(Bet bet, int units, int seat) const
    {
        const int index = units == 0 ? 0 : units == 1 ? 1 : units == 2 ? 2 : 3;
        return ui().chip(bet, index, seat);
    }

    void countMessages(size_t before)
    {
        for (size_t i = before; i < t.messages.shown().size(); ++i) {
            const QString& text = t.messages.shown()[i].text;
            if (text.startsWith("Sorry, not enough money"))
                ++tally.fundsRefused;
            else if (text.contains(" must be 0 to "))
                ++tally.rangeRefused;
        }
    }

    void clickChip()
    {
        const int seat = pick(2);
        const Bet bet = static_cast<Bet>(pick(3));
        const int units = std::array{0, 1, 2, 5}[pick(4)];
        const Qt::MouseButton button = std::array{Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton}[pick(4)];
        QTest::mouseClick(chip(bet, units, seat), button);
        ++tally.chips;
    }

    std::optional<std::pair<Bet, int>> focusedBet() const
    {
        for (int s = 0; s < 2; ++s)
            for (Bet bet : {Bet::Tie, Bet::Banker, Bet::Player})
                if (box(bet, s)->hasFocus())
                    return std::pair{bet, s};
        return std::nullopt;
    }

    bool settled(Bet bet, int seat)
    {
        return !units(bet, seat).isEmpty() && amount(bet, seat) == units(bet, seat).toInt() * kUnitValue;
    }

    // A box that refused its entry keeps the focus: the user types into it
    // until it lets go, at last leaving the units it stood at.
    void settleFocusedBox()
    {
        for (int attempt = 0;; ++attempt) {
            const auto focused = focusedBet();
            if (!focused || settled(focused->first, focused->second))
                return;
            const auto [bet, seat] = *focused;
            ++tally.entryRefused;
            checkMoney("refused entry");  // a refusal moves no money
            ASSERT_LT(attempt, 5) << "the box never lets go";
            const int max = bet == Bet::Tie ? 50 : 100;
            const QString again = attempt < 2 ? QString::number(pick(max + 1))
                                              : QString::number(amount(bet, seat) / kUnitValue);
            box(bet, seat)->setDigits(again);
            ui().txtsetfocus->setFocus();
        }
    }

    QString randomEntry(Bet bet)
    {
        const int max = bet == Bet::Tie ? 50 : 100;
        const int kind = pick(10);
        return kind == 0 ? QString() : kind == 1 ? QStringLiteral("0") : QString::number(pick(max + 20));
    }

    // Puts the focus in a bet box and types there; leaving is up to the caller.
    void typeInto(Bet bet, int seat)
    {
        box(bet, seat)->setFocus();
        if (!box(bet, seat)->hasFocus()) {  // an earlier entry was refused on the way
            settleFocusedBox();
            box(bet, seat)->setFocus();
        }
        ASSERT_TRUE(box(bet, seat)->hasFocus());
        box(bet, seat)->setDigits(randomEntry(bet));
    }

    void typeEntry()
    {
        const int seat = pick(2);
        const Bet bet = static_cast<Bet>(pick(3));
        typeInto(bet, seat);
        ui().txtsetfocus->setFocus();
        ++tally.typed;
    }

    // An entry typed and not left: the next step meets it.
    void typeWithoutLeaving()
    {
        typeInto(static_cast<Bet>(pick(3)), pick(2));
        ++tally.pending;
    }

    void checkMoney(const char* step)
    {
        for (int s = 0; s < 2; ++s) {
            const double onTable = amount(Bet::Tie, s) + amount(Bet::Banker, s) + amount(Bet::Player, s);
            ASSERT_EQ(g.money.gSeatTotal[s] + onTable, kStake) << step << " seat " << s;
            ASSERT_GE(g.money.gSeatTotal[s], 0) << step;
        }
    }

    void checkBets(int step)
    {
        checkMoney("after a step");
        for (int s = 0; s < 2; ++s) {
            for (Bet bet : {Bet::Tie, Bet::Banker, Bet::Player}) {
                const QString digits = units(bet, s);
                ASSERT_FALSE(digits.isEmpty()) << "step " << step;
                ASSERT_EQ(amount(bet, s), digits.toInt() * kUnitValue) << "step " << step << " seat " << s;
                ASSERT_EQ(value(bet, s)->isVisible(), amount(bet, s) != 0) << "step " << step;
            }
            ASSERT_FALSE(units(Bet::Banker, s).toInt() > 0 && units(Bet::Player, s).toInt() > 0)
                << "step " << step << " seat " << s;
            ASSERT_EQ(ui().lblPlayerTotal[s]->text(), platform::formatCurrency(g.money.gSeatTotal[s]));
        }
        ASSERT_TRUE(t.errors.reports.empty()) << "step " << step;
    }
};

TEST_F(BettingModel, MoneyAddsUpThroughAThousandsOfSteps)
{
    for (int step = 0; step < 3000; ++step) {
        const size_t before = t.messages.shown().size();
        const int kind = pick(20);
        if (kind < 4) {
            typeWithoutLeaving();
            if (HasFatalFailure())
                return;
            continue;  // not an operation of its own
        }
        if (kind < 13)
            clickChip();
        else
            typeEntry();
        settleFocusedBox();
        if (HasFatalFailure())
            return;
        countMessages(before);
        checkBets(step);
        if (HasFatalFailure())
            return;
    }
    // The session went through every kind of step.
    EXPECT_GT(tally.chips, 1000);
    EXPECT_GT(tally.typed, 600);
    EXPECT_GT(tally.pending, 300);
    EXPECT_GT(tally.fundsRefused, 50);
    EXPECT_GT(tally.rangeRefused, 50);
    EXPECT_GT(tally.entryRefused, 50);
}
