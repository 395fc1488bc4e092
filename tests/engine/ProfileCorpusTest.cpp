// The settings reader's fuzz corpus, replayed through the harness's checks so
// that every build runs it, not only a clang build with libFuzzer.

#include "ProfileFuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(ProfileCorpus, EveryStoredInputPassesTheChecks)
{
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(ORVALE_PROFILE_CORPUS)) {
        if (entry.is_regular_file() && entry.path().filename() != ".gitattributes")
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GE(inputs.size(), 10u) << "the corpus in " << ORVALE_PROFILE_CORPUS;
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(checkProfileInput(bytes), "") << input.filename();
    }
}
