// libFuzzer harness for the settings-file reader and writer, and the checks
// it runs, which the ordinary suite replays on the stored corpus.

#include "ProfileFuzz.h"
#include "ProfileText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using engine::profile::findValue;
using engine::profile::sameName;
using engine::profile::withValue;

// Cuts an input into a section name, a key name and a file text, writes two values into that text
// and reads them back. The values found before the writes are kept to tell whether writing one key
// disturbed another. Both writes start from the original text. An empty result means no check
// failed; the fuzzer entry point turns any other into a message and an abort.
std::optional<std::string> valueOf(std::string_view text, std::string_view section, std::string_view key)
{
    const auto value = findValue(text, section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}


// A name the writer can always write and read back: printable, no brackets,
// equals sign or comment mark, no blanks at its ends.
bool plainName(std::string_view name)
{
    // The empty test comes first because front and back need at least one character.
    if (name.empty() || name.front() == ' ' || name.back() == ' ')
        return false;
    for (char c : name) {
        if (c < ' ' || c > '~' || c == '[' || c == ']' || c == '=' || c == ';')
            return false;
    }
    return true;
}

std::string shown(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "missing"; }

} // namespace

std::string checkProfileInput(std::string_view input)
{
    if (input.size() < 2)
        return {};
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. First bytes 10
    // and 3 give a section of 2 and a key of 3, so the text starts at offset 7.
    const size_t sectionSize = static_cast<unsigned char>(input[0]) % 8;
    const size_t keySize = static_cast<unsigned char>(input[1]) % 8;
    if (input.size() < 2 + sectionSize + keySize)
        return {};
    const std::string_view section = input.substr(2, sectionSize);
    const std::string_view key = input.substr(2 + sectionSize, keySize);
    const std::string_view text = input.substr(2 + sectionSize + keySize);

    const std::optional<std::string> before = valueOf(text, section, key);
    const std::optional<std::string> unitValue = valueOf(text, "Misc", "UnitValue");
    // When the input names this very key, a change to it is expected and the cross-checks are
    // skipped.
    const bool sameKey = sameName(section, "Misc") && sameName(key, "UnitValue");

    const std::string written = withValue(text, "Misc", "UnitValue", " 10");
    // Read back in lower case and without the leading blank that was written.
    if (valueOf(written, "misc", "unitvalue") != "10")
        return "a written value does not read back";
    if (!sameKey && valueOf(written, section, key) != before)
        return "writing another key changed this one from " + shown(before) + " to " + shown(valueOf(written, section, key));

    // Done for odd names too, so that the writer runs on them even though only plain ones are
    // checked.
    const std::string again = withValue(text, section, key, "x");
    if (plainName(section) && plainName(key)) {
        if (valueOf(again, section, key) != "x")
            return "a value written under plain names does not read back";
        if (!sameKey && valueOf(again, "Misc", "UnitValue") != unitValue)
            return "writing a key changed another";
    }
    return {};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string fault = checkProfileInput(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        // libFuzzer takes the abort as a crash and keeps the input.
        std::abort();
    }
    return 0;
}
