#include "Options.h"

#include "App.h"
#include "AppInfo.h"
#include "BaccTable.h"
#include "ButtonBar.h"
#include "CardsDealt.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MDIForm1.h"
#include "MessageService.h"
#include "OptionsWindows.h"
#include "SettingsKeys.h"
#include "ToolbarKeys.h"
#include "Statistics.h"

#include <QAction>
#include <QTimer>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

// What an option does besides its check mark, its key and its flag.
enum class OptionEffect { None, LearnArea, ListWindow, CountWindow };

// One option: where it lives and what its procedure does.
struct OptionSpec {
    const char* procedure;    // error-report name of its procedure
    const char* menuHandler;  // and of its menu handler
    QAction* MDIForm1::*menu;
    const char* buttonKey;
    bool engine::GameState::*flag;  // null: the option has no flag
    const char* section;
    const char* key;
    OptionEffect effect;
    bool asksMidShoe;  // takes effect at the next shuffle
};

namespace {

using GS = engine::GameState;
namespace settings = engine::settings;

// Every check-mark option, in the order start-up reads them.
enum OptionId { Learn, CardFaceUp, CardValues, CardsDealt, CardsDealtCount, ShowScore, ShowNaturals,
                PlayerBlue, Delay, Animation, kOptionCount };

// The shoe size is read between Player Blue and Delay.
constexpr int kShoeSizeReadBefore = Delay;

const std::array<OptionSpec, kOptionCount> kOptions{{
    {"prcLearn", "mnuLearn_Click", &MDIForm1::mnuLearn, toolbar::kLearn, &GS::gLearn,
     settings::kFile, settings::kLearn, OptionEffect::LearnArea, false},
    {"prcCardFaceUpDown", "mnuCardFaceUpDown_Click", &MDIForm1::mnuCardFaceUpDown, toolbar::kCardFaceUp,
     &GS::gCardFaceUp, settings::kCardOptions, settings::kCardFaceUp, OptionEffect::None, false},
    {"prcShowCardValues", "mnuShowCardValues_Click", &MDIForm1::mnuShowCardValues, toolbar::kCardValues,
     &GS::gShowCardValues, settings::kCardOptions, settings::kShowCardValues, OptionEffect::None, false},
    {"prcShowCardsDealt", "mnuShowCardsDealt_Click", &MDIForm1::mnuShowCardsDealt, toolbar::kCardsDealt, nullptr,
     settings::kCardOptions, settings::kShowCardsDealt, OptionEffect::ListWindow, false},
    {"prcShowCardsDealtCount", "mnuShowCardsDealtCount_Click", &MDIForm1::mnuShowCardsDealtCount,
     toolbar::kCardsDealtCount, &GS::gShowCardsDealtCount, settings::kCardOptions, settings::kShowCardsDealtCount,
     OptionEffect::CountWindow, false},
    {"prcShowScore", "mnuShowScore_Click", &MDIForm1::mnuShowScore, toolbar::kShowScore, &GS::gShowScore,
     settings::kMarkingOptions, settings::kShowScore, OptionEffect::None, false},
    {"prcShowNaturals", "mnuShowNaturals_Click", &MDIForm1::mnuShowNaturals, toolbar::kShowNaturals,
     &GS::gShowNaturals, settings::kMarkingOptions, settings::kShowNaturals, OptionEffect::None, false},
    {"prcPlayerBlue", "mnuPlayerBlue_Click", &MDIForm1::mnuPlayerBlue, toolbar::kPlayerBlue, &GS::gPlayerBlue,
     settings::kPlayerBlueSection, settings::kPlayerBlue, OptionEffect::None, true},
    {"prcDelay", "mnuDealDelay_Click", &MDIForm1::mnuDealDelay, toolbar::kDelay, &GS::gDealDelay,
     settings::kDeal, settings::kDelay, OptionEffect::None, false},
    {"prcAnimation", "mnuDealAnimation_Click", &MDIForm1::mnuDealAnimation, toolbar::kAnimation, &GS::gDealAnimation,
     settings::kDeal, settings::kAnimation, OptionEffect::None, false},
}};

// The deck counts by menu index, with their buttons.
struct DeckChoice {
    int16_t decks;
    const char* buttonKey;
};
constexpr std::array<DeckChoice, 5> kDeckChoices{{
    {1, toolbar::kDecks1}, {2, toolbar::kDecks2}, {4, toolbar::kDecks4}, {6, toolbar::kDecks6}, {8, toolbar::kDecks8},
}};
// What start-up uses when the stored count is none of the five.
constexpr int16_t kDefaultDecks = 8;

std::optional<int> deckIndex(int decks)
{
    for (int i = 0; i < int(kDeckChoices.size()); ++i)
        if (kDeckChoices[i].decks == decks)
            return i;
    return std::nullopt;
}

// The button of one of the five deck counts.
QString deckButton(int decks)
{
    return QString::fromLatin1(kDeckChoices[*deckIndex(decks)].buttonKey);
}

const QString kArrowsButton = QString::fromLatin1(toolbar::kRevealArrows);
const QString kHandsButton = QString::fromLatin1(toolbar::kRevealHands);
const QString kStatisticsButton = QString::fromLatin1(toolbar::kStatistics);
const QString kSelectaShoeButton = QString::fromLatin1(toolbar::kSelectaShoe);
const QString kOptionsButton = QString::fromLatin1(toolbar::kOptions);

// The toolbar's keys in the order they are compared, exact case; the first
// match runs.
struct ToolbarAction {
    const char* key;
    void (*run)(Options&);
};
template <int Decks>
void chooseDecks(Options& o)
{
    o.prcDecksButtonWarning(Decks, deckButton(Decks));
}
const ToolbarAction kToolbarActions[] = {
    {toolbar::kLearn, [](Options& o) { o.prcLearn(); }},
    {toolbar::kCardFaceUp, [](Options& o) { o.prcCardFaceUpDown(); }},
    {toolbar::kCardValues, [](Options& o) { o.prcShowCardValues(); }},
    {toolbar::kCardsDealt, [](Options& o) { o.prcShowCardsDealt(); }},
    {toolbar::kCardsDealtCount, [](Options& o) { o.prcShowCardsDealtCount(); }},
    {toolbar::kShowScore, [](Options& o) { o.prcShowScore(); }},
    {toolbar::kShowNaturals, [](Options& o) { o.prcShowNaturals(); }},
    {toolbar::kPlayerBlue, [](Options& o) { o.prcPlayerBlue(); }},
    {toolbar::kDecks1, chooseDecks<1>},
    {toolbar::kDecks2, chooseDecks<2>},
    {toolbar::kDecks4, chooseDecks<4>},
    {toolbar::kDecks6, chooseDecks<6>},
    {toolbar::kDecks8, chooseDecks<8>},
    {toolbar::kDelay, [](Options& o) { o.prcDelay(); }},
    {toolbar::kAnimation, [](Options& o) { o.prcAnimation(); }},
    {toolbar::kRevealArrows, [](Options& o) { o.prcSetRevealIcons(); }},
    {toolbar::kRevealHands, [](Options& o) { o.prcSetRevealIcons(); }},
    {toolbar::kStatistics, [](Options& o) { o.prcStatistics(); }},
    {toolbar::kSelectaShoe, [](Options& o) { o.prcSelectaShoe(); }},
    {toolbar::kOptions, [](Options& o) { o.prcOptions(); }},
};

std::string readKey(const App& app, const char* section, const char* key)
{
    return engine::fncGetPrivateProfileString(app.g, section, key);
}

void writeKey(const App& app, const char* section, const char* key, const std::string& value)
{
    engine::prcWritePrivateProfileString(app.g, section, key, value);
}

// The stored deck count as a whole number; a value beyond the 16-bit range
// counts as no count at all.
int16_t storedDecks(const std::string& text)
{
    const double value = std::nearbyint(engine::readNumber(text));
    if (!(value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max()))
        return 0;
    return static_cast<int16_t>(value);
}

void invertCheck(QAction* item)
{
    item->setChecked(!item->isChecked());
}

} // namespace

