// The reading rules and the written forms of settings values.

#include "Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <optional>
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

// Plain decimals of up to 15 digits without an exponent, converted exactly
// by one multiplication or division by an exact power of ten; empty for
// anything else, which the full conversion then takes.
std::optional<double> quickDecimal(std::string_view number)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                                  1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t mantissa = 0;
    int digits = 0;
    int fraction = -1;  // digits after the point, -1 without one
    for (char c : number) {
        if (c == '.') {
            fraction = 0;
            continue;
        }
        if (!isDigit(c))
            return std::nullopt;
        if (mantissa != 0 || c != '0')
            ++digits;
        if (digits > 15)
            return std::nullopt;
        mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        if (fraction >= 0)
            ++fraction;
    }
    if (fraction > 22)
        return std::nullopt;
    const auto value = static_cast<double>(mantissa);
    return fraction > 0 ? value / kPowers[fraction] : value;
}

} // namespace

bool readNotFalse(const std::string& text) { return text != "False"; }
bool readTrue(const std::string& text) { return equalsIgnoringCase(text, "True"); }
bool readOne(const std::string& text) { return text == "1"; }

namespace {

// Everything but a plain whole number.
[[gnu::noinline]] double readNumberInFull(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;

    // The longest number at the start: sign, digits, point, digits, exponent.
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

    if (const auto quick = quickDecimal(std::string_view(text).substr(start, at - start)))
        return negative ? -*quick : *quick;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + at, value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a double: the order of magnitude, from where the
        // first significant digit stands and the exponent, tells too large
        // (infinity) from too small (0).
        const std::string_view mantissa = std::string_view(text).substr(start, mantissaEnd - start);
        const size_t point = std::min(mantissa.find('.'), mantissa.size());
        const size_t first = mantissa.find_first_of("123456789");  // there is one, or no error
        double order = static_cast<double>(point) - static_cast<double>(first);
        double exponent = 0;
        if (mantissaEnd < at)
            std::from_chars(text.data() + mantissaEnd + 1 + (text[mantissaEnd + 1] == '+'), text.data() + at, exponent);
        order += exponent;
        value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

} // namespace

double readNumber(const std::string& text)
{
    // The usual case, a whole number such as a unit value, in one pass.
    const size_t size = text.size();
    if (size - 1 < 15) {
        const char* digits = text.data();
        uint64_t whole = 0;
        size_t i = 0;
        for (; i < size; ++i) {
            const unsigned digit = static_cast<unsigned char>(digits[i]) - unsigned{'0'};
            if (digit > 9)
                break;
            whole = whole * 10 + digit;
        }
        if (i == size)
            return static_cast<double>(whole);
    }
    return readNumberInFull(text);
}

std::string flagText(bool on) { return on ? "True" : "False"; }
std::string switchText(bool on) { return on ? "1" : "0"; }

std::string numberText(double value)
{
    if (value == 0)
        return " 0";  // also for -0
    // Fifteen significant digits, as a Double has been written as text all
    // along: 0.95 x units x value sums then read "28.5", not
    // "28.499999999999996".
    char buffer[400];
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e17;
    std::snprintf(buffer + 1, sizeof buffer - 1, whole ? "%.0f" : "%.15g", value);
    if (buffer[1] != '-') {
        buffer[0] = ' ';
        return std::string(buffer);
    }
    return std::string(buffer + 1);
}

// Sums of 0.95 payouts carry binary noise ("-3.00000000000001"); money is
// kept to the cent.
std::string moneyText(double amount) { return numberText(std::round(amount * 100) / 100); }

} // namespace engine
