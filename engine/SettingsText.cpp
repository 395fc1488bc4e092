// The reading rules and the written forms of settings values. Numbers are
// written and read with a point whatever the user's locale: std::to_chars and
// std::from_chars never look at it.

#include "Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool equalsIgnoringCase(const std::string& text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char a = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        const char b = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (a != b)
            return false;
    }
    return true;
}

// For a number too large or too small for a double: true when it is too
// large. number is digits with an optional point, exponent the exponent's
// text after the "e" (sign and digits, or empty); the first significant
// digit's place and the exponent give the order of magnitude.
bool beyondTheLargest(std::string_view number, std::string_view exponent)
{
    const size_t point = std::min(number.find('.'), number.size());
    const size_t first = number.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;  // zero
    int64_t order = static_cast<int64_t>(point) - static_cast<int64_t>(first);

    bool negative = false;
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
        negative = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    int64_t power = 0;
    for (char c : exponent)
        power = std::min<int64_t>(power * 10 + (c - '0'), int64_t{1} << 40);  // far beyond any double
    order += negative ? -power : power;
    return order > 0;
}

} // namespace

bool readNotFalse(const std::string& text) { return text != "False"; }
bool readTrue(const std::string& text) { return equalsIgnoringCase(text, "True"); }
bool readOne(const std::string& text) { return text == "1"; }

double readNumber(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;

    // The longest number at the start: sign, digits, point, digits, exponent.
    // It is found here, not by from_chars, which also takes "inf", "nan" and
    // a second minus sign and refuses a plus sign.
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const size_t start = at;
    size_t digits = 0;
    while (at < text.size() && isDigit(text[at]))
        ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at, ++digits;
    }
    if (digits == 0)
        return 0;
    const size_t mantissaEnd = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && isDigit(text[at]))
                ++at;
        }
    }
    const std::string_view number = std::string_view(text).substr(start, at - start);

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value unset; the number still reads by its
        // magnitude.
        const std::string_view mantissa = number.substr(0, mantissaEnd - start);
        const std::string_view exponent = mantissaEnd < at ? number.substr(mantissaEnd - start + 1) : std::string_view();
        value = beyondTheLargest(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

std::string flagText(bool on) { return on ? "True" : "False"; }
std::string switchText(bool on) { return on ? "1" : "0"; }

std::string numberText(double value)
{
    if (value == 0)
        return " 0";  // also for -0
    // Fifteen significant digits, as a Double has been written as text all
    // along: 0.95 x units x value sums then read "28.5", not
    // "28.499999999999996". Whole numbers in full.
    char buffer[64];
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e17;
    const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0)
                              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const std::string text(buffer, result.ptr);
    return text.front() == '-' ? text : " " + text;
}

// Sums of 0.95 payouts carry binary noise ("-3.00000000000001"); money is
// kept to the cent.
std::string moneyText(double amount) { return numberText(std::round(amount * 100) / 100); }

} // namespace engine
