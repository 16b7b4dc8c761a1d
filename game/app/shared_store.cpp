#include "game/app/shared_store.h"

#include <utility>

namespace game {

void SharedStore::clear() {
    while (!entries.empty()) {
        // Taken off the list first, since its destructor may ask the store for another object.
        const Entry newest = std::move(entries.back());
        entries.pop_back();
    }
}

void* SharedStore::find(const std::type_info& type) const {
    for (const Entry& entry : entries) {
        if (*entry.type == type) return entry.object.get();
    }
    return nullptr;
}

void* SharedStore::keep(const std::type_info& type, std::shared_ptr<void> object) {
    entries.push_back({&type, std::move(object)});
    return entries.back().object.get();
}

}  // namespace game
