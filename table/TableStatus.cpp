// The table's states and the clearing of the card places and results.

#include "BaccTable.h"

#include "Shape.h"

#include "Context.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MaskedEdit.h"
#include "TableModel.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Given in place of a shoe index when there is no shoe. It has to be tested before any per-shoe
// lookup, because at() throws for an index outside the range.
constexpr int16_t kNoShoe = 99;

} // namespace

// Puts the window into one of four states, tested in this order: no shoe, shoe not shuffled, shoe
// ended, shoe in play. The first that fits sets its controls and returns from the lambda, so a
// control that must differ between states has to be set in each branch.
void BaccTable::EH_prcTableStatus(int16_t shoe)
{
    platform::withErrorReport(context_, "EH_prcTableStatus", [&] {
        const engine::GameState& g = context_.g;
        auto showDealButtons = [this](bool shown) {
            for (QPushButton* button : duokkortos)
                button->setVisible(shown);
        };
        auto handsBox = [this](bool on) {
            mskHandsAtaTime->setVisible(on);
            mskHandsAtaTime->setEnabled(on);
        };

        // Of the four states, this one alone clears the cards and results. ResultsInvisible can
        // also give bets back to the seats, so it does more than hide labels.
        if (shoe == kNoShoe) {
            CardsInvisible();
            ResultsInvisible();
            prcBettingEnableDisable(false);
            maisyk->hide();
            FormLastHand->hide();
            FormEndofShoe->hide();
            showDealButtons(false);
            mskHandsAtaTime->hide();
            gShoeNumberFrame->hide();
            gShoeProgressBar->hide();
            txtUnitValue->setEnabled(true);
            return;
        }

        // Done ahead of the shuffle test, so a shoe still waiting for its shuffle already has its
        // colours, its number frame and maisyk on show.
        prcSetCardBG(shoe);
        gShoeNumberFrame->show();
        maisyk->setEnabled(true);
        maisyk->show();

        if (!g.gShoeShuffled.at(shoe)) {
            prcBettingEnableDisable(false);
            gShoeProgressBar->hide();
            showDealButtons(false);
            handsBox(false);
            FormLastHand->hide();
            FormEndofShoe->hide();
            return;
        }

        // QProgressBar ignores a value above its maximum and would keep the old one, hence the
        // cap: with a maximum of 400, a next position of 401 shows as 400.
        gShoeProgressBar->setValue(std::min<int>(g.gShoeNextPos.at(shoe), gShoeProgressBar->maximum()));
        gShoeProgressBar->show();
        FormLastHand->setVisible(g.gShoeLastHand.at(shoe));

        // An ended shoe may still carry its last-hand flag, so FormLastHand, perhaps shown just
        // above, is hidden again. The bar is filled to its maximum whatever position the shoe
        // stopped at.
        if (g.gShoeEnded.at(shoe)) {
            prcBettingEnableDisable(false);
            showDealButtons(false);
            handsBox(false);
            FormLastHand->hide();
            FormEndofShoe->show();
            gShoeProgressBar->setValue(gShoeProgressBar->maximum());
            return;
        }

        prcBettingEnableDisable(true);
        showDealButtons(true);
        handsBox(true);
        FormLastHand->setVisible(g.gShoeLastHand.at(shoe));
        FormEndofShoe->hide();
    });
}

// Colours both sides' captions, totals and backdrops; index 0 of shpCardDealBG is the Player's,
// index 1 the Banker's. Nothing is shown or hidden here.
void BaccTable::prcSetCardBG(int16_t shoe)
{
    platform::withErrorReport(context_, "prcSetCardBG", [&] {
        const engine::GameState& g = context_.g;
        const QColor white(255, 255, 255);
        const QColor grey(192, 192, 192);
        const QColor red(255, 64, 64);
        const QColor blue(0, 0, 255);
        struct Look { QColor playerText, playerBorder, bankerText, bankerBorder; bool opaque; };
        Look look;
        // Grey totals win over the shoe's own colours, and the shoe index is then not looked up at
        // all. Otherwise the side that is blue gets white text and a blue border, and the other
        // side is red in both.
        if (gGreyTotals != 0)
            look = {white, grey, white, grey, true};
        else if (g.gShoePlayerBlue.at(shoe))
            look = {white, blue, red, red, false};
        else
            look = {red, red, white, blue, false};

        setTextColour(Label1, look.playerText);
        setTextColour(PTotal, look.playerText);
        shpCardDealBG[0]->setBackOpaque(look.opaque);
        shpCardDealBG[0]->setBorderColor(look.playerBorder);
        setTextColour(Label2, look.bankerText);
        setTextColour(BTotal, look.bankerText);
        shpCardDealBG[1]->setBackOpaque(look.opaque);
        shpCardDealBG[1]->setBorderColor(look.bankerBorder);
    });
}

