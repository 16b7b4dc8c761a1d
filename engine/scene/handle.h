#pragma once

#include <memory>

namespace engine {

/// Remembers a node without owning it. It reads as null once the node is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : node(target) {  // NOLINT(google-explicit-constructor): stands in for a pointer.
        if (target != nullptr) life = target->weak_from_this();
    }

    [[nodiscard]] T* get() const { return life.expired() ? nullptr : node; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node = nullptr;
    std::weak_ptr<const void> life;
};

/// Keeps a node alive while it has no parent.
template <class T>
using Held = std::shared_ptr<T>;

template <class T>
[[nodiscard]] Held<T> hold(T* node) {
    return node != nullptr ? Held<T>(node->shared_from_this(), node) : nullptr;
}

}  // namespace engine
