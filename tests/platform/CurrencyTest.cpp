#include "Currency.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <string>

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

// Money in a process whose only locale setting is LC_ALL=locale (empty:
// none), one amount a line.
std::string moneyUnder(const QString& locale, const QStringList& amounts)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE"))
            environment.remove(name);
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(ORVALE_PLATFORM_PROBE), QStringList{QStringLiteral("currency")} + amounts);
    if (!probe.waitForFinished(10000))
        return "(no answer)";
    return probe.readAllStandardOutput().toStdString();
}

TEST(Currency, ALocaleWithNoCurrencySignShowsMoneyAsTheProgramsTextsDo)
{
    const QStringList amounts = {"1000", "0", "10000000", "-1500.5", "-0.4"};
    // Negative amounts as the US form has them, as when the system says en_US.
    const std::string expected = "$1,000\n$0\n$10,000,000\n($1,501)\n$0\n";
    // The default of a fresh machine, and its spellings.
    for (const QString& locale : {QString(), QStringLiteral("C"), QStringLiteral("POSIX"), QStringLiteral("C.UTF-8")}) {
        SCOPED_TRACE(locale.isEmpty() ? std::string("no locale set") : locale.toStdString());
        EXPECT_EQ(moneyUnder(locale, amounts), expected);
    }
}

TEST(Currency, ALocaleWithItsOwnSignKeepsItsForm)
{
    EXPECT_EQ(moneyUnder(QStringLiteral("de_DE.UTF-8"), {"1234567", "0"}), "1.234.567\u00a0\u20ac\n0\u00a0\u20ac\n");
    EXPECT_EQ(moneyUnder(QStringLiteral("en_GB.UTF-8"), {"1234567"}), "\u00a31,234,567\n");
    EXPECT_EQ(moneyUnder(QStringLiteral("en_US.UTF-8"), {"50"}), "$50\n");
}

} // namespace
