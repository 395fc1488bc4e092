#pragma once
// The profile (INI) format as text: finding a value and setting one in place.
// Section and key names match without regard to case; the first of a
// duplicated section or key wins. A line ends in LF, CR LF or a lone CR, so
// no value ever holds a CR.

#include <optional>
#include <string>
#include <string_view>

namespace engine::profile {

// Section and key names match without regard to ASCII case.
bool sameName(std::string_view a, std::string_view b);

// The value of key in section, blanks around it removed; empty when missing.
std::optional<std::string_view> findValue(std::string_view text, std::string_view section,
                                          std::string_view key);

// The text with key in section set to value: the key's line is replaced in
// place, or the key (and the section) added; every other line stays as it was.
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

} // namespace engine::profile
