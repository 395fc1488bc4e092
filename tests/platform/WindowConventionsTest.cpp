// The platform's keyboard conventions, kept for every window by one filter:
// access keys and default buttons move the focus first, Enter clicks a focused
// button, Escape closes no dialog without a Cancel button, and the menu bar
// opens whatever a box holds.

#include "FocusValidation.h"
#include "MaskedEdit.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A dialog with a box that refuses anything above 100, an access-key button
// and a plain one; the conventions installed for the test's length.
class WindowConventionsTest : public ::testing::Test {
protected:
    // The order matters: the handlers are in place before the dialog is shown, and the box can
    // hold the focus only once the dialog is the active window.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dialog);
        box = new platform::MaskedEdit(QStringLiteral("999"), &dialog);
        reset = new QPushButton(QStringLiteral("&Reset"), &dialog);
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the box
        // would then press one even in the test that wants no default button.
        for (QPushButton* button : {reset, ok})
            button->setAutoDefault(false);
        layout->addWidget(box);
        layout->addWidget(reset);
        layout->addWidget(ok);
        QObject::connect(reset, &QPushButton::clicked, [this] { ++resets; });
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        // Setting cancel refuses the move and keeps the focus in the box. An empty box converts to
        // 0 and is let go.
        platform::onValidate(box, [this](bool& cancel) {
            ++validations;
            cancel = box->digits().toInt() > 100;
        });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
    }

    // An access key's click comes a moment after the key, as a pressed look.
    void settle() { QTest::qWait(250); }

    // Declared before the dialog, so the conventions exist before its widgets are made and outlast
    // them.
    platform::WindowConventions conventions;
    QDialog dialog;
    platform::MaskedEdit* box = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* ok = nullptr;
    int validations = 0;
    int resets = 0;
    int oks = 0;
};

TEST_F(WindowConventionsTest, AnAccessKeyMovesTheFocusFirstAndARefusalStopsTheClick)
{
    box->setDigits(QStringLiteral("500"));
    QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
    // Without this wait a count of zero could just mean that the click had not come yet.
    settle();
    EXPECT_EQ(validations, 1) << "the box being left validates";
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(resets, 0) << "a refused entry stops the click";

    box->setDigits(QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
    settle();
    EXPECT_EQ(validations, 2);
    EXPECT_TRUE(reset->hasFocus());
    EXPECT_EQ(resets, 1);

    // The focus is already on the button, so nothing is left and the box is not asked again.
    QTest::keyClick(reset, Qt::Key_R, Qt::AltModifier);
    settle();
    EXPECT_EQ(resets, 2) << "from the button itself it only clicks";
    EXPECT_EQ(validations, 2);
}

TEST_F(WindowConventionsTest, ALostFocusHandlerThatPutsTheFocusBackStopsTheClickToo)
{
    // The unit-value and hands boxes refuse after the focus has gone.
    platform::onValidate(box, {});
    // Here the focus does leave, and the handler then brings it back. Stopping the click therefore
    // has to depend on where the focus is after the move, not on a cancel flag.
    platform::onLostFocus(box, [this] {
        if (box->digits().toInt() > 100)
            box->setFocus(Qt::OtherFocusReason);
    });
    box->setDigits(QStringLiteral("999"));
    QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
    settle();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(resets, 0);
}

TEST_F(WindowConventionsTest, EnterClicksTheFocusedButtonOnce)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Space, Qt::NoModifier, 1},  // as before
        {Qt::Key_Return, Qt::ControlModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(QKeySequence(c.key | c.modifiers)));
        // Cleared for each row, so every row states its own number of clicks.
        oks = 0;
        ok->setFocus();
        QTest::keyClick(ok, c.key, c.modifiers);
        EXPECT_EQ(oks, c.clicks);
    }
    oks = 0;
    // The last argument marks the event as an auto-repeat, which is why it is built by hand rather
    // than with keyClick.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(ok, &held);
    EXPECT_EQ(oks, 0) << "a held Enter clicks once, not over and over";

    // The key goes to the dialog, as the button can no longer take it; a disabled button must not
    // be clicked by that route either.
    ok->setEnabled(false);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(oks, 0);
}

TEST_F(WindowConventionsTest, EnterInABoxActivatesTheDefaultButtonFocusFirst)
{
    ok->setDefault(true);
    box->setDigits(QStringLiteral("500"));
    // There is no settle() in this test: the default button's click must be complete when the key
    // press returns.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(oks, 0);

    box->setDigits(QStringLiteral("5"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(resets, 0);
}

TEST_F(WindowConventionsTest, EnterInABoxWithNoDefaultButtonDoesNothing)
{
    // The entry would be refused if asked, so a count of zero validations shows that Enter did not
    // even try to move the focus.
    box->setDigits(QStringLiteral("500"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(oks + resets, 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(WindowConventionsTest, EscapeClosesNoDialogButAMessageBoxKeepsIt)
{
    box->setDigits(QStringLiteral("42"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box->digits(), QStringLiteral("42")) << "what was typed stays";
    // Escape is tried from a button as well, since the box and the button handle keys differently.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    QMessageBox question(QMessageBox::Warning, QStringLiteral("Orvale Baccarat"), QStringLiteral("Sure?"),
                         QMessageBox::Ok | QMessageBox::Cancel, &dialog);
    bool closed = false;
    // exec() blocks in an event loop of its own, so the key press has to be scheduled before it is
    // called.
    QTimer::singleShot(50, [&] {
        QTest::keyClick(&question, Qt::Key_Escape);
        closed = !question.isVisible();
        // If Escape did not work, this ends exec() so that the test fails instead of hanging;
        // closed records which of the two happened.
        if (!closed)
            question.reject();
    });
    EXPECT_EQ(question.exec(), QMessageBox::Cancel);
    EXPECT_TRUE(closed);
}

TEST(WindowConventionsMenu, TheMenuBarOpensWhileABoxHoldsARefusedEntry)
{
    platform::WindowConventions conventions;
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* box = new platform::MaskedEdit(QStringLiteral("99"), central);
    // Gives Tab somewhere to go at the end of the test, so that staying in the box is a refusal
    // and not a lack of targets.
    auto* next = new QPushButton(QStringLiteral("Deal"), central);
    layout->addWidget(box);
    layout->addWidget(next);
    window.setCentralWidget(central);
    int validations = 0;
    platform::onValidate(box, [&](bool& cancel) {
        ++validations;
        cancel = box->digits().toInt() > 50;
    });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // 91 is above the limit of 50, so any attempt to leave the box would be counted and refused.
    box->setDigits(QStringLiteral("91"));

    QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activePopupWidget(), file) << "the menu opens";
    EXPECT_EQ(validations, 0) << "opening a menu is no focus move";
    // The first Escape closes the menu; the one after it goes to the menu bar, which can still be
    // holding the keyboard.
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_TRUE(box->hasFocus()) << "closing the menu gives the focus back to the box";
    EXPECT_EQ(validations, 0);

    // Moving on still asks the box.
    QTest::keyClick(box, Qt::Key_Tab);
    // One validation in all: opening and closing the menu added none, and this Tab asked once and
    // was turned down.
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(box->hasFocus());
}

} // namespace
