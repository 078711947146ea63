#pragma once

namespace engine {

class KeyValueStore;

/// A store transaction that rolls back unless committed:
///
///     StoreTransaction save(store);
///     store.setInt("Money", 12);
///     save.commit();
///
/// If anything throws before `commit()`, nothing of the save reaches the store.
class StoreTransaction {
public:
    /// Begins a transaction on `store` (see KeyValueStore::beginTransaction).
    explicit StoreTransaction(KeyValueStore& store);
    /// Rolls back when not committed. Never throws: a failed rollback is logged.
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    /// Commits (see KeyValueStore::commit). Afterwards the guard does nothing, even when the
    /// commit threw, because a failed commit has already been rolled back.
    void commit();

private:
    KeyValueStore& store_;
    bool finished_ = false;
};

}  // namespace engine
