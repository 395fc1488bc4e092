// The settings file: reading, writing in place, the atomic write, the reading
// rules, the written forms, and a reader that never fails on what it finds.

#include "Engine.h"
#include "ProfileText.h"
#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST_F(SettingsFixture, MissingFileSectionOrKeyReadsNo)
{
    // SetUp makes the folder but no file, so this read meets a path with nothing there.
    EXPECT_EQ(get("Shoe Size", "Decks"), "No");
    writeIni("[Shoe Size]\nDecks= 8\n");
    // The section is missing here, the key in the next check; both give the same "No" as a missing
    // file.
    EXPECT_EQ(get("Deal", "Delay"), "No");
    EXPECT_EQ(get("Shoe Size", "Delay"), "No");
    // An empty path counts as a missing file too, although the file written above still exists in
    // the folder.
    state.gIniFile.clear();
    EXPECT_EQ(get("Shoe Size", "Decks"), "No");
}

TEST_F(SettingsFixture, ReadsValuesAsTheProfileReaderDoes)
{
    // The text mixes CR LF with plain LF on purpose, and its last line has no line end at all. The
    // names are also awkward: blanks around a key, blanks inside the brackets of a header, and a
    // section that appears twice.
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
    // The wanted text is what is left after trimming, so an entry with nothing after "=" gives ""
    // while a line without "=" gives "No" like a missing key. The cut at 99 is tested from both
    // sides: 150 characters lose 51, and exactly 99 lose none.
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
    // The stored key is indented, in lower case and has blanks around its "=". The write finds it
    // as "Decks", keeps the indentation and the stored spelling, and rewrites the rest: "  decks =
    // 6  " becomes "  decks= 8".
    const std::string before = "; kept\n[Options]\nLarge Buttons=True\n\n[Shoe Size]\n  decks = 6  \nOther=1\n; trailing\n";
    writeIni(before);
    put("Shoe Size", "Decks", numberText(8));
    EXPECT_EQ(readIni(), "; kept\n[Options]\nLarge Buttons=True\n\n[Shoe Size]\n  decks= 8\nOther=1\n; trailing\n");
    // The blank that numberText puts before 8 is in the file but not in the value read, because
    // the reader trims it.
    EXPECT_EQ(get("Shoe Size", "Decks"), "8");
    EXPECT_DOUBLE_EQ(readNumber(get("Shoe Size", "Decks")), 8);

    // Two writes there and back must give the same bytes again; a write that added or lost
    // anything around the value would show here.
    put("Options", "Large Buttons", "False");
    put("Options", "Large Buttons", "True");
    EXPECT_EQ(readIni(), "; kept\n[Options]\nLarge Buttons=True\n\n[Shoe Size]\n  decks= 8\nOther=1\n; trailing\n");
}

TEST_F(SettingsFixture, AWriteAddsTheFileTheSectionAndTheKeyAsNeeded)
{
    // No file exists yet, so this one write has to create the file, the section header and the
    // key.
    put("Misc", "Nerodik", "1");
    EXPECT_EQ(readIni(), "[Misc]\nNerodik=1\n");
    // UnitValue joins the section that is already there, while Deal gets a header of its own at
    // the end of the file.
    put("Misc", "UnitValue", " 10");
    put("Deal", "Delay", "True");
    EXPECT_EQ(readIni(), "[Misc]\nNerodik=1\nUnitValue= 10\n[Deal]\nDelay=True\n");

    // The new key follows the section's last entry, before its blank lines and comments.
    writeIni("[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2");
    // z lands straight after x=1, ahead of the blank line and the comment that belong to the next
    // section.
    put("A", "z", "3");
    // y=2 is the last line and has no line end. The write must end it first, or the new entry
    // would run on as "y=2w=4".
    put("B", "w", "4");
    put("C", "v", "5");
    // Each added line ends in CR LF like the rest of the file, the header of the new section
    // included.
    EXPECT_EQ(readIni(), "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\nw=4\r\n[C]\r\nv=5\r\n");
}