Options::Options(App& a, MDIForm1& f) : app(a), form(f) {}

Options::~Options() = default;

template <typename Body>
void Options::guarded(const char* name, Body&& body, std::source_location where)
{
    platform::withErrorReport(app, QStringLiteral("MDIForm1_") + QLatin1String(name), body, where);
}

// --- Shared steps -----------------------------------------------------------------

bool Options::shoeUnderWay() const
{
    const int s = app.g.gCurrentShoe;
    return app.g.gShoeShuffled[s] && !app.g.gShoeEnded[s];
}

bool Options::confirmMidShoeChange()
{
    if (!shoeUnderWay())
        return true;
    return app.messages.show(QStringLiteral("Note! change effective only after end of shoe"),
                             platform::MsgIcon::Exclamation, platform::MsgButtons::OkCancel,
                             platform::MsgResult::Cancel, platform::programTitle())
        == platform::MsgResult::Ok;
}

void Options::toggleButton(const QString& key)
{
    ButtonBar* bar = form.gActiveToolbar;
    bar->setPressed(key, !bar->isPressed(key));
}

// --- Check-mark options -----------------------------------------------------------

void Options::applyOption(const OptionSpec& option)
{
    QAction* item = form.*(option.menu);
    invertCheck(item);
    const bool checked = item->isChecked();
    writeKey(app, option.section, option.key, engine::flagText(checked));
    if (option.flag)
        app.g.*(option.flag) = !(app.g.*(option.flag));

    switch (option.effect) {
    case OptionEffect::None:
        break;
    case OptionEffect::LearnArea:
        if (app.baccTable)
            app.baccTable->setLearnAreaShown(app.g.gLearn);
        break;
    case OptionEffect::ListWindow:
        if (checked)
            cardsDealtWindow(app.records).show();
        else if (app.records.cardsDealt)
            app.records.cardsDealt->hide();
        break;
    case OptionEffect::CountWindow:
        if (checked)
            LoadlstCardsDealtCount(app.records);
        else if (app.records.cardsDealtCount)
            app.records.cardsDealtCount->hide();
        break;
    }
}

