/*
 * Reads an entry's value without throwing on the wrong type, and converts its type to and from
 * text through two shared names, so the two directions cannot drift apart.
 */
#include "platform/store/StoreEntry.hpp"

namespace engine {
namespace {

constexpr std::string_view kIntName = "int";
constexpr std::string_view kStringName = "string";

}  // namespace

std::int32_t StoreEntry::intValue() const {
    const auto* number = std::get_if<std::int32_t>(&value);
    return number ? *number : 0;
}

const std::string& StoreEntry::stringValue() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : none;
}

std::string_view StoreEntry::typeName(Type type) { return type == Type::Int ? kIntName : kStringName; }

std::optional<StoreEntry::Type> StoreEntry::typeFromName(std::string_view name) {
    if (name == kIntName) return Type::Int;
    if (name == kStringName) return Type::String;
    return std::nullopt;
}

}  // namespace engine
