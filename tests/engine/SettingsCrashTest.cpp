// A program killed while it writes the settings file: every kill leaves the
// file whole, with one hand's keys all old or all new, and nothing beside it
// but the one temporary file that the next write takes over.

#include "Engine.h"
#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The file as it stands after hand n; the comment makes each write long
// enough for kills to land inside it.
std::string fileAfterHand(long n)
{
    const std::string number = numberText(static_cast<double>(n));
    return "; " + std::string(20000, '-') + "\n"
           "[Misc]\nUnitValue= 10\n"
           "[Player1Stats]\nStake= 1000\nWin=" + number + "\nTurnover=" + number + "\n"
           "[Player2Stats]\nStake= 1000\nWin=" + number + "\nTurnover=" + number + "\n"
           "[ShoesHandsPlayed]\nHands=" + number + "\n"
           "[Card Options]\nCard Face Up=False\n";
}

std::vector<ProfileEntry> handEntries(long n)
{
    const std::string number = numberText(static_cast<double>(n));
    return {{"Player1Stats", "Win", number},      {"Player1Stats", "Turnover", number},
            {"Player2Stats", "Win", number},      {"Player2Stats", "Turnover", number},
            {"ShoesHandsPlayed", "Hands", number}};
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SettingsFixture, AKilledWriterLeavesTheFileWholeAndNoLitter)
{
    writeIni(fileAfterHand(0));
    std::mt19937 random(7);
    long booked = 0;
    int cutShort = 0;  // kills that landed inside a write and left its temporary file
    for (int round = 0; round < 60 || (cutShort < 3 && round < 600); ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (long n = booked + 1;; ++n)
                prcWritePrivateProfileStrings(state, handEntries(n));
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        SCOPED_TRACE(testing::Message() << "kill " << round);
        const long hand = static_cast<long>(readNumber(get("ShoesHandsPlayed", "Hands")));
        ASSERT_GE(hand, booked);
        ASSERT_EQ(readIni(), fileAfterHand(hand)) << "whole, and every key of one hand";
        booked = hand;

        const std::vector<std::string> names = namesIn(folder);
        if (names.size() == 2) {
            ASSERT_EQ(names, (std::vector<std::string>{"BACCARAT.INI", "BACCARAT.INI.tmp"}));
            ++cutShort;
        } else {
            ASSERT_EQ(names, std::vector<std::string>{"BACCARAT.INI"});
        }
    }
    EXPECT_GT(booked, 0) << "the writer never got a write done";
    EXPECT_GT(cutShort, 0) << "no kill landed inside a write";
    RecordProperty("writes_cut_short", cutShort);

    prcWritePrivateProfileStrings(state, handEntries(booked + 1));
    EXPECT_EQ(readIni(), fileAfterHand(booked + 1));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"BACCARAT.INI"});
}

} // namespace
