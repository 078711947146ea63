/*
 * Ties a store transaction to a scope: construction begins it, and destruction rolls it back
 * unless commit() was called.
 */
#include "platform/store/StoreTransaction.hpp"

#include <exception>

#include "platform/base/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace engine {

StoreTransaction::StoreTransaction(KeyValueStore& store) : store_(store) { store_.beginTransaction(); }

StoreTransaction::~StoreTransaction() {
    if (finished_) return;
    // An exception leaving a destructor would end the program.
    try {
        store_.rollback();
    } catch (const std::exception& error) {
        Log::error("Could not roll back a store transaction: {}", error.what());
    }
}

void StoreTransaction::commit() {
    finished_ = true;
    store_.commit();
}

}  // namespace engine