// Switches the bet boxes and chips of both seats together. The bets themselves are not touched, so
// disabling and enabling again keeps the amounts.
void BaccTable::prcBettingEnableDisable(bool bEnable)
{
    platform::withErrorReport(context_, "prcBettingEnableDisable", [&] {
        for (int s = 0; s < 2; ++s) {
            for (platform::MaskedEdit* box : {txtTieBet[s], txtBankerBet[s], txtPlayerBet[s]})
                box->setEnabled(bEnable);
            for (platform::MaskedEdit* box : {txtTieBet[s], txtBankerBet[s], txtPlayerBet[s]})
                box->setVisible(bEnable);

            const std::vector<QLabel*> chips = seatChips(s);
            for (QLabel* chip : chips)
                chip->setVisible(bEnable);
            for (QLabel* chip : chips)
                chip->setEnabled(bEnable);

            // Enabling brings back the labels of standing bets only. A label whose bet is 0 is
            // left as it was, so a hidden one does not reappear showing 0.
            for (Bet bet : engine::kBets) {
                QLabel* value = betValueLabel(bet, s);
                if (!bEnable)
                    value->hide();
                else if (betAmount(bet, s) != 0)
                    value->show();
            }
        }
    });
}

// Hides every part of the six card places and drops each place's revealable flag with them, so a
// hidden card does not stay marked as revealable. Ranks and totals in the game state are kept.
void BaccTable::CardsInvisible()
{
    platform::withErrorReport(context_, "Baccarat table CardsInvisible", [&] {
        for (int i = 0; i < 6; ++i) {
            pctCardFace[i]->hide();
            context_.g.gCardRevealable[i] = false;
            for (QWidget* part : std::initializer_list<QWidget*>{
                     pctCardBack[i], lblCardBottom[i], lblCardRight[i], pctCardTopRight[i],
                     pctCardBottomLeft[i], pctCardTopLeft[i], pctCardBottomRight[i],
                     pctCardTopRightWide[i], pctCardBottomLeftWide[i], pctCardTopLeftWide[i],
                     pctCardBottomRightWide[i], shpCardShadow[i]})
                part->hide();
        }
    });
}

// Hides the result labels, then goes through every bet of both seats. This second part can change
// the seats' money, so callers must not treat the method as display only.
void BaccTable::ResultsInvisible()
{
    platform::withErrorReport(context_, "Baccarat table ResultsInvisible", [&] {
        Timer1->stop();
        for (QWidget* result : std::initializer_list<QWidget*>{
                 PTotal, BTotal, TieResultP, TieResultB, WinP, WinB, lblNaturalP, lblNaturalB,
                 Label1, Label2, shpCardDealBG[1], shpCardDealBG[0]})
            result->hide();
        for (int s = 0; s < 2; ++s) {
            for (QLabel* label : seatResultLabels(s))
                label->hide();
            for (Bet bet : engine::kBets) {
                platform::MaskedEdit* box = betBox(bet, s);
                // Example: a bet of 5 units whose box was emptied shows nothing, so the box is set
                // to 0, the 5 units are returned and the value label is hidden. A box showing 3 is
                // passed over and its bet stays.
                const std::optional<int32_t> shown = unitsShown(bet, s);
                if (!shown)
                    box->setDigits(QStringLiteral("0"));
                if (shown.value_or(0) != 0)
                    continue;
                // An entry emptied or set to 0 and not yet settled: the bet
                // it stood for goes back to the seat with its money.
                if (engine::units(money(), bet, s) != 0) {
                    engine::returnBet(money(), bet, s);
                    showSeatMoney(s);
                }
                betValueLabel(bet, s)->setText(QStringLiteral("0"));
                betValueLabel(bet, s)->hide();
            }
        }
    });
}
