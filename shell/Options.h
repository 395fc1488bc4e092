#pragma once
// The main window's options: every option kept in step between its menu
// check mark, the shown toolbar's button, its flag and the settings file;
// the reveal mode, Large Buttons, Statistics and the shoe size.
// MDIForm1 constructs one and forwards its menu triggers, toolbar clicks and
// Timer1 to it.

#include <cstdint>
#include <memory>
#include <source_location>

#include <QString>

struct App;
class MDIForm1;
class frmSelectaShoe;

struct OptionSpec;

class Options {
public:
    Options(App& app, MDIForm1& form);
    ~Options();
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    // --- Option procedures ------------------------------------------------------
    void prcLearn();
    void prcCardFaceUpDown();
    void prcShowCardValues();
    void prcShowCardsDealt();
    void prcShowCardsDealtCount();
    void prcShowScore();
    void prcShowNaturals();
    void prcPlayerBlue();
    void prcDelay();
    void prcAnimation();
    void prcSetRevealIcons();
    void prcStatistics();
    void prcSelectaShoe();
    void prcOptions();

    // Reads every option from the settings file into menus, buttons and
    // flags, then arms Timer1.
    void prcSetMenusAndButtons();
    // Timer1's one shot: the deck button and the reveal mode.
    void Timer1_Timer();

    // --- Shoe size --------------------------------------------------------------
    // buttonKey names a deck button ("Decks1" .. "Decks8") of the shown toolbar.
    void prcDecks(int16_t decks, const QString& buttonKey);
    void prcDecksButtonWarning(int16_t decks, const QString& buttonKey);
    void mnuShoeSizeDecks_Click(int16_t index);

    // --- Menu handlers ----------------------------------------------------------
    void mnuLearn_Click();
    void mnuCardFaceUpDown_Click();
    void mnuShowCardValues_Click();
    void mnuShowCardsDealt_Click();
    void mnuShowCardsDealtCount_Click();
    void mnuShowScore_Click();
    void mnuShowNaturals_Click();
    void mnuPlayerBlue_Click();
    void mnuDealDelay_Click();
    void mnuDealAnimation_Click();
    void mnuArrows_Click();
    void mnuHands_Click();
    void mnuStatistics_Click();
    void mnuOptions_Click();
    void mnuLargeButtons_Click();

    // --- Toolbars ---------------------------------------------------------------
    void tlbrMDIForm1_ButtonClick(const QString& key);
    void tlbrMDIForm2_ButtonClick(const QString& key);

    // Shut-down closes the never-offered shoe selector.
    void closeSelectaShoe();

private:
    // One option's procedure, its steps without the mid-shoe question, its
    // menu handler and its start-up reading.
    void runOption(const OptionSpec& option);
    void applyOption(const OptionSpec& option);
    void menuOption(const OptionSpec& option);
    void readOption(const OptionSpec& option);
    void readShoeSize();

    bool shoeUnderWay() const;
    // The mid-shoe question when the shoe is under way; true when the change goes ahead.
    bool confirmMidShoeChange();
    void toggleButton(const QString& key);
    void showRevealMode(bool arrows);
    void loadRevealPointers(bool arrows);

    // Runs body under the error report labelled "MDIForm1_" + name; the
    // report's line is the caller's.
    template <typename Body>
    void guarded(const char* name, Body&& body,
                 std::source_location where = std::source_location::current());

    App& app;
    MDIForm1& form;
    std::unique_ptr<frmSelectaShoe> mSelectaShoe;
};
