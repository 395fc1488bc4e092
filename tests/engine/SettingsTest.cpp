// The settings file: reading, writing in place, the atomic write, the reading
// rules, the written forms, and a reader that never fails on what it finds.

#include "Engine.h"
#include "ProfileText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SettingsFixture : ::testing::Test {
    GameState state;
    fs::path folder;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / (std::string("orvale-engine-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.gIniFile = (folder / "BACCARAT.INI").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    void writeIni(const std::string& text)
    {
        std::ofstream out(state.gIniFile, std::ios::binary);
        out << text;
    }
    std::string readIni() const
    {
        std::ifstream in(state.gIniFile, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string get(const std::string& section, const std::string& key) const
    {
        return fncGetPrivateProfileString(state, section, key);
    }
    void put(const std::string& section, const std::string& key, const std::string& value) const
    {
        prcWritePrivateProfileString(state, section, key, value);
    }
};

TEST_F(SettingsFixture, MissingFileSectionOrKeyReadsNo)
{
    EXPECT_EQ(get("Shoe Size", "Decks"), "No");
    writeIni("[Shoe Size]\nDecks= 8\n");
    EXPECT_EQ(get("Deal", "Delay"), "No");
    EXPECT_EQ(get("Shoe Size", "Delay"), "No");
    state.gIniFile.clear();
    EXPECT_EQ(get("Shoe Size", "Decks"), "No");
}

TEST_F(SettingsFixture, ReadsValuesAsTheProfileReaderDoes)
{
    writeIni("; delivered settings\r\n"
             "Stray=before any section\r\n"
             "[Card Options]\r\n"
             "Card Face Up = False  \r\n"
             "  Show Card Values=\tTrue\r\n"
             "Empty=\r\n"
             "NoEquals\r\n"
             "Show Cards Dealt=first\r\n"
             "show cards dealt=second\r\n"
             "[ misc ]\n"
             "UnitValue= 50\n"
             "[Card Options]\n"
             "Late=in the second section\n"
             "[Long]\n"
             "Text=" + std::string(150, 'x') + "\n"
             "Exact=" + std::string(99, 'y') + "\n"
             "[Last]\n"
             "NoFinalLineEnd=yes");
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"Card Options", "Card Face Up", "False"},  // blanks around "=" and at the end are not part of it
        {"Card Options", "Show Card Values", "True"},
        {"CARD OPTIONS", "card face up", "False"},  // names without regard to case
        {"Card Options", "Empty", ""},
        {"Card Options", "NoEquals", "No"},
        {"Card Options", "Show Cards Dealt", "first"},  // the first of a duplicated key
        {"Card Options", "Late", "No"},               // the first of a duplicated section
        {"Misc", "UnitValue", "50"},
        {"", "Stray", "No"},
        {"Long", "Text", std::string(99, 'x')},       // at most 99 characters
        {"Long", "Exact", std::string(99, 'y')},
        {"Last", "NoFinalLineEnd", "yes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(c.section, c.key), c.value) << c.section << " / " << c.key;
}

TEST_F(SettingsFixture, AWriteReplacesTheValueInPlaceAndKeepsEveryOtherLine)
{
    const std::string before = "; kept\n[Options]\nLarge Buttons=True\n\n[Shoe Size]\n  decks = 6  \nOther=1\n; trailing\n";
    writeIni(before);
    put("Shoe Size", "Decks", numberText(8));
    EXPECT_EQ(readIni(), "; kept\n[Options]\nLarge Buttons=True\n\n[Shoe Size]\n  decks= 8\nOther=1\n; trailing\n");
    EXPECT_EQ(get("Shoe Size", "Decks"), "8");
    EXPECT_DOUBLE_EQ(readNumber(get("Shoe Size", "Decks")), 8);

    put("Options", "Large Buttons", "False");
    put("Options", "Large Buttons", "True");
    EXPECT_EQ(readIni(), "; kept\n[Options]\nLarge Buttons=True\n\n[Shoe Size]\n  decks= 8\nOther=1\n; trailing\n");
}

TEST_F(SettingsFixture, AWriteAddsTheFileTheSectionAndTheKeyAsNeeded)
{
    put("Misc", "Nerodik", "1");
    EXPECT_EQ(readIni(), "[Misc]\nNerodik=1\n");
    put("Misc", "UnitValue", " 10");
    put("Deal", "Delay", "True");
    EXPECT_EQ(readIni(), "[Misc]\nNerodik=1\nUnitValue= 10\n[Deal]\nDelay=True\n");

    // The new key follows the section's last entry, before its blank lines and comments.
    writeIni("[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2");
    put("A", "z", "3");
    put("B", "w", "4");
    put("C", "v", "5");
    EXPECT_EQ(readIni(), "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\nw=4\r\n[C]\r\nv=5\r\n");
}

TEST_F(SettingsFixture, AWriteReplacesTheFileWholeOrNotAtAll)
{
    writeIni("[Player1Stats]\nWin= 100\n");
    put("Player1Stats", "Win", " 250");
    EXPECT_EQ(readIni(), "[Player1Stats]\nWin= 250\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left beside it";

    // A folder that does not exist: nothing happens and nothing is reported.
    const std::string kept = state.gIniFile;
    state.gIniFile = (folder / "missing" / "BACCARAT.INI").string();
    EXPECT_NO_THROW(put("Player1Stats", "Win", " 1"));
    EXPECT_FALSE(fs::exists(state.gIniFile));

    // A settings path that is a folder is not replaced.
    state.gIniFile = (folder / "sub").string();
    fs::create_directory(state.gIniFile);
    EXPECT_NO_THROW(put("Player1Stats", "Win", " 1"));
    EXPECT_TRUE(fs::is_directory(state.gIniFile));
    state.gIniFile = kept;
    EXPECT_EQ(readIni(), "[Player1Stats]\nWin= 250\n");
}

TEST_F(SettingsFixture, EveryReadAsksTheFile)
{
    writeIni("[Misc]\nUnitValue= 10\n");
    EXPECT_EQ(get("Misc", "UnitValue"), "10");
    writeIni("[Misc]\nUnitValue= 20\n");
    EXPECT_EQ(get("Misc", "UnitValue"), "20");
    fs::remove(state.gIniFile);
    EXPECT_EQ(get("Misc", "UnitValue"), "No");
}

TEST(SettingsRules, ReadingRules)
{
    struct Case {
        std::string text;
        bool notFalse, isTrue, one;
        double number;
    };
    const Case cases[] = {
        {"No", true, false, false, 0},
        {"", true, false, false, 0},
        {"False", false, false, false, 0},
        {"false", true, false, false, 0},
        {"True", true, true, false, 0},
        {"true", true, true, false, 0},
        {"TRUE ", true, false, false, 0},
        {"1", true, false, true, 1},
        {"0", true, false, false, 0},
        {"8", true, false, false, 8},
        {"   47.5", true, false, false, 47.5},
        {"-12", true, false, false, -12},
        {"+3", true, false, false, 3},
        {".5", true, false, false, 0.5},
        {"2.5e3x", true, false, false, 2500},
        {"7e", true, false, false, 7},
        {"7e+", true, false, false, 7},
        {"1E-2", true, false, false, 0.01},
        {"12abc", true, false, false, 12},
        {"abc12", true, false, false, 0},
        {"-", true, false, false, 0},
        {".", true, false, false, 0},
        {"- 5", true, false, false, 0},
        {"123456789012345678901", true, false, false, 123456789012345678901.0},
        {"1e999", true, false, false, std::numeric_limits<double>::infinity()},
        {"1e-999", true, false, false, 0},
        {"0.5e+400", true, false, false, std::numeric_limits<double>::infinity()},
        {"-0.002e999", true, false, false, -std::numeric_limits<double>::infinity()},
        {"12000e-400", true, false, false, 0},
        {std::string(400, '9'), true, false, false, std::numeric_limits<double>::infinity()},
        {"0." + std::string(400, '0') + "1", true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(readNotFalse(c.text), c.notFalse);
        EXPECT_EQ(readTrue(c.text), c.isTrue);
        EXPECT_EQ(readOne(c.text), c.one);
        EXPECT_EQ(readNumber(c.text), c.number);
    }
}

TEST(SettingsRules, WrittenForms)
{
    EXPECT_EQ(flagText(true), "True");
    EXPECT_EQ(flagText(false), "False");
    EXPECT_EQ(switchText(true), "1");
    EXPECT_EQ(switchText(false), "0");

    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {8, " 8"}, {47.5, " 47.5"}, {-12, "-12"}, {0, " 0"}, {-0.0, " 0"}, {0.1, " 0.1"},
        {-0.95, "-0.95"}, {1234567, " 1234567"}, {1e15, " 1000000000000000"}, {9.5 + 0.1, " 9.6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;

    // Sums of fractions read as people write them, not as their last binary digit.
    EXPECT_EQ(numberText(0.95 * 10 * 3), " 28.5");
    EXPECT_EQ(numberText(0.1 + 0.2), " 0.3");

    // Whole numbers come back exact; fractions to fifteen significant digits.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> money(-1e9, 1e9);
    for (int i = 0; i < 2000; ++i) {
        const double value = i % 3 == 0 ? std::round(money(random)) : money(random) / (1 + i % 7);
        if (i % 3 == 0)
            ASSERT_EQ(readNumber(numberText(value)), value) << numberText(value);
        else
            ASSERT_NEAR(readNumber(numberText(value)), value, std::fabs(value) * 1e-14) << numberText(value);
    }
    EXPECT_NEAR(readNumber(numberText(1e-300)), 1e-300, 1e-314);
    EXPECT_NEAR(readNumber(numberText(1.7e308)), 1.7e308, 1.7e294);
}

// Random files of every kind of awkward content: the reader answers every
// question without failing, within its 99 characters, and a write changes the
// value it writes and no other.
TEST(SettingsRobustness, RandomFilesNeverTripTheReaderOrTheWriter)
{
    const std::string pieces[] = {"[", "]", "=", " ", "\t", "\r", "\n", "\r\n", ";", "\0", "\xff", "\x80",
                                  "Misc", "misc", "Key", "KEY", "Value", "[Misc]", "[Misc", "Key=", "=Value"};
    const std::string cleanNames[] = {"Misc", "misc", "Key", "KEY", "Value", "x"};
    const std::string anyNames[] = {"Misc", "misc", "Key", "", "Value", " ", "[Misc]", "x", "Key=", ";"};
    auto same = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
    };
    std::mt19937 random(20240601);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int parts = static_cast<int>(random() % 200);
        for (int i = 0; i < parts; ++i) {
            if (random() % 50 == 0)
                text.append(random() % 5000, static_cast<char>('a' + random() % 26));  // a long line
            else if (random() % 3 == 0)
                text.push_back(static_cast<char>(random() % 256));
            else
                text.append(pieces[random() % std::size(pieces)]);
        }
        const std::string& section = cleanNames[random() % std::size(cleanNames)];
        const std::string& key = cleanNames[random() % std::size(cleanNames)];
        const std::string& otherSection = anyNames[random() % std::size(anyNames)];
        const std::string& otherKey = anyNames[random() % std::size(anyNames)];
        SCOPED_TRACE(testing::Message() << "round " << round);

        const auto value = profile::findValue(text, otherSection, otherKey);
        const std::string written = profile::withValue(text, section, key, "written value");
        ASSERT_EQ(profile::findValue(written, section, key), std::optional<std::string_view>("written value"));
        if (!(same(section, otherSection) && same(key, otherKey))) {
            ASSERT_EQ(profile::findValue(written, otherSection, otherKey), value)
                << otherSection << " / " << otherKey;
        }
    }
}

TEST_F(SettingsFixture, BinaryAndHugeFilesReadWithoutTrouble)
{
    std::string text = "[Misc]\n";
    text += std::string("\0\xff\xfe[=\r", 7);
    text += std::string(200000, 'z');
    text += "\nUnitValue=  10 \n";
    writeIni(text);
    EXPECT_EQ(get("Misc", "UnitValue"), "10");
    writeIni("");
    EXPECT_EQ(get("Misc", "UnitValue"), "No");
    writeIni("UnitValue=10");
    EXPECT_EQ(get("Misc", "UnitValue"), "No") << "no sections";
}

} // namespace
