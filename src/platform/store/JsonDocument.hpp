#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

/// JSON text from outside the program (a data asset, an imported saved game) read with the
/// limits such text needs: nesting no deeper than `MaxDepth` (anything that walks a document
/// recursively, such as printing a value in a message, stays far from the stack's end), no key
/// twice in one object (the library would keep the last one silently), and no number beyond
/// the range of a double (the library reports it without a position). Each failure says under
/// which key of the outermost object it lies, so a reader can name the key as it does for a
/// wrong value.
class JsonDocument {
public:
    static constexpr int MaxDepth = 64;

    struct Failure {
        enum class Kind { Syntax, TooDeep, NumberOutOfRange, DuplicateKey };
        Kind kind = Kind::Syntax;
        /// The key of the outermost object the failure lies under; empty outside any (or for
        /// a syntax error, which has no key it can be trusted to belong to).
        std::string key;
        /// Byte offset in the text, for a syntax error.
        std::size_t byte = 0;
        /// Syntax: the library's description; NumberOutOfRange: the number's text;
        /// DuplicateKey: the repeated key.
        std::string detail;

        /// What is wrong, said after the name of the key ("holds ..."), for every kind but Syntax.
        std::string problem() const;
    };
    using Result = std::variant<nlohmann::json, Failure>;

    static Result parse(std::string_view text);
};

}  // namespace engine
