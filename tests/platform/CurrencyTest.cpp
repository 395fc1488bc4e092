#include "Currency.h"

#include <gtest/gtest.h>

namespace {

// The test main fixes the system locale to en_US.
TEST(Currency, WholeDollarsInTheSystemLocale)
{
    struct Case { double amount; const char* text; };
    const Case cases[] = {
        {1000, "$1,000"},
        {0, "$0"},
        {50, "$50"},
        {1234567.6, "$1,234,568"},
        {2.5, "$3"},
        {99999900, "$99,999,900"},
        {-0.4, "$0"},                      // no "-$0"
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::formatCurrency(c.amount).toStdString(), c.text) << c.amount;
}

TEST(Currency, NegativeAmountsInTheLocalesForm)
{
    const std::string text = platform::formatCurrency(-10).toStdString();
    EXPECT_TRUE(text == "-$10" || text == "($10)") << text;
    const std::string big = platform::formatCurrency(-1500.5).toStdString();
    EXPECT_TRUE(big == "-$1,501" || big == "($1,501)") << big;
}

} // namespace