void Options::runOption(const OptionSpec& option)
{
    guarded(option.procedure, [&] {
        if (option.asksMidShoe && !confirmMidShoeChange()) {
            // The toolbar has already toggled the button: undo it.
            toggleButton(QString::fromLatin1(option.buttonKey));
            return;
        }
        applyOption(option);
    });
}

void Options::menuOption(const OptionSpec& option)
{
    guarded(option.menuHandler, [&] {
        if (option.asksMidShoe) {
            // Asked once here; the procedure's steps follow without asking again.
            if (!confirmMidShoeChange())
                return;
            applyOption(option);
        } else {
            runOption(option);
        }
        toggleButton(QString::fromLatin1(option.buttonKey));
    });
}

void Options::readOption(const OptionSpec& option)
{
    const bool on = engine::readNotFalse(readKey(app, option.section, option.key));
    (form.*(option.menu))->setChecked(on);
    if (option.flag)
        app.g.*(option.flag) = on;
    if (option.effect == OptionEffect::CountWindow && on)
        LoadlstCardsDealtCount(app.records);
    form.gActiveToolbar->setPressed(QString::fromLatin1(option.buttonKey), on);
}

void Options::prcLearn() { runOption(kOptions[Learn]); }
void Options::prcCardFaceUpDown() { runOption(kOptions[CardFaceUp]); }
void Options::prcShowCardValues() { runOption(kOptions[CardValues]); }
void Options::prcShowCardsDealt() { runOption(kOptions[CardsDealt]); }
void Options::prcShowCardsDealtCount() { runOption(kOptions[CardsDealtCount]); }
void Options::prcShowScore() { runOption(kOptions[ShowScore]); }
void Options::prcShowNaturals() { runOption(kOptions[ShowNaturals]); }
void Options::prcPlayerBlue() { runOption(kOptions[PlayerBlue]); }
void Options::prcDelay() { runOption(kOptions[Delay]); }
void Options::prcAnimation() { runOption(kOptions[Animation]); }

