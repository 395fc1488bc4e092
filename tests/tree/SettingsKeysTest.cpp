// Each section and key of the settings file is spelled in one header: a
// second spelling somewhere else is a copy that a typo could split off.

#include "SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

const char* const kKeysHeader = "engine/SettingsKeys.h";

// Words the settings share with other vocabularies of the program: toolbar
// button keys, captions and object names. Elsewhere they name no setting.
const std::set<std::string> kSharedWords{"Learn", "PlayerBlue", "Delay", "Animation", "Options",
                                         "Hands", "Deal", "MDIForm1", "Nerodik"};

std::set<std::string> settingsWords()
{
    const std::vector<std::string> literals =
        tree::stringLiterals(tree::withoutComments(tree::readText(tree::kRoot / kKeysHeader)));
    return {literals.begin(), literals.end()};
}

} // namespace

TEST(SettingsKeys, TheHeaderNamesTheSectionsAndKeys)
{
    const std::set<std::string> words = settingsWords();
    for (const char* word : {"Player", "Stats", "ShoesHandsPlayed", "Card Options", "Show Cards Dealt", "Large Buttons",
                             "frmBaccTable", "frmMarkCard", "UnitValue"})
        EXPECT_TRUE(words.count(word)) << word;
}

TEST(SettingsKeys, NoOtherProgramFileSpellsOne)
{
    const std::set<std::string> words = settingsWords();
    for (const tree::SourceFile& file : tree::programSources()) {
        if (file.path == kKeysHeader)
            continue;
        for (const std::string& literal : tree::stringLiterals(file.code))
            if (words.count(literal) && !kSharedWords.count(literal))
                ADD_FAILURE() << file.path << " spells \"" << literal << "\"; name it from " << kKeysHeader;
    }
}
