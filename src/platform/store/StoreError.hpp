#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// The saved-game store could not do what was asked: its folder cannot be made or written, its
/// file cannot be opened, or SQLite refused a read or a write. The message names the path, so a
/// caller at start-up can print it and exit.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
