/*
 * Looks up and replaces single values in settings text held in memory, laid out as [section]
 * headers and key=value lines. Both findValue and withValue rely on locate, which steps through
 * the text with Lines, sorts each line with parse and notes offsets into the text. The parsing
 * works on views of the caller's text without copying, so those offsets can be used to cut it.
 * withValue builds a new string and carries over everything but the edited line or the inserted
 * lines as it stood.
 */
#include "ProfileText.h"

#include <cstddef>

namespace engine::profile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds just the ASCII letters, whatever the locale; other bytes must match exactly in sameName.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One line of the text: [begin, contentEnd) without its line end, next = the
// start of the following line.
struct Line {
    size_t begin;
    size_t contentEnd;
    size_t next;
};

class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // Text that ends in a line end yields no extra empty line after it. A last line without one
    // has next equal to contentEnd.
    bool next(Line& line)
    {
        if (at_ >= text_.size())
            return false;
        size_t end = at_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n')
            ++end;
        size_t next = end;
        // A CR LF pair counts as one line end: in "a\r\nb" the first line has contentEnd 1 and
        // next 3.
        if (end < text_.size())
            next += (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ? 2 : 1;
        line.begin = at_;
        line.contentEnd = end;
        line.next = next;
        at_ = next;
        return true;
    }

    std::string_view content(const Line& line) const
    {
        return text_.substr(line.begin, line.contentEnd - line.begin);
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

// Other covers blank lines, ';' comments and lines without '='; locate passes over them.
enum class Kind { Other, Section, Entry };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;   // the section's or the key's
    std::string_view value;  // an entry's
};

Parsed parse(std::string_view content)
{
    const std::string_view s = trimmed(content);
    if (s.empty() || s.front() == ';')
        return {};
    if (s.front() == '[') {
        const size_t close = s.find(']');
        // A header without its ']' takes the rest of the line as its name, and text after a ']' is
        // ignored.
        const std::string_view inner = close == std::string_view::npos ? s.substr(1) : s.substr(1, close - 1);
        return {Kind::Section, trimmed(inner), {}};
    }
    const size_t equals = s.find('=');
    if (equals == std::string_view::npos)
        return {};
    // The first '=' splits the line, so "a=b=c" is key a with value "b=c".
    return {Kind::Entry, trimmed(s.substr(0, equals)), trimmed(s.substr(equals + 1))};
}

// Where the section and the key stand in the text.
struct Place {
    bool sectionFound = false;
    bool keyFound = false;
    Line keyLine{};
    size_t keyNameBegin = 0;  // offset of the key's name in the text
    size_t keyNameSize = 0;
    size_t insertAt = 0;      // after the section's last entry (or its header)
    std::string_view value;
};

Place locate(std::string_view text, std::string_view section, std::string_view key)
{
    Place place;
    Lines lines(text);
    Line line;
    bool inSection = false;
    while (lines.next(line)) {
        const Parsed parsed = parse(lines.content(line));
        if (parsed.kind == Kind::Section) {
            if (inSection)
                break;  // the first section of that name is the one
            if (sameName(parsed.name, section)) {
                inSection = true;
                place.sectionFound = true;
                place.insertAt = line.next;
            }
            continue;
        }
        if (!inSection || parsed.kind != Kind::Entry)
            continue;
        // Moves past entries only, so blank lines and comments closing a section stay below a new
        // key. In "[A]\nx=1\n\n[B]\n" it goes from 4 to 8, and the new key lands right after x=1.
        place.insertAt = line.next;
        if (sameName(parsed.name, key)) {
            place.keyFound = true;
            place.keyLine = line;
            // The name is a view into text, so the pointer difference is its offset; a copied line
            // would break this.
            place.keyNameBegin = static_cast<size_t>(parsed.name.data() - text.data());
            place.keyNameSize = parsed.name.size();
            place.value = parsed.value;
            // Of duplicate keys in the section, the first one counts for both reading and writing.
            break;
        }
    }
    return place;
}

// The file's own line end, from its first line; LF for a file of one line.
std::string_view lineEndOf(std::string_view text)
{
    size_t end = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    if (end == text.size() || text[end] == '\n')
        return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

bool endsInLineEnd(std::string_view text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

} // namespace

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// A key with nothing after its '=' gives an empty view, while a missing key or section gives
// nullopt. The view points into text and is valid only as long as that storage is.
std::optional<std::string_view> findValue(std::string_view text, std::string_view section,
                                          std::string_view key)
{
    const Place place = locate(text, section, key);
    if (!place.keyFound)
        return std::nullopt;
    return place.value;
}

std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const Place place = locate(text, section, key);
    const std::string_view eol = lineEndOf(text);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);

    if (place.keyFound) {
        // Keep the line's indent and the key as spelt in the file.
        out.append(text.substr(0, place.keyNameBegin + place.keyNameSize));
        out.append("=");
        out.append(value);
        // Resuming at contentEnd keeps the line's own line end but drops blanks around '=' and
        // after the old value: "  Key = 5 \r\n" set to 7 becomes "  Key=7\r\n".
        out.append(text.substr(place.keyLine.contentEnd));
        return out;
    }

    std::string entry;
    entry.append(key).append("=").append(value).append(eol);
    if (place.sectionFound) {
        std::string_view before = text.substr(0, place.insertAt);
        out.append(before);
        if (!before.empty() && !endsInLineEnd(before))
            out.append(eol);  // the section's last line had no line end
        out.append(entry);
        out.append(text.substr(place.insertAt));
        return out;
    }

    // With no such section, header and entry go at the very end, after a line end if the last line
    // lacks one; empty text gets just those two lines.
    out.append(text);
    if (!text.empty() && !endsInLineEnd(text))
        out.append(eol);
    out.append("[").append(section).append("]").append(eol);
    out.append(entry);
    return out;
}

} // namespace engine::profile
