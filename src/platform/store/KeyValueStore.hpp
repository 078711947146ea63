#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/StoreEntry.hpp"

namespace engine {

/// The persistent store of the saved game: 32-bit ints and strings under text keys.
///
/// Each key holds one value of one type; setting a key replaces its value and type. Reading a
/// key with the other type's getter gives that getter's default, as does a missing key.
/// Keys are never deleted except by `replaceAll`.
///
/// Writes made between `beginTransaction()` and `commit()` become visible and durable together
/// or not at all, so one game save is one whole snapshot even if the process dies mid-save.
/// Writes outside a transaction each commit on their own. Prefer `StoreTransaction`, which rolls
/// back unless committed. Failures of the underlying storage throw `StoreError`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    /// The int under `key`; `defaultValue` when the key is missing or holds a string.
    virtual std::int32_t getInt(const std::string& key, std::int32_t defaultValue = 0) const = 0;
    /// The string under `key`; `defaultValue` when the key is missing or holds an int.
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    /// True when the key holds a value of either type.
    virtual bool hasKey(const std::string& key) const = 0;

    /// Starts a transaction. Transactions do not nest: starting one while one is open throws
    /// std::logic_error.
    virtual void beginTransaction() = 0;
    /// Makes every write since `beginTransaction()` visible and durable. Throws std::logic_error
    /// when no transaction is open; throws StoreError when the commit fails, and the transaction
    /// is then rolled back (the store keeps the previous snapshot).
    virtual void commit() = 0;
    /// Drops every write since `beginTransaction()`; does nothing when no transaction is open.
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    /// Every key with its type and value, sorted by key (byte order).
    virtual std::vector<StoreEntry> entries() const = 0;
    /// Makes the store hold exactly `entries`, in one transaction of its own (a later duplicate
    /// key wins). Throws std::logic_error when a transaction is already open.
    virtual void replaceAll(const std::vector<StoreEntry>& entries) = 0;
};

}  // namespace engine