TEST_F(SettingsFixture, AWriteReplacesTheFileWholeOrNotAtAll)
{
    writeIni("[Player1Stats]\nWin= 100\n");
    put("Player1Stats", "Win", " 250");
    EXPECT_EQ(readIni(), "[Player1Stats]\nWin= 250\n");
    // The one entry counted is the settings file itself. A write goes through a temporary file in
    // the same folder, which must be gone again when the write is done.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left beside it";

    // A folder that does not exist: nothing happens and nothing is reported.
    const std::string kept = state.gIniFile;
    // The folder "missing" is not created for the sake of the write, so the path still names
    // nothing afterwards.
    state.gIniFile = (folder / "missing" / "BACCARAT.INI").string();
    EXPECT_NO_THROW(put("Player1Stats", "Win", " 1"));
    EXPECT_FALSE(fs::exists(state.gIniFile));

    // A settings path that is a folder is not replaced.
    state.gIniFile = (folder / "sub").string();
    // With a folder at the settings path there is nothing to read and nothing that may be
    // replaced; the write has to give up quietly.
    fs::create_directory(state.gIniFile);
    EXPECT_NO_THROW(put("Player1Stats", "Win", " 1"));
    EXPECT_TRUE(fs::is_directory(state.gIniFile));
    // Back to the first path, to show that the two failed writes left the good file as it was.
    state.gIniFile = kept;
    EXPECT_EQ(readIni(), "[Player1Stats]\nWin= 250\n");
}

// The kinds of line end in a text: "\n", "\r\n", "\r".
std::set<std::string> lineEndsOf(const std::string& text)
{
    std::set<std::string> kinds;
    for (size_t i = 0; i < text.size(); ++i) {
        // CR LF is looked for first and its LF skipped, so that the pair counts as one kind.
        // "a\r\nb\r" gives "\r\n" and "\r"; without the skip a lone "\n" would be reported as
        // well.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            kinds.insert("\r\n"), ++i;
        else if (text[i] == '\r' || text[i] == '\n')
            kinds.insert(std::string(1, text[i]));
    }
    return kinds;
}

// Whatever the file's line ends, a write changes the key it writes and no
// other; an added line takes the file's own line end.
TEST_F(SettingsFixture, AWriteKeepsEveryOtherKeyWhateverTheLineEnds)
{
    // The last line has an end of its own because that is where an appended line meets the old
    // text: it may be missing, or differ from the ends above it.
    struct Ends {
        const char* name;
        std::string eol;   // of every line but the last
        std::string last;  // of the last line
    };
    const Ends ends[] = {
        {"LF", "\n", "\n"},
        {"CR LF", "\r\n", "\r\n"},
        {"lone CR", "\r", "\r"},
        {"LF, none at the end", "\n", ""},
        {"CR LF, none at the end", "\r\n", ""},
        {"lone CR, none at the end", "\r", ""},
        {"CR LF, the last a lone CR", "\r\n", "\r"},
        {"LF, the last a lone CR", "\n", "\r"},
        {"LF, the last CR LF", "\n", "\r\n"},
    };
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each write is tried against a freshly written file for every kind of line end, so the order
    // of this table has no effect.
    const Write writes[] = {
        {"Card Options", "Show Card Values", "True"},  // added after the last line
        {"Misc", "Nerodik", "1"},                      // added inside the file
        {"Deal", "Delay", "True"},                     // a new section at the end
        {"Card Options", "Card Face Up", "True"},      // the last line replaced
        {"Misc", "UnitValue", " 30"},
    };
    // The values are given as a read returns them, so the blank in "UnitValue= 20" does not appear
    // here. Every stored key is checked after each write, which exposes a neighbouring line that
    // was swallowed or joined to another.
    const Write stored[] = {
        {"Misc", "UnitValue", "20"},
        {"Card Options", "Show Score", "True"},
        {"Card Options", "Card Face Up", "False"},
    };
    for (const Ends& e : ends) {
        const std::string file = "[Misc]" + e.eol + "UnitValue= 20" + e.eol + "[Card Options]" + e.eol +
                                 "Show Score=True" + e.eol + "Card Face Up=False" + e.last;
        for (const Write& w : writes) {
            SCOPED_TRACE(std::string(e.name) + ", writing " + w.section + " / " + w.key);
            writeIni(file);
            // ASSERT, since the checks after the write mean nothing if the reader cannot split
            // this kind of line in the first place.
            for (const Write& k : stored)
                ASSERT_EQ(get(k.section, k.key), k.value) << "before the write: " << k.key;
            put(w.section, w.key, w.value);
            for (const Write& k : stored) {
                // Comparing exact spelling is enough here, as both tables write the names the same
                // way.
                const bool written = std::string(k.section) == w.section && std::string(k.key) == w.key;
                // The comparison gives 0 or 1 as the start of the substring, which drops one
                // leading blank if there is one: " 30" becomes "30" and "True" stays whole.
                const std::string expected = written ? std::string(w.value).substr(w.value[0] == ' ') : k.value;
                EXPECT_EQ(get(k.section, k.key), expected) << k.key;
            }
            EXPECT_EQ(get(w.section, w.key), std::string(w.value).substr(w.value[0] == ' '));

            // Files whose last line ends differently hold two kinds from the start and are left
            // out. For the others one kind must remain; with "\r" and no final end, an added line
            // that brought "\n" would make it two.
            if (e.eol == e.last || e.last.empty()) {
                EXPECT_EQ(lineEndsOf(readIni()), std::set<std::string>{e.eol});
            }
        }
    }
}