void Options::mnuLearn_Click() { menuOption(kOptions[Learn]); }
void Options::mnuCardFaceUpDown_Click() { menuOption(kOptions[CardFaceUp]); }
void Options::mnuShowCardValues_Click() { menuOption(kOptions[CardValues]); }
void Options::mnuShowCardsDealt_Click() { menuOption(kOptions[CardsDealt]); }
void Options::mnuShowCardsDealtCount_Click() { menuOption(kOptions[CardsDealtCount]); }
void Options::mnuShowScore_Click() { menuOption(kOptions[ShowScore]); }
void Options::mnuShowNaturals_Click() { menuOption(kOptions[ShowNaturals]); }
void Options::mnuPlayerBlue_Click() { menuOption(kOptions[PlayerBlue]); }
void Options::mnuDealDelay_Click() { menuOption(kOptions[Delay]); }
void Options::mnuDealAnimation_Click() { menuOption(kOptions[Animation]); }

// --- Reveal mode ------------------------------------------------------------------

void Options::loadRevealPointers(bool arrows)
{
    if (!app.baccTable)
        return;
    if (arrows)
        app.baccTable->prcLoadArrows();
    else
        app.baccTable->prcLoadHands();
}

void Options::showRevealMode(bool arrows)
{
    ButtonBar* bar = form.gActiveToolbar;
    form.mnuArrows->setChecked(arrows);
    bar->setPressed(kArrowsButton, arrows);
    form.mnuHands->setChecked(!arrows);
    bar->setPressed(kHandsButton, !arrows);
}

void Options::prcSetRevealIcons()
{
    guarded("prcSetRevealIcons", [&] {
        invertCheck(form.mnuArrows);
        invertCheck(form.mnuHands);
        const bool arrows = form.mnuArrows->isChecked();
        writeKey(app, settings::kReveal, settings::kArrows, engine::flagText(arrows));
        loadRevealPointers(arrows);
        // Whichever item or button was chosen, the buttons show the mode now in force.
        showRevealMode(arrows);
    });
}

void Options::mnuArrows_Click()
{
    guarded("mnuArrows_Click", [&] { prcSetRevealIcons(); });
}

void Options::mnuHands_Click()
{
    guarded("mnuHands_Click", [&] { prcSetRevealIcons(); });
}

// --- Statistics, shoe selector, general options --------------------------------------

void Options::prcStatistics()
{
    guarded("prcStatistics", [&] {
        invertCheck(form.mnuStatistics);
        if (form.mnuStatistics->isChecked())
            showStatistics(app.records);  // returns when the window has closed
        else if (app.records.statistics)
            app.records.statistics->hide();
    });
}

void Options::mnuStatistics_Click()
{
    guarded("mnuStatistics_Click", [&] {
        // Pressed first, so that it shows pressed while the window is open.
        toggleButton(kStatisticsButton);
        prcStatistics();
    });
}

void Options::prcSelectaShoe()
{
    guarded("prcSelectaShoe", [&] {
        if (!mSelectaShoe)
            mSelectaShoe = std::make_unique<frmSelectaShoe>(&form);
        mSelectaShoe->setVisible(!mSelectaShoe->isVisible());
    });
}

void Options::closeSelectaShoe()
{
    mSelectaShoe.reset();
}

void Options::prcOptions()
{
    guarded("prcOptions", [&] {
        invertCheck(form.mnuOptions);
        if (form.mnuOptions->isChecked()) {
            frmKaNori window(&form);
            window.exec();
        }
    });
}

void Options::mnuOptions_Click()
{
    guarded("mnuOptions_Click", [&] {
        toggleButton(kOptionsButton);
        prcOptions();
    });
}

// --- Toolbars ---------------------------------------------------------------------

void Options::tlbrMDIForm1_ButtonClick(const QString& key)
{
    guarded("tlbrMDIForm1_ButtonClick", [&] {
        for (const ToolbarAction& action : kToolbarActions) {
            if (key == QLatin1String(action.key)) {
                action.run(*this);
                return;
            }
        }
    });
}

void Options::tlbrMDIForm2_ButtonClick(const QString& key)
{
    tlbrMDIForm1_ButtonClick(key);
}

void Options::mnuLargeButtons_Click()
{
    guarded("mnuLargeButtons_Click", [&] {
        invertCheck(form.mnuLargeButtons);
        const bool large = form.mnuLargeButtons->isChecked();
        writeKey(app, settings::kOptions, settings::kLargeButtons, engine::flagText(large));
        form.tlbrMDIForm1->setEnabled(large);
        form.tlbrMDIForm1->setVisible(large);
        form.tlbrMDIForm2->setEnabled(!large);
        form.tlbrMDIForm2->setVisible(!large);
        form.gActiveToolbar = large ? form.tlbrMDIForm1 : form.tlbrMDIForm2;
        // The toolbar now shown has never been kept in step: read everything again.
        prcSetMenusAndButtons();
    });
}

