#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One key of the store with its typed value, as listed by `KeyValueStore::entries()` and
/// written back by `KeyValueStore::replaceAll()`.
struct StoreEntry {
    enum class Type { Int, String };
    using Value = std::variant<std::int32_t, std::string>;

    std::string key;
    Value value;

    static StoreEntry ofInt(std::string key, std::int32_t value) { return {std::move(key), value}; }
    static StoreEntry ofString(std::string key, std::string value) { return {std::move(key), std::move(value)}; }

    Type type() const { return std::holds_alternative<std::int32_t>(value) ? Type::Int : Type::String; }
    /// The value when it is an int (else 0).
    std::int32_t intValue() const;
    /// The value when it is a string (else empty).
    const std::string& stringValue() const;

    /// "int" or "string": the type's name wherever entries are printed or read back as text.
    static std::string_view typeName(Type type);
    /// The type with that name, if it is one of the two.
    static std::optional<Type> typeFromName(std::string_view name);

    bool operator==(const StoreEntry&) const = default;
};

}  // namespace engine
