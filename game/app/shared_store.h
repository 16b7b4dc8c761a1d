#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace game {

/// At most one object of each type, made on first use. It stands in for static singletons, so that a second launch
/// in the same process starts from nothing.
class SharedStore {
public:
    template <class T>
    T& get() {
        void* object = find(typeid(T));
        if (object == nullptr) object = keep(typeid(T), std::make_shared<T>());
        return *static_cast<T*>(object);
    }

    /// Destroys the newest first, so that each object outlives those that were built on it.
    void clear();

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    [[nodiscard]] void* find(const std::type_info& type) const;
    void* keep(const std::type_info& type, std::shared_ptr<void> object);

    std::vector<Entry> entries;
};

}  // namespace game
