/*
 * Checks validation that runs when the focus leaves a box and can cancel the move. A handler
 * registered with onValidate sets its bool to true to refuse, which puts the focus back and
 * swallows the click that caused the move; one registered with onLostFocus runs only once the move
 * is accepted. The fixture's handlers count their runs, and the tests move the focus by key, by
 * mouse and by code. Window changes, disabling and deletion must not trigger validation at all.
 */
#include "FocusValidation.h"

#include "MaskedEdit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A window with two validated boxes and a button, in tab order.
class FocusValidationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        first = new platform::MaskedEdit(QStringLiteral("999"), &window);
        second = new platform::MaskedEdit(QStringLiteral("99"), &window);
        button = new QPushButton(QStringLiteral("Deal"), &window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        // This handler counts but never refuses, so a count above 0 shows that second really had
        // the focus and gave it up.
        platform::onValidate(second, [this](bool&) { ++secondValidations; });
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus is only real in an active window, so this wait must come before setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
    }

    // first refuses anything above 100, as a bet box does.
    void refuseAbove100(std::function<void()> whileRefusing = {})
    {
        // The handler is registered by the test, not by SetUp, so that a test can give first a
        // handler of its own. whileRefusing is captured by copy because the handler outlives this
        // call.
        platform::onValidate(first, [this, whileRefusing](bool& cancel) {
            ++firstValidations;
            // Records where the focus stands while the handler runs; it has already moved on to
            // the new widget by then.
            focusDuringHandler = QApplication::focusWidget();
            if (first->digits().toInt() > 100) {
                if (whileRefusing)
                    whileRefusing();
                cancel = true;
            }
        });
    }

    // Owns the boxes and the button as their Qt parent, so the raw pointers below are never
    // deleted by the fixture.
    QWidget window;
    platform::MaskedEdit* first = nullptr;
    platform::MaskedEdit* second = nullptr;
    QPushButton* button = nullptr;
    int firstValidations = 0;
    int secondValidations = 0;
    int clicks = 0;
    QWidget* focusDuringHandler = nullptr;
};

TEST_F(FocusValidationTest, CancelKeepsTheFocusAndAcceptLetsItGo)
{
    refuseAbove100();
    // 101 is the smallest refused entry and 100 the largest accepted one, so the two halves of the
    // test pin the limit from both sides.
    first->setDigits(QStringLiteral("101"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(firstValidations, 1);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(secondValidations, 0) << "the box that never got the focus validates nothing";

    first->setDigits(QStringLiteral("100"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(firstValidations, 2);
    EXPECT_TRUE(second->hasFocus());
    // Getting the focus is not validated; second runs its handler only when the next Tab leaves
    // it.
    EXPECT_EQ(secondValidations, 0);

    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_EQ(secondValidations, 1);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(FocusValidationTest, RunsInsideTheFocusChangeThatCodeMakes)
{
    refuseAbove100();
    first->setDigits(QStringLiteral("5"));
    button->setFocus();  // as a chip procedure moves the focus
    EXPECT_EQ(firstValidations, 1) << "settled before setFocus returns";
    EXPECT_EQ(focusDuringHandler, button);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(FocusValidationTest, ARefusedBoxSwallowsTheClickThatTriedToLeaveIt)
{
    // The press moves the focus to the button before any click is made, so validation refuses in
    // the middle of the click and the button must then ignore the rest of it.
    refuseAbove100();
    first->setDigits(QStringLiteral("500"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(clicks, 0) << "the button must not act while the entry is refused";
    // Lets anything still queued from the refused click finish, so it cannot touch the next one.
    QTest::qWait(20);

    first->setDigits(QStringLiteral("50"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(clicks, 1);
    // The button has the focus already, so this click causes no validation and must simply count.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "later clicks are not swallowed";
}

TEST_F(FocusValidationTest, AMessageBoxFromTheHandlerLeavesTheFocusInTheBox)
{
    int boxesShown = 0;
    refuseAbove100([&] {
        ++boxesShown;
        // Queued before the box opens, because information() blocks in its own event loop until
        // the box is closed; the timer fires inside that loop and accepts it.
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        QMessageBox::information(&window, QStringLiteral("Orvale Baccarat"), QStringLiteral("Banker bet must be 0 to 100"));
        // A desktop gives the window back its focus control, the box the
        // focus was moving to; the offscreen platform needs telling.
        QApplication::setActiveWindow(&window);
        first->setFocus();  // the handler puts the focus back itself, as the table does
    });
    first->setDigits(QStringLiteral("101"));
    QTest::keyClick(first, Qt::Key_Tab);
    // Gives late focus events time to arrive, so that a second validation would show up in the
    // counts.
    QTest::qWait(50);
    EXPECT_EQ(boxesShown, 1);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(firstValidations, 1) << "the box's own message box does not validate it again";
    EXPECT_EQ(secondValidations, 0) << "the focus passing through the next box validates nothing";

    // Once accepted the focus moves on as usual.
    first->setDigits(QStringLiteral("7"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(FocusValidationTest, LostFocusRunsAfterAnAcceptedValidation)
{
    QStringList order;
    platform::onValidate(first, [&](bool& cancel) {
        order << QStringLiteral("validate");
        // An empty box is refused. The first Tab therefore adds only "validate", and the second,
        // with 3 in the box, adds "validate" and then "lost".
        cancel = first->digits().isEmpty();
    });
    platform::onLostFocus(first, [&] { order << QStringLiteral("lost"); });
    first->setDigits(QString());
    QTest::keyClick(first, Qt::Key_Tab);
    first->setDigits(QStringLiteral("3"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(order, QStringList({"validate", "validate", "lost"}));
}

TEST_F(FocusValidationTest, NothingRunsWhenTheBoxCannotKeepTheFocusOrTheWindowChanges)
{
    refuseAbove100();
    // 900 would be refused, so a handler run by mistake would show in the count and hold on to the
    // focus.
    first->setDigits(QStringLiteral("900"));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(firstValidations, 0) << "activating another window is no focus move";
    EXPECT_TRUE(first->hasFocus());

    // Qt takes the focus from a widget that is disabled, and a refusal could not give it back.
    first->setEnabled(false);
    EXPECT_EQ(firstValidations, 0);
    EXPECT_FALSE(first->hasFocus());
    first->setEnabled(true);

    auto* doomed = new platform::MaskedEdit(QStringLiteral("99"), &window);
    int doomedValidations = 0;
    platform::onValidate(doomed, [&](bool& cancel) { ++doomedValidations; cancel = true; });
    // A child added to a window already on show starts hidden and cannot take the focus until it
    // is shown.
    doomed->show();
    doomed->setFocus();
    // Deleting a widget clears its focus too, but its handler must not run on an object being
    // destroyed.
    delete doomed;
    EXPECT_EQ(doomedValidations, 0);

    // Nor when the whole window goes, with its box in the focus.
    auto* table = new QWidget;
    auto* bet = new platform::MaskedEdit(QStringLiteral("999"), table);
    auto* next = new QPushButton(table);
    bool ran = false;
    // The handler touches a sibling that goes down with the same parent, so running it during the
    // deletion could reach a dead button.
    platform::onValidate(bet, [&](bool& cancel) { ran = true; next->setText(QStringLiteral("x")); cancel = true; });
    table->show();
    QApplication::setActiveWindow(table);
    bet->setFocus();
    ASSERT_TRUE(bet->hasFocus());
    delete table;
    EXPECT_FALSE(ran);
}

} // namespace
