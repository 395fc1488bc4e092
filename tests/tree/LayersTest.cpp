// The layers, lowest first: engine <- platform, resources <- records <- table
// <- shell. A file includes only its own folder and the layers below it; the
// build enforces this with include paths, and this test with the text, so a
// relative path cannot go round it. Each folder's library lists its files.

#include "SourceTree.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const std::map<std::string, int> kRank{{"engine", 0}, {"platform", 1}, {"resources", 1},
                                       {"records", 2}, {"table", 3}, {"shell", 4}};

struct Include {
    std::string name;  // as written between the quotes or brackets
    bool quoted;
};

std::vector<Include> includes(const std::string& code)
{
    static const std::regex include(R"re(^[ \t]*#[ \t]*include[ \t]*(["<])([^">]+)[">])re", std::regex::multiline);
    std::vector<Include> found;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), include); it != std::sregex_iterator(); ++it)
        found.push_back({(*it)[2].str(), (*it)[1].str() == "\""});
    return found;
}

// The program folders that hold a header of that name.
std::map<std::string, std::set<std::string>> headerFolders(const std::vector<tree::SourceFile>& files)
{
    std::map<std::string, std::set<std::string>> folders;
    for (const tree::SourceFile& file : files)
        folders[std::filesystem::path(file.path).filename().string()].insert(file.folder);
    return folders;
}

} // namespace

TEST(Layers, EveryIncludeReachesItsOwnFolderOrALowerLayer)
{
    const std::vector<tree::SourceFile> files = tree::programSources();
    const auto folders = headerFolders(files);
    for (const tree::SourceFile& file : files) {
        for (const Include& include : includes(file.code)) {
            if (!include.quoted)
                continue;
            const std::filesystem::path named(include.name);
            std::set<std::string> owners;
            // A path with folders in it names its folder; a bare name is found by name.
            const auto resolved = std::filesystem::weakly_canonical(tree::kRoot / file.path).parent_path() / named;
            const std::string relative = std::filesystem::relative(resolved, tree::kRoot).string();
            const std::string top = relative.substr(0, relative.find('/'));
            if (named.has_parent_path() && kRank.count(top))
                owners.insert(top);
            else if (auto found = folders.find(named.filename().string()); found != folders.end())
                owners = found->second;
            for (const std::string& owner : owners) {
                if (owner == file.folder)
                    continue;
                EXPECT_LT(kRank.at(owner), kRank.at(file.folder))
                    << file.path << " includes " << include.name << " of " << owner << "/";
            }
        }
    }
}

TEST(Layers, TheEngineIncludesNoQt)
{
    for (const tree::SourceFile& file : tree::programSources()) {
        if (file.folder != "engine")
            continue;
        for (const Include& include : includes(file.code))
            EXPECT_NE(include.name.rfind('Q', 0), 0u) << file.path << " includes <" << include.name << ">";
    }
}

TEST(Layers, EachFolderListsEveryOneOfItsSources)
{
    std::map<std::string, std::set<std::string>> listed;  // folder: the words of its CMakeLists.txt
    for (const std::string& folder : tree::kProgramFolders) {
        static const std::regex word(R"([^\s()]+)");
        static const std::regex comment("#[^\n]*");
        const std::string list = std::regex_replace(tree::readText(tree::kRoot / folder / "CMakeLists.txt"), comment, "");
        for (auto it = std::sregex_iterator(list.begin(), list.end(), word); it != std::sregex_iterator(); ++it)
            listed[folder].insert(it->str());
    }
    for (const tree::SourceFile& file : tree::programSources())
        EXPECT_TRUE(listed[file.folder].count(std::filesystem::path(file.path).filename().string()))
            << file.path << " is not listed in " << file.folder << "/CMakeLists.txt";
}
