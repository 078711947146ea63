#include "platform/store/JsonDocument.hpp"

#include <set>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Thrown from the parser's callback to stop it at the first thing it must not build.
struct Stop {
    JsonDocument::Failure failure;
};

// The text between the first and the last single quote of the library's message
// ("number overflow parsing '1e999'"), which is the number as written.
std::string quotedPart(const std::string& message) {
    const std::size_t first = message.find('\'');
    const std::size_t last = message.rfind('\'');
    if (first == std::string::npos || last <= first) return message;
    return message.substr(first + 1, last - first - 1);
}

std::string withoutExceptionId(const std::string& message) {
    const std::size_t end = message.find("] ");
    return message.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? message.substr(end + 2) : message;
}

}  // namespace

std::string JsonDocument::Failure::problem() const {
    switch (kind) {
        case Kind::TooDeep: return "is nested deeper than " + std::to_string(MaxDepth) + " levels";
        case Kind::NumberOutOfRange: return "holds a number beyond any range, " + detail;
        case Kind::DuplicateKey: return "appears twice" + (detail == key ? std::string() : " (\"" + detail + "\")");
        case Kind::Syntax: break;
    }
    return "is not valid JSON: " + detail;
}

JsonDocument::Result JsonDocument::parse(std::string_view text) {
    std::string outerKey;
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const auto stop = [&](Failure::Kind kind, std::string detail) {
        throw Stop{Failure{kind, outerKey, 0, std::move(detail)}};
    };
    const json::parser_callback_t watch = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (depth >= MaxDepth) stop(Failure::Kind::TooDeep, {});
                if (event == json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
                break;
            case json::parse_event_t::object_end: keysOfOpenObjects.pop_back(); break;
            case json::parse_event_t::key: {
                const std::string& key = parsed.get_ref<const std::string&>();
                if (depth == 1) outerKey = key;
                if (!keysOfOpenObjects.back().insert(key).second) stop(Failure::Kind::DuplicateKey, key);
                break;
            }
            default: break;
        }
        return true;
    };
    try {
        return json::parse(text, watch);
    } catch (const Stop& stopped) {
        return stopped.failure;
    } catch (const json::parse_error& error) {
        return Failure{Failure::Kind::Syntax, {}, error.byte, withoutExceptionId(error.what())};
    } catch (const json::out_of_range& error) {
        // The only range the parser itself checks: a number that overflows a double.
        return Failure{Failure::Kind::NumberOutOfRange, outerKey, 0, quotedPart(error.what())};
    }
}

}  // namespace engine