// --- Start-up reading and the one-shot timer ------------------------------------------

void Options::prcSetMenusAndButtons()
{
    guarded("prcSetMenusAndButtons", [&] {
        for (int id = 0; id < kOptionCount; ++id) {
            if (id == kShoeSizeReadBefore)
                readShoeSize();
            readOption(kOptions[id]);
        }

        form.gActiveToolbar->setPressed(kStatisticsButton, form.mnuStatistics->isChecked());

        // The shoe selector and the general options are never offered.
        for (ButtonBar* bar : {form.tlbrMDIForm1, form.tlbrMDIForm2}) {
            for (const QString& key : {kSelectaShoeButton, kOptionsButton}) {
                if (QAction* button = bar->button(key)) {
                    button->setVisible(false);
                    button->setEnabled(false);
                }
            }
        }
        form.mnuOptions->setEnabled(false);
        form.mnuOptions->setVisible(false);
        form.mnuSep6->setVisible(false);

        form.Timer1->start();
    });
}

void Options::readShoeSize()
{
    engine::GameState& g = app.g;
    for (int16_t& decks : g.gDecksPerShoe)
        decks = storedDecks(readKey(app, settings::kShoeSize, settings::kDecks));
    for (QAction* item : form.mnuShoeSizeDecks)
        item->setChecked(false);

    int16_t decks = g.gDecksPerShoe[g.gCurrentShoe];
    if (!deckIndex(decks)) {
        // No usable count stored: every slot plays the full shoe.
        g.gDecksPerShoe.fill(kDefaultDecks);
        decks = kDefaultDecks;
    }
    prcDecks(decks, deckButton(decks));
}

void Options::Timer1_Timer()
{
    guarded("Timer1_Timer", [&] {
        form.Timer1->stop();

        const int16_t decks = app.g.gDecksPerShoe[app.g.gCurrentShoe];
        if (deckIndex(decks))
            prcDecks(decks, deckButton(decks));

        const bool arrows = engine::readNotFalse(readKey(app, settings::kReveal, settings::kArrows));
        showRevealMode(arrows);
        loadRevealPointers(arrows);
    });
}

// --- Shoe size --------------------------------------------------------------------

void Options::prcDecks(int16_t decks, const QString& buttonKey)
{
    guarded("prcDecks", [&] {
        app.g.gDecksPerShoe[app.g.gCurrentShoe] = decks;
        const int index = deckIndex(decks).value_or(-1);
        for (int i = 0; i < int(form.mnuShoeSizeDecks.size()); ++i)
            form.mnuShoeSizeDecks[i]->setChecked(i == index);
        writeKey(app, settings::kShoeSize, settings::kDecks, engine::numberText(decks));
        form.gActiveToolbar->setPressed(buttonKey, true);
        form.gLastDecksButton = decks;
    });
}

void Options::prcDecksButtonWarning(int16_t decks, const QString& buttonKey)
{
    guarded("prcDecksButtonWarning", [&] {
        if (!confirmMidShoeChange()) {
            // Back to the button pressed before the click. Releasing first keeps
            // it pressed when the click was on that same button.
            ButtonBar* bar = form.gActiveToolbar;
            bar->setPressed(buttonKey, false);
            if (deckIndex(form.gLastDecksButton))
                bar->setPressed(deckButton(form.gLastDecksButton), true);
            return;
        }
        prcDecks(decks, buttonKey);
    });
}

void Options::mnuShoeSizeDecks_Click(int16_t index)
{
    guarded("mnuShoeSizeDecks_Click", [&] {
        if (index < 0 || index >= int16_t(kDeckChoices.size()))
            return;
        if (!confirmMidShoeChange())
            return;
        const DeckChoice& choice = kDeckChoices[index];
        prcDecks(choice.decks, QString::fromLatin1(choice.buttonKey));
    });
}
