#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/app/ids.h"

namespace game {

/// The running sums of one resource's spend and earn events. They are kept in the settings, so that they wait for
/// the next upload however the process ends.
class EventStore {
public:
    using Entries = std::map<std::string, std::string>;

    /// The words under which a resource is saved and uploaded.
    struct Keys {
        ResourceId resource;
        std::string settingsKey;
        std::string earnCategory;
        std::string spendTotal;
        std::string earnTotal;
        std::string latestAmount;
        std::string initialAmount;
    };

    explicit EventStore(Keys storeKeys) : keys(std::move(storeKeys)) {}

    void load();
    void save() const;
    void add(const std::string& category, const std::string& action, int amount);

    /// The entries to upload; empty when there is nothing to tell or an upload is still unanswered.
    [[nodiscard]] std::optional<Entries> beginUpload();
    /// Forgets everything, except the events that came after the upload began.
    void reset();

    [[nodiscard]] const std::string& name() const { return keys.settingsKey; }

private:
    struct Tally {
        /// A fresh tally holds one entry: the amount that it starts from.
        [[nodiscard]] bool hasEvents() const { return entries.size() > 1; }

        Entries entries;
        int spent = 0;
        int earned = 0;
    };

    [[nodiscard]] Tally freshTally() const;
    void addTo(Tally& target, const std::string& category, const std::string& action, int amount) const;

    Keys keys;
    Tally tally;
    /// While an upload is unanswered: what the store will hold after the answer.
    std::optional<Tally> sinceUpload;
};

}  // namespace game
