#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Calls to make when something happens (a button is clicked), in the order they were added.
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() { *alive_ = false; }

    void add(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void clear() { callbacks_.clear(); }
    bool empty() const { return callbacks_.empty(); }
    std::size_t size() const { return callbacks_.size(); }

    /// Calls each callback once. Callbacks added meanwhile wait for the next time; a callback may
    /// clear the list, which ends this round, or destroy the list's owner (a close button that
    /// destroys its popup), which ends it too.
    void invoke() {
        const std::shared_ptr<bool> alive = alive_;
        const std::size_t count = callbacks_.size();
        for (std::size_t i = 0; *alive && i < count && i < callbacks_.size(); ++i) {
            const std::function<void()> callback = callbacks_[i];  // the list may change under it
            callback();
        }
    }

private:
    std::vector<std::function<void()>> callbacks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
