/*
 * Checks a number box whose mask gives a fixed count of digit places, shown as underscores while
 * blank, after an optional dollar sign. Typing, setDigits and setText all pass through the same
 * rule: digits are kept, everything else is dropped, and what exceeds the places is cut off.
 * digits() and text() return the bare digits, while displayText() adds the sign and the blanks.
 * The digits always stand together at the left, and typing goes on right after them.
 */
#include "MaskedEdit.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A mask with the number of digits it holds and what an empty box shows; a dollar sign is shown
// but takes no place.
struct MaskCase {
    const char* mask;
    int places;
    const char* shownEmpty;
};

const MaskCase kMasks[] = {
    {"999", 3, "___"},
    {"99", 2, "__"},
    {"$9999", 4, "$____"},
    {"$########", 8, "$________"},
};

TEST(MaskedEdit, TypedDigitsFillThePlacesAndNothingElseGetsIn)
{
    for (const MaskCase& m : kMasks) {
        SCOPED_TRACE(m.mask);
        platform::MaskedEdit box(QString::fromLatin1(m.mask));
        box.show();
        box.setFocus();
        EXPECT_EQ(box.displayText().toStdString(), m.shownEmpty);
        EXPECT_EQ(box.digits(), QString());

        box.selectAll();
        // Nine digits mixed with letters, signs and blanks: more than any of these masks holds, so
        // both the filter and the limit are tried.
        QTest::keyClicks(&box, "a1-b2 .$3,456789x");
        // For "999" this is 123, for "$########" it is 12345678.
        const QString expected = QStringLiteral("123456789").left(m.places);
        EXPECT_EQ(box.digits(), expected);
        EXPECT_EQ(box.text(), expected);  // the box's text as handlers read it

        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        EXPECT_EQ(box.digits(), QString());
        EXPECT_EQ(box.displayText().toStdString(), m.shownEmpty);
    }
}

TEST(MaskedEdit, TypingOverTheFocusSelectionReplacesTheEntry)
{
    platform::MaskedEdit unit(QStringLiteral("$9999"));
    unit.show();
    unit.setFocus();
    unit.setDigits(QStringLiteral("1000"));
    // Five characters: the dollar sign and the four places. The sign cannot be deleted, so typing
    // 50 leaves "$50__".
    unit.setSelection(0, 5);
    QTest::keyClicks(&unit, "50");
    EXPECT_EQ(unit.digits(), QStringLiteral("50"));
    EXPECT_EQ(unit.displayText(), QStringLiteral("$50__"));
}

TEST(MaskedEdit, SetDigitsKeepsOnlyDigitsUpToThePlaces)
{
    platform::MaskedEdit stake(QStringLiteral("$########"));
    struct Case { const char* in; const char* digits; };
    // The filter runs before the cut: "$10,000,000" has eleven characters but only eight digits,
    // so none of its digits is lost.
    const Case cases[] = {
        {"0", "0"},
        {"$1,000", "1000"},          // a currency text puts back the same amount
        {"$10,000,000", "10000000"},
        {"123456789", "12345678"},
        {"abc", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        stake.setDigits(QString::fromLatin1(c.in));
        EXPECT_EQ(stake.digits().toStdString(), c.digits) << c.in;
    }
    // setText must filter as setDigits does, since callers may use either.
    stake.setText(QStringLiteral("$2,500"));
    EXPECT_EQ(stake.text(), QStringLiteral("2500"));
    EXPECT_EQ(stake.displayText(), QStringLiteral("$2500____"));
}

TEST(MaskedEdit, ABetBoxReadsBackWhatWasSet)
{
    platform::MaskedEdit bet(QStringLiteral("999"));
    // "05" must come back as it is: the entry is text, and a leading zero is not removed.
    for (const char* units : {"0", "5", "05", "100", "999"}) {
        bet.setText(QString::fromLatin1(units));
        EXPECT_EQ(bet.text().toStdString(), units);
    }
    EXPECT_EQ(bet.digitPlaces(), 3);
}

// After a reset text, a click among the blank places, or End, typing goes on
// right after the digits already there; a selection is left alone.
TEST(MaskedEdit, TypingContinuesTheNumberWhereverTheCursorWasPut)
{
    struct Case {
        const char* mask;
        const char* set;
        const char* keys;  // '<' is BackSpace
        const char* shown;
    };
    const Case cases[] = {
        {"999", "0", "<3", "3__"},        // a refused bet put back to 0, then corrected
        {"999", "0", "5", "05_"},
        {"999", "", "7", "7__"},
        {"$9999", "", "4", "$4___"},
        {"$9999", "12", "<<9", "$9___"},
    };
    // With "$9999" holding 12, the keys "<<9" remove the 2, then the 1, and put 9 in the first
    // place.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.set + " " + c.keys);
        platform::MaskedEdit box(QString::fromLatin1(c.mask));
        box.show();
        box.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setDigits(QString::fromLatin1(c.set));
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '<') {
                QTest::keyClick(&box, Qt::Key_Backspace);
            } else {
                QTest::keyClick(&box, *k);
            }
        }
        EXPECT_EQ(box.displayText().toStdString(), c.shown);
    }

    platform::MaskedEdit bet(QStringLiteral("999"));
    bet.show();
    bet.setFocus();
    bet.setDigits(QStringLiteral("1"));
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    for (auto move : {+[](platform::MaskedEdit& b) { QTest::keyClick(&b, Qt::Key_End); },
                      +[](platform::MaskedEdit& b) { b.setCursorPosition(3); },
                      +[](platform::MaskedEdit& b) {
                          QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() - 3, b.height() / 2));
                      }}) {
        // The step before left 12 in the box, so each way of moving starts again from a single
        // digit.
        bet.setDigits(QStringLiteral("1"));
        move(bet);
        // All three moves aim past the digit, at or after the blanks, and the cursor must come
        // back to just behind the 1.
        EXPECT_EQ(bet.cursorPosition(), 1);
        QTest::keyClick(&bet, '2');
        EXPECT_EQ(bet.displayText(), QStringLiteral("12_"));
    }

    // The selection a box gets with the focus covers the blank places too.
    bet.setDigits(QStringLiteral("4"));
    bet.setSelection(0, 3);
    EXPECT_EQ(bet.selectionLength(), 3);
}

} // namespace
