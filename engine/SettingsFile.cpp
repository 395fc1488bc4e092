// The settings file: every read asks the file, every write replaces the file
// whole through a temporary file beside it.

#include "Engine.h"
#include "ProcedureReport.h"
#include "ProfileText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr size_t kValueLimit = 99;  // a buffer of 100 with its terminator

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;  // missing, or something one cannot read, such as a folder
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    try {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return std::nullopt;
        return text;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return std::nullopt;  // a read error of the stream
    }
}

// A settings file that is a link is written through to the file it names,
// so the link stays a link. Empty for a loop of links.
std::optional<fs::path> linkTarget(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// One fixed name beside the file: a write killed half-way leaves at most this
// one file, which the next write takes over. One copy of the program runs at
// a time, so one writer uses it.
fs::path temporaryBeside(const fs::path& path)
{
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

// Replaces the file with text in one rename, so a reader or a kill finds the
// old file or the new one, never a part; false, with the old file untouched,
// on any failure.
bool replaceFile(const fs::path& path, const std::string& text)
{
    std::error_code error;
    const auto status = fs::status(path, error);
    const bool exists = fs::exists(status);
    if (exists) {
        if (!fs::is_regular_file(status))
            return false;
        // A file the user may not write stays as it is.
        std::ofstream probe(path, std::ios::binary | std::ios::app);
        if (!probe)
            return false;
    }

    const fs::path temporary = temporaryBeside(path);
    // Only a file of ours goes there; a link or anything else of that name is
    // left alone and the write is not made.
    const auto temporaryStatus = fs::symlink_status(temporary, error);
    if (fs::exists(temporaryStatus) && !fs::is_regular_file(temporaryStatus))
        return false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            return false;
        }
    }
    if (exists)
        fs::permissions(temporary, status.permissions(), fs::perm_options::replace, error);
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

std::string readValue(const GameState& state, const std::string& section, const std::string& key)
{
    const std::optional<std::string> text = readWholeFile(state.gIniFile);
    if (!text)
        return "No";
    const auto value = profile::findValue(*text, section, key);
    if (!value)
        return "No";
    return std::string(value->substr(0, kValueLimit));
}

} // namespace

std::string fncGetPrivateProfileString(const GameState& state, const std::string& section,
                                       const std::string& key)
{
    return withProcedureReport("ZNEW fncGetPrivateProfileString",
                               [&] { return readValue(state, section, key); });
}

void prcWritePrivateProfileString(const GameState& state, const std::string& section,
                                  const std::string& key, const std::string& value)
{
    prcWritePrivateProfileStrings(state, {{section, key, value}});
}

void prcWritePrivateProfileStrings(const GameState& state, const std::vector<ProfileEntry>& entries)
{
    // A write that cannot be done is ignored, as the profile writer's result is.
    if (state.gIniFile.empty())
        return;
    const std::optional<fs::path> path = linkTarget(state.gIniFile);
    if (!path)
        return;
    std::error_code error;
    std::string old;
    if (fs::exists(*path, error)) {
        std::optional<std::string> text = readWholeFile(*path);
        if (!text)
            return;  // unreadable: rewriting it would lose what it holds
        old = std::move(*text);
    }
    std::string text = std::move(old);
    for (const ProfileEntry& entry : entries)
        text = profile::withValue(text, entry.section, entry.key, entry.value);
    replaceFile(*path, text);
}

} // namespace engine
