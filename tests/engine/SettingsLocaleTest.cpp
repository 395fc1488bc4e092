// Numbers in the settings file under a locale whose decimal separator is a
// comma, as the windows set the C library's locale from the environment.

#include "Engine.h"
#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

bool usesADecimalComma() { return std::string(std::localeconv()->decimal_point) == ","; }

// Sets the comma locale: the system's if it has one, else one built into a
// folder of our own from the locale sources (the package locales).
class CommaLocale {
public:
    static std::optional<std::string> make()
    {
        static const std::optional<std::string> failure = build();
        return failure;
    }
    static void tearDown()
    {
        if (!folder().empty())
            fs::remove_all(folder());
    }

private:
    static fs::path& folder()
    {
        static fs::path path;
        return path;
    }

    // Empty once the locale is set, else why it cannot be.
    static std::optional<std::string> build()
    {
        if (std::setlocale(LC_ALL, kCommaLocale) && usesADecimalComma())
            return std::nullopt;
        folder() = fs::temp_directory_path() / ("orvale-locale-" + std::to_string(::getpid()));
        fs::create_directories(folder());
        const std::string command = std::string("localedef -i de_DE -f UTF-8 '") + (folder() / kCommaLocale).string() +
                                    "' >/dev/null 2>&1";
        const int result = std::system(command.c_str());
        ::setenv("LOCPATH", folder().c_str(), 1);
        if (std::setlocale(LC_ALL, kCommaLocale) && usesADecimalComma())
            return std::nullopt;
        return "no locale with a decimal comma: the system has no " + std::string(kCommaLocale) +
               " and localedef could not build one (exit " + std::to_string(result) +
               "); scripts/setup.sh installs the package locales that it needs";
    }
};

struct CommaLocaleSettings : SettingsFixture {
    static void TearDownTestSuite() { CommaLocale::tearDown(); }

    void SetUp() override
    {
        SettingsFixture::SetUp();
        if (const auto failure = CommaLocale::make())
            GTEST_SKIP() << *failure;
        ASSERT_TRUE(std::setlocale(LC_ALL, kCommaLocale));
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 56.5);
        ASSERT_STREQ(probe, "56,5") << "the C library writes with a comma here";
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        SettingsFixture::TearDown();
    }
};

TEST_F(CommaLocaleSettings, NumbersAreWrittenWithAPoint)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {47.5, " 47.5"}, {-56.5, "-56.5"}, {-0.95, "-0.95"}, {1234567, " 1234567"},
        {0.1 + 0.2, " 0.3"}, {1e16, " 10000000000000000"}, {1.5e20, " 1.5e+20"}, {2.5e-7, " 2.5e-07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    EXPECT_EQ(moneyText(-56.5), "-56.5");
    EXPECT_EQ(moneyText(0.95 * 10 * 3 - 31.5), "-3");
}

TEST_F(CommaLocaleSettings, NumbersReadWithAPointOnly)
{
    EXPECT_EQ(readNumber("47.5"), 47.5);
    EXPECT_EQ(readNumber("-2.5e3"), -2500);
    EXPECT_EQ(readNumber("47,5"), 47);
}

// A Banker win booked under the comma locale comes back whole at the next start.
TEST_F(CommaLocaleSettings, AFractionOfMoneySurvivesTheFile)
{
    prcWritePrivateProfileStrings(state, {{"Player1Stats", "Win", moneyText(-56.5)},
                                          {"Player1Stats", "Turnover", numberText(1130)}});
    EXPECT_EQ(readIni(), "[Player1Stats]\nWin=-56.5\nTurnover= 1130\n");
    EXPECT_EQ(readNumber(get("Player1Stats", "Win")), -56.5);
}

} // namespace
