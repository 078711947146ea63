#pragma once
#include <optional>
#include <string>

namespace test {

/// Sets (or, given nothing, removes) an environment variable for the life of the object, then
/// puts the previous value back. The C library re-reads TZ each time, so a test can switch the
/// time zone with it ("CET-1CEST,M3.5.0,M10.5.0/3" needs no zone database).
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace test
