#pragma once
// An unexpected error inside an engine procedure that carries its own report:
// it names the procedure's label, and the window layer turns it into the
// standard error message.

#include <source_location>
#include <stdexcept>
#include <string>

namespace engine {

class ProcedureError : public std::runtime_error {
public:
    ProcedureError(std::string label, const std::string& description, int number = 5,
                   std::source_location where = std::source_location::current())
        : std::runtime_error(description), label_(std::move(label)), number_(number),
          line_(static_cast<int>(where.line())) {}

    const std::string& label() const { return label_; }  // e.g. "Shuffle" (no quotes)
    int number() const { return number_; }
    int line() const { return line_; }

private:
    std::string label_;
    int number_;
    int line_;
};

} // namespace engine
