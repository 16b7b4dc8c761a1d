/*
 * Keeps one resource's telemetry as text entries and stores them as a single string in the
 * settings. add counts an event in memory, and the caller has to call save afterwards. beginUpload
 * hands out a copy of the entries and opens a second tally, which gathers later events beside the
 * first. reset ends the upload and puts that second tally in place of the first.
 */
#include "game/profile/event_store.h"

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/data/map_data.h"
#include "game/data/rows/db_user_info.h"
#include "game/data/rows/table.h"
#include "game/profile/resource_events_manager.h"
#include "game/profile/telemetry_format.h"

namespace game {

using std::to_string;

void EventStore::load() {
    // The text has the form key$value#key$value#. From "a$5#b#" only a is taken, as b has no
    // value. An entry already in memory is kept, not overwritten.
    for (const std::string& piece : ResourceEventsManager::explode(settings().getString(keys.settingsKey), '#')) {
        const std::vector<std::string> parts = ResourceEventsManager::explode(piece, '$');
        if (parts.size() >= 2) tally.entries.try_emplace(parts[0], parts[1]);
    }
}

void EventStore::save() const {
    std::string text;
    // Nothing escapes the separators, so keys and values must not contain '$' or '#'.
    for (const auto& [key, value] : tally.entries) text.append(key).append("$").append(value).append("#");
    settings().setString(keys.settingsKey, text);
}

void EventStore::add(const std::string& category, const std::string& action, int amount) {
    // Within an action, the totals follow a refused commit back, so that no later save stores what was not spent.
    whenUndone([this, formerTally = tally, formerSinceUpload = sinceUpload] {
        tally = formerTally;
        sinceUpload = formerSinceUpload;
    });
    addTo(tally, category, action, amount);
    if (sinceUpload) addTo(*sinceUpload, category, action, amount);
}

void EventStore::addTo(Tally& target, const std::string& category, const std::string& action, int amount) const {
    int& total = category == keys.earnCategory ? target.earned : target.spent;
    // Widened before adding, so a total at the top of the int range stays there instead of
    // wrapping round.
    total = saturate(static_cast<long long>(total) + amount);

    Entries& entries = target.entries;
    entries[keys.spendTotal] = to_string(target.spent);
    entries[keys.earnTotal] = to_string(target.earned);
    entries["totalInAppPurchaseCount"] = telemetrySetting("totalInAppPurchaseCount");

    std::string& sum = entries[category + action];
    // The sum for a cause lives only as text: "40" and an amount of 15 give "55". A text with
    // anything but digits counts as 0.
    const long long previous = ResourceEventsManager::hasOnlyDigit(sum) ? parseInt(sum).value_or(0) : 0;
    sum = to_string(saturate(previous + amount));

    // From here on the entries are overwritten, not summed, so they tell the state at the latest
    // event.
    entries["userLatestBucks"] = telemetryAmount(ResourceId::Bucks);
    entries[keys.latestAmount] = telemetryAmount(keys.resource);
    entries["userLevel"] = to_string(app().user->level);
    entries["numberOfSessionPlayed"] = telemetrySetting(kKeyNumberOfSessionPlayed);
    entries["currentAppVersion"] = telemetryNumber(app().appVersion);
    entries["totalLeagueCompleted"] = to_string(MapData::getLastCompleteBattleNumber());
}

std::optional<EventStore::Entries> EventStore::beginUpload() {
    if (sinceUpload || !tally.hasEvents()) return std::nullopt;
    // From now on add writes to both tallies. save stores the first, so the settings keep the
    // uploaded events until reset.
    sinceUpload = freshTally();
    return tally.entries;
}

void EventStore::reset() {
    // Emptying sinceUpload is what allows the next beginUpload, whichever branch follows.
    const std::optional<Tally> later = std::exchange(sinceUpload, std::nullopt);
    if (later && later->hasEvents()) {
        tally = *later;
        save();
    } else {
        tally = freshTally();
        settings().setString(keys.settingsKey, "");
    }
}

EventStore::Tally EventStore::freshTally() const {
    // The amount is read at this moment, so it marks where the new tally starts.
    return {.entries = {{keys.initialAmount, telemetryAmount(keys.resource)}}};
}

}  // namespace game
