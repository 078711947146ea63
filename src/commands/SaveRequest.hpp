#pragma once
#include <string>

namespace game {

/// One of the save commands, `deadrise save show | export FILE | import FILE | backups | restore N`.
struct SaveRequest {
    enum class Action { Show, Export, Import, Backups, Restore };
    Action action = Action::Show;
    std::string file;  ///< the JSON file written by export or read by import; restore's N as given
};

}  // namespace game
