#pragma once
// The program's own source files, read as text: what they say once the
// comments are gone.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace tree {

inline const std::filesystem::path kRoot{ORVALE_SOURCE_DIR};

// The folders of the program, lowest layer first.
inline const std::vector<std::string> kProgramFolders{"engine", "platform", "resources", "records", "table",
                                                      "shell"};

struct SourceFile {
    std::string folder;  // the program folder it lies in
    std::string path;    // relative to the source root
    std::string code;    // the text without comments
};

inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with its // and /* */ comments blanked; string literals stay whole.
inline std::string withoutComments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    enum { Code, String, Char, Line, Block } state = Code;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') { state = Line; ++i; continue; }
            if (c == '/' && next == '*') { state = Block; ++i; continue; }
            if (c == '"') state = String;
            else if (c == '\'') state = Char;
            out += c;
            break;
        case String:
        case Char:
            out += c;
            if (c == '\\' && i + 1 < text.size()) { out += text[++i]; continue; }
            if ((state == String && c == '"') || (state == Char && c == '\'')) state = Code;
            break;
        case Line:
            if (c == '\n') { state = Code; out += c; }
            break;
        case Block:
            if (c == '*' && next == '/') { state = Code; ++i; }
            else if (c == '\n') out += c;
            break;
        }
    }
    return out;
}

// Every .h and .cpp of the program's folders.
inline std::vector<SourceFile> programSources()
{
    std::vector<SourceFile> files;
    for (const std::string& folder : kProgramFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            files.push_back({folder, std::filesystem::relative(entry.path(), kRoot).string(),
                             withoutComments(readText(entry.path()))});
        }
    }
    return files;
}

// The string literals of some code, in order; an #include's name is none.
inline std::vector<std::string> stringLiterals(const std::string& code)
{
    static const std::regex include(R"re(^[ \t]*#[ \t]*include[^\n]*)re", std::regex::multiline);
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    const std::string text = std::regex_replace(code, include, "");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

} // namespace tree
