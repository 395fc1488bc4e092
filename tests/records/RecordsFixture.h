#pragma once
// A test program's state with the real window hooks, and shoes played through
// the engine the way the Deal flow plays them.

#include "Engine.h"
#include "MarkCard.h"
#include "MarkCardView.h"
#include "RecordHooks.h"
#include "RecordWindows.h"
#include "TestContext.h"

#include <QDir>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

struct PlayedHand {
    std::string result;
    int16_t playerTotal, bankerTotal;
    bool natural;
    std::optional<int32_t> units;
};

class RecordsTest : public ::testing::Test {
protected:
    TestContext t;
    engine::GameState& g = t.g;
    records::Host host;  // no main window above them
    records::RecordWindows windows{t.context, host};
    records::RecordHooks hooks{windows};

    RecordsTest()
    {
        g.hooks = &hooks;
        for (int16_t i = 0; i < engine::kShoeSlots; ++i) {
            g.gMarkCardShoe[i] = i;
            g.gShoeEnded[i] = true;
            g.gDecksPerShoe[i] = 8;
        }
        g.shuffleSeed = 20240611;
    }

    ~RecordsTest() override { g.hooks = &engine::nullHooks(); }

    MarkCard* newCard()
    {
        int32_t handle = 0;
        int16_t index = 0;
        NewCardViewForm(windows, handle, index);
        return markCardWindow(windows, 0);
    }

    void shuffle(int decks = 8)
    {
        g.gDecksPerShoe[0] = static_cast<int16_t>(decks);
        engine::Shuffle(g, 0);
    }

    // Deals one hand and settles both seats; seat 1 bets by the rule given.
    PlayedHand deal(double player, double banker, double tie)
    {
        engine::ZNEW_DealHand(g, 0);
        ++g.gHandsDealt[0];
        engine::ManualShoe(g, player, banker, tie, 1);
        engine::ManualShoe(g, 0, 0, 0, 2);
        return {g.gLastResult[0], g.gPlayerHandTotal[0], g.gBankerHandTotal[0],
                g.gPlayerNatural[0] || g.gBankerNatural[0], g.gHandUnits[0]};
    }

    // Plays shoe 0 to its end; bets vary from hand to hand, some hands bet nothing.
    std::vector<PlayedHand> playShoe()
    {
        std::vector<PlayedHand> hands;
        for (int n = 0; !g.gShoeEnded[0] && n < 200; ++n) {
            switch (n % 4) {
            case 0: hands.push_back(deal(0, 2, 0)); break;
            case 1: hands.push_back(deal(3, 0, 1)); break;
            case 2: hands.push_back(deal(0, 0, 0)); break;
            default: hands.push_back(deal(1, 0, 0)); break;
            }
        }
        return hands;
    }

    // A stored value as the settings reader gives it.
    std::string ini(const std::string& section, const std::string& key) const
    {
        return engine::fncGetPrivateProfileString(g, section, key);
    }

    // Saves a picture of the window when ORVALE_SCREENSHOTS names a folder.
    static void screenshot(QWidget* window, const QString& name)
    {
        const char* folder = std::getenv("ORVALE_SCREENSHOTS");
        if (!folder || !*folder)
            return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        window->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
    }
};