// The link stays a link, and the file it names gets the value.
TEST_F(SettingsFixture, AWriteGoesThroughALinkToTheFileItNames)
{
    fs::create_directories(folder / "real" / "deeper");
    struct Case {
        const char* name;
        // The links are made in this order, each given relative to the test folder; what a link
        // names is stored in it exactly as written.
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        std::string file;                                        // the file written
        bool fileExists;
    };
    const Case cases[] = {
        {"relative", {{"BACCARAT.INI", "real/SETTINGS.INI"}}, "real/SETTINGS.INI", true},
        {"absolute", {{"BACCARAT.INI", (folder / "real/SETTINGS.INI").string()}}, "real/SETTINGS.INI", true},
        {"a link to a link, each relative to its own folder",
         {{"BACCARAT.INI", "real/NEXT.INI"}, {"real/NEXT.INI", "deeper/SETTINGS.INI"}}, "real/deeper/SETTINGS.INI", true},
        {"a link to a file not yet there", {{"BACCARAT.INI", "real/NEW.INI"}}, "real/NEW.INI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder, because create_symlink throws if the last case's
        // BACCARAT.INI is still there.
        fs::remove_all(folder);
        fs::create_directories(folder / "real" / "deeper");
        if (c.fileExists)
            std::ofstream(folder / c.file, std::ios::binary) << "[Misc]\nUnitValue= 10\n";
        // A relative target counts from the folder that holds the link, not from the test folder.
        // real/NEXT.INI names "deeper/SETTINGS.INI", so the chain ends at
        // real/deeper/SETTINGS.INI.
        for (const auto& [link, target] : c.links)
            fs::create_symlink(target, folder / link);

        // With a file present, Nerodik is added below UnitValue and UnitValue is then replaced
        // where it stands. Without one, the first write creates the file and UnitValue comes
        // second, hence the two expected orders below.
        put("Misc", "Nerodik", "1");
        put("Misc", "UnitValue", " 20");
        for (const auto& link : c.links)
            EXPECT_TRUE(fs::is_symlink(folder / link.first)) << link.first;
        // The target is opened by its own path; had the write put a plain file in place of the
        // link, the target would still hold its old text or not exist.
        std::ifstream in(folder / c.file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                  c.fileExists ? "[Misc]\nUnitValue= 20\nNerodik=1\n" : "[Misc]\nNerodik=1\nUnitValue= 20\n");
        EXPECT_EQ(get("Misc", "UnitValue"), "20");
        // The search goes into subfolders, since the temporary file may be made beside the target
        // and not beside the link.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }

    // A loop of links is no file: nothing is written and nothing fails.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Each of the two links names the other, so following them never reaches a file. The write
    // must stop by itself and leave both links in place.
    fs::create_symlink("LOOP.INI", folder / "BACCARAT.INI");
    fs::create_symlink("BACCARAT.INI", folder / "LOOP.INI");
    EXPECT_NO_THROW(put("Misc", "UnitValue", " 20"));
    EXPECT_TRUE(fs::is_symlink(folder / "BACCARAT.INI"));
    EXPECT_TRUE(fs::is_symlink(folder / "LOOP.INI"));
    // A path that cannot be opened reads like a missing file.
    EXPECT_EQ(get("Misc", "UnitValue"), "No");
}

// The temporary file has a fixed name; something else under that name, say a
// link, is not written through.
TEST_F(SettingsFixture, AWriteNeverWritesThroughWhatStandsAtTheTemporaryName)
{
    writeIni("[Misc]\nUnitValue= 10\n");
    std::ofstream(folder / "OTHER", std::ios::binary) << "someone else's";
    // The name is the settings file's own with ".tmp" added, in the same folder. The link stands
    // where the next write wants its temporary file.
    fs::create_symlink("OTHER", folder / "BACCARAT.INI.tmp");
    put("Misc", "UnitValue", " 20");
    std::ifstream other(folder / "OTHER", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>()), "someone else's");
    // The write is given up as a whole: the link is not cleared out of the way, and the old value
    // 10 stays in the settings file.
    EXPECT_TRUE(fs::is_symlink(folder / "BACCARAT.INI.tmp"));
    EXPECT_EQ(get("Misc", "UnitValue"), "10");

    // A plain file left there by a write that was cut short is taken over.
    fs::remove(folder / "BACCARAT.INI.tmp");
    // The text breaks off inside a key. If the next write added to it or took it for the settings,
    // the value read back would not be 30.
    std::ofstream(folder / "BACCARAT.INI.tmp", std::ios::binary) << "[Misc]\nUnitVa";
    put("Misc", "UnitValue", " 30");
    EXPECT_EQ(get("Misc", "UnitValue"), "30");
    // The leftover is used up by the write and does not stay beside the settings file.
    EXPECT_FALSE(fs::exists(folder / "BACCARAT.INI.tmp"));
}

TEST_F(SettingsFixture, EveryReadAsksTheFile)
{
    writeIni("[Misc]\nUnitValue= 10\n");
    EXPECT_EQ(get("Misc", "UnitValue"), "10");
    // writeIni goes round the engine, which therefore gets no sign of the change. A value
    // remembered from the first read would still be 10.
    writeIni("[Misc]\nUnitValue= 20\n");
    EXPECT_EQ(get("Misc", "UnitValue"), "20");
    // Even a file that has been read before is not remembered once it is gone.
    fs::remove(state.gIniFile);
    EXPECT_EQ(get("Misc", "UnitValue"), "No");
}

TEST(SettingsRules, ReadingRules)
{
    // One text and what each of the four readers makes of it. The readers are independent: "No" is
    // neither true nor one, and still counts as not false.
    struct Case {
        std::string text;
        bool notFalse, isTrue, one;
        double number;
    };
    // The words are matched closely: "False" is the one text here that reads as false, and "TRUE "
    // with its blank is not true. A number is the longest valid start of the text after blanks, so
    // "2.5e3x" is 2500 and "7e+" is 7, the unfinished exponent being dropped. No digits give 0.
    // Too large gives infinity with the sign, too small gives 0, even when the exponent itself has
    // 400 digits.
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
        {"1e" + std::string(400, '9'), true, false, false, std::numeric_limits<double>::infinity()},
        {"1e-" + std::string(400, '9'), true, false, false, 0},
        {"inf", true, false, false, 0},
        {"nan", true, false, false, 0},
        {"--5", true, false, false, 0},
        {"+-5", true, false, false, 0},
        {"0x1A", true, false, false, 0},
        {"\t 3", true, false, false, 3},
    };
    // Every text goes to all four readers, since a settings file can hold any text under any key.
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(readNotFalse(c.text), c.notFalse);
        EXPECT_EQ(readTrue(c.text), c.isTrue);
        EXPECT_EQ(readOne(c.text), c.one);
        // Compared exactly and not with a tolerance, which would fail for infinity: infinity minus
        // infinity is not a number.
        EXPECT_EQ(readNumber(c.text), c.number);
    }
}

