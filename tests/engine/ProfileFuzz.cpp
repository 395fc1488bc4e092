// libFuzzer harness for the settings-file reader and writer: any bytes as the
// file, names taken from the input's first bytes.

#include "ProfileText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const size_t sectionSize = data[0] % 8;
    const size_t keySize = data[1] % 8;
    if (size < 2 + sectionSize + keySize)
        return 0;
    const std::string_view section(bytes + 2, sectionSize);
    const std::string_view key(bytes + 2 + sectionSize, keySize);
    const std::string_view text(bytes + 2 + sectionSize + keySize, size - 2 - sectionSize - keySize);

    (void)engine::profile::findValue(text, section, key);
    const std::string written = engine::profile::withValue(text, "Misc", "UnitValue", " 10");
    const auto value = engine::profile::findValue(written, "misc", "unitvalue");
    if (!value || *value != "10")
        std::abort();  // a write must always read back
    (void)engine::profile::withValue(text, section, key, "x");
    return 0;
}
