// Closing the program while a face-down hand waits for the user: the
// shut-down writes what it keeps and ends the process from inside the wait,
// so the reveal never goes on over half-closed windows.

#include "HandFixture.h"

#include "MDIForm1.h"
#include "Plauk.h"
#include "TableAccess.h"
#include "TestApp.h"

#include <cstdlib>

namespace {

// Exit codes of the child that tell how it went wrong.
constexpr int kNoTable = 3;
constexpr int kRevealWentOn = 4;

void closeTheMainWindowWhileTheRevealWaits()
{
    TestApp t;
    FakeHooks hooks;
    hooks.g = &t.g;
    t.g.hooks = &hooks;
    t.writeIni(QStringLiteral("[Misc]\nNerodik=1\n[Card Options]\nCard Face Up=False\n"
                              "[Deal]\nDelay=False\nAnimation=False\n[Shoe Size]\nDecks= 1\n"
                              "[Player1Stats]\nStake= 1000\n"));
    new Plauk(t.app, t.folder());  // skipped: the main window opens at once
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaccTable* table = t.app.baccTable;
    if (!table || !t.app.mdiForm1)
        std::_Exit(kNoTable);
    hooks.table = table;
    const TableAccess inside(*table);

    inside.hand().maisyk_Click();
    inside.betInc(engine::Bet::Banker, 0, 1);
    hooks.script.push_back([&] {
        if (!t.g.gCardRevealable[4])
            return false;  // the backs are still being dealt
        t.app.mdiForm1->close();
        return true;
    });
    inside.hand().duokkortos_Click(0);
    std::_Exit(kRevealWentOn);
}

} // namespace

TEST(ShutDownDuringAHand, ClosingWhileAFaceDownHandWaitsEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeTheMainWindowWhileTheRevealWaits(), ::testing::ExitedWithCode(0), "");
}
