/*
 * Saves a variable's value, replaces it, and restores it on destruction; a variable that was unset
 * is removed again.
 */
#include "support/ScopedEnvironmentVariable.hpp"

#include <cstdlib>
#include <ctime>

namespace test {
namespace {

void assign(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
    ::tzset();
}

}  // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    // Copied into a string before the change, because setenv may invalidate the pointer getenv
    // gave.
    if (const char* current = std::getenv(name_.c_str())) previous_ = current;
    assign(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() { assign(name_, previous_); }

}  // namespace test
