// The record windows belong to the object that holds them: each one it made
// goes with it, and one already gone is left alone.

#include "RecordsFixture.h"

#include "CardsDealt.h"
#include "Statistics.h"

#include <QPointer>

#include <optional>

TEST(RecordWindowsOwnership, EveryWindowGoesWithTheRecordWindows)
{
    TestContext t;
    records::Host host;
    std::optional<records::RecordWindows> windows(std::in_place, t.context, host);
    int32_t handle = 0;
    int16_t index = 0;
    NewCardViewForm(*windows, handle, index);
    const QPointer<QWidget> card = markCardWindow(*windows, 0);
    const QPointer<QWidget> list = &cardsDealtWindow(*windows);
    LoadlstCardsDealtCount(*windows);
    const QPointer<QWidget> count = windows->cardsDealtCount.data();
    prcStatisticsRefresh(*windows);
    const QPointer<QWidget> statistics = windows->statistics.data();
    for (const QPointer<QWidget>& window : {card, list, count, statistics})
        ASSERT_FALSE(window.isNull());

    delete list.data();  // one gone before: not deleted twice
    windows.reset();
    for (const QPointer<QWidget>& window : {card, list, count, statistics})
        EXPECT_TRUE(window.isNull());
}