TEST(SettingsRules, WrittenForms)
{
    // Two written forms for a yes or no: the words suit readTrue and readNotFalse, the digits suit
    // readOne, so a key must be read by the reader that matches its writer.
    EXPECT_EQ(flagText(true), "True");
    EXPECT_EQ(flagText(false), "False");
    EXPECT_EQ(switchText(true), "1");
    EXPECT_EQ(switchText(false), "0");

    struct Case {
        double value;
        const char* text;
    };
    // A number that is not negative gets a blank where the minus sign would stand: " 8" but "-12".
    // Negative zero is written as plain zero, blank included.
    const Case cases[] = {
        {8, " 8"}, {47.5, " 47.5"}, {-12, "-12"}, {0, " 0"}, {-0.0, " 0"}, {0.1, " 0.1"},
        {-0.95, "-0.95"}, {1234567, " 1234567"}, {1e15, " 1000000000000000"}, {9.5 + 0.1, " 9.6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;

    // Sums of fractions read as people write them, not as their last binary digit.
    EXPECT_EQ(numberText(0.95 * 10 * 3), " 28.5");
    // The sum is stored as 0.30000000000000004; fifteen significant digits round that back to 0.3.
    EXPECT_EQ(numberText(0.1 + 0.2), " 0.3");

    // Whole numbers come back exact; fractions to fifteen significant digits.
    std::mt19937_64 random(11);
    // Below 1e9 a whole number has at most ten digits, well inside the fifteen written, which is
    // why it can be required to come back exact.
    std::uniform_real_distribution<double> money(-1e9, 1e9);
    for (int i = 0; i < 2000; ++i) {
        // Every third value is rounded to a whole number. The others are divided by 2 to 7, or by
        // 1, to give fractions that do not end: i = 13 divides by 7.
        const double value = i % 3 == 0 ? std::round(money(random)) : money(random) / (1 + i % 7);
        // Rounding to fifteen digits shifts a value by at most 5e-15 of its size, so 1e-14 of its
        // size leaves a margin of two.
        if (i % 3 == 0)
            ASSERT_EQ(readNumber(numberText(value)), value) << numberText(value);
        else
            ASSERT_NEAR(readNumber(numberText(value)), value, std::fabs(value) * 1e-14) << numberText(value);
    }
    // The same relative tolerance near the two ends of the double range, where scaling by a power
    // of ten could slip to 0 or infinity.
    EXPECT_NEAR(readNumber(numberText(1e-300)), 1e-300, 1e-314);
    EXPECT_NEAR(readNumber(numberText(1.7e308)), 1.7e308, 1.7e294);
}

// Random files of every kind of awkward content: the reader answers every
// question without failing, within its 99 characters, and a write changes the
// value it writes and no other.
TEST(SettingsRobustness, RandomFilesNeverTripTheReaderOrTheWriter)
{
    // Pieces of the file's own syntax, whole and broken, so that headers, entries and unclosed
    // brackets form by chance far more often than from random bytes.
    const std::string pieces[] = {"[", "]", "=", " ", "\t", "\r", "\n", "\r\n", ";", "\0", "\xff", "\x80",
                                  "Misc", "misc", "Key", "KEY", "Value", "[Misc]", "[Misc", "Key=", "=Value"};
    // Names for the write. They hold no bracket, "=", ";" or blank, so a line made from them can
    // be found again.
    const std::string cleanNames[] = {"Misc", "misc", "Key", "KEY", "Value", "x"};
    // Names for the question, including some that no header or entry can properly carry, such as
    // "Key=" or an empty one.
    const std::string anyNames[] = {"Misc", "misc", "Key", "", "Value", " ", "[Misc]", "x", "Key=", ";"};
    // Compares names without regard to case, as the reader does. The casts are needed because
    // tolower is undefined for a negative char.
    auto same = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
    };
    // A fixed seed repeats the same rounds on every run, so the round number in a failure message
    // leads back to its file.
    std::mt19937 random(20240601);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 199 parts, so some rounds work on an empty text.
        const int parts = static_cast<int>(random() % 200);
        for (int i = 0; i < parts; ++i) {
            // About one part in fifty is a run of up to 4999 equal letters; a third of the rest is
            // a single random byte, and the remainder comes from the pieces.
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

        // Asked before the write. The answer for this pair, a value or none, must be the same
        // afterwards.
        const auto value = profile::findValue(text, otherSection, otherKey);
        const std::string written = profile::withValue(text, section, key, "written value");
        // The value has a blank inside but none at its ends and is far below 99 characters, so
        // neither trimming nor cutting can change it.
        ASSERT_EQ(profile::findValue(written, section, key), std::optional<std::string_view>("written value"));
        // If both names match apart from case, as Misc / Key and misc / KEY do, the write changes
        // this very entry and the old answer no longer applies.
        if (!(same(section, otherSection) && same(key, otherKey))) {
            ASSERT_EQ(profile::findValue(written, otherSection, otherKey), value)
                << otherSection << " / " << otherKey;
        }
    }
}

TEST_F(SettingsFixture, BinaryAndHugeFilesReadWithoutTrouble)
{
    std::string text = "[Misc]\n";
    // The explicit length keeps the zero byte at the front, where a plain C string would end. The
    // "[" follows other bytes on its line and so opens no section: UnitValue still belongs to
    // Misc.
    text += std::string("\0\xff\xfe[=\r", 7);
    text += std::string(200000, 'z');
    text += "\nUnitValue=  10 \n";
    writeIni(text);
    EXPECT_EQ(get("Misc", "UnitValue"), "10");
    // An empty file is a file without sections, not an error.
    writeIni("");
    EXPECT_EQ(get("Misc", "UnitValue"), "No");
    writeIni("UnitValue=10");
    EXPECT_EQ(get("Misc", "UnitValue"), "No") << "no sections";
}

} // namespace
