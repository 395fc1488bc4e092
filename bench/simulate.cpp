// baccarat-simulate: plays whole shoes through the engine and prints the
// results as one JSON line.

#include "ProcedureError.h"
#include "ShoePlay.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: baccarat-simulate --decks D --shoes N [--seed S]\n"
    "  --decks D   decks in the shoe: 1, 2, 4, 6 or 8\n"
    "  --shoes N   whole shoes to play (1 or more)\n"
    "  --seed S    seed for the shuffles (0 to 18446744073709551615);\n"
    "              without it every shuffle seeds itself afresh\n";

// Returns the exit code for a bad command line, 2; an engine error ends with 1, and a finished run
// or --help with 0.
int usageError(const char* why)
{
    std::fprintf(stderr, "baccarat-simulate: %s\n%s", why, kUsage);
    return 2;
}

template <typename Number>
std::optional<Number> parseWhole(std::string_view text)
{
    Number value{};
    // from_chars skips no blanks and takes no plus sign, and for an unsigned type no minus either.
    // It stops at the first character that does not fit, so "8x" leaves end short of the text and
    // is refused; a value too large for Number comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string money(double amount)
{
    char buffer[64];
    // Without a precision, to_chars writes a finite amount with the fewest digits that read back
    // as the same double, with no exponent and no regard to the locale, so the text is a valid
    // JSON number: 10 gives 10 and -0.5 gives -0.5.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<int> decks;
    std::optional<long long> shoes;
    std::optional<uint64_t> seed;

    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // The name is checked before its value is looked for, so a mistyped last option is
        // reported as unknown and not as lacking a value.
        if (option != "--decks" && option != "--shoes" && option != "--seed")
            return usageError(("unknown argument: " + std::string(option)).c_str());
        if (i + 1 >= argc)
            return usageError(("missing value after " + std::string(option)).c_str());
        const std::string_view value = argv[++i];
        if (option == "--decks") {
            decks = parseWhole<int>(value);
            if (!decks || (*decks != 1 && *decks != 2 && *decks != 4 && *decks != 6 && *decks != 8))
                return usageError("decks must be 1, 2, 4, 6 or 8");
        } else if (option == "--shoes") {
            shoes = parseWhole<long long>(value);
            if (!shoes || *shoes < 1)
                return usageError("shoes must be a whole number of 1 or more");
        } else {
            seed = parseWhole<uint64_t>(value);
            if (!seed)
                return usageError("seed must be a whole number from 0 to 18446744073709551615");
        }
    }
    if (!decks || !shoes)
        return usageError("--decks and --shoes are required");

    bench::ShoeTotals totals;
    const auto started = std::chrono::steady_clock::now();
    try {
        // The cast loses nothing, as decks is 1 to 8 here. An absent seed goes on as nullopt.
        totals = bench::playShoes(static_cast<int16_t>(*decks), *shoes, seed);
    } catch (const engine::ProcedureError& error) {
        std::fprintf(stderr, "baccarat-simulate: error %d in %s: %s\n", error.number(), error.label().c_str(),
                     error.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("{\"decks\":%d,\"shoes\":%lld,\"hands\":%lld,\"banker_wins\":%lld,\"player_wins\":%lld,"
                "\"ties\":%lld,\"player_naturals\":%lld,\"banker_naturals\":%lld,"
                "\"banker_bet_net\":%s,\"player_bet_net\":%s,\"unit_value\":%s,",
                *decks, *shoes, static_cast<long long>(totals.hands), static_cast<long long>(totals.bankerWins),
                static_cast<long long>(totals.playerWins), static_cast<long long>(totals.ties),
                static_cast<long long>(totals.playerNaturals), static_cast<long long>(totals.bankerNaturals),
                money(totals.bankerBetNet).c_str(), money(totals.playerBetNet).c_str(), money(bench::kUnitValue).c_str());
    // The seed key appears only when a seed was given, so the text before it ends in a comma and
    // the last part closes the object.
    if (seed)
        std::printf("\"seed\":%llu,", static_cast<unsigned long long>(*seed));
    // A run too short for the clock to measure reports 0 hands per second; a division by zero
    // would print text that is no JSON number.
    std::printf("\"seconds\":%.6f,\"hands_per_second\":%.0f}\n", seconds,
                seconds > 0 ? static_cast<double>(totals.hands) / seconds : 0.0);
    return 0;
}
