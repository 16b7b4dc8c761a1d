#include "game/profile/zeku_networking.h"

#include <fmt/core.h>
#include <cstdio>
#include <functional>
#include <utility>

#include "engine/io/http_client.h"
#include "engine/io/settings.h"
#include "engine/scene/node.h"
#include "game/app/constants.h"
#include "game/data/map_data.h"
#include "game/data/product_data.h"
#include "game/data/rows/db_user_info.h"
#include "game/profile/resource_events_manager.h"
#include "game/profile/telemetry_format.h"

namespace game {
namespace {

using std::to_string;

constexpr int kStatusOk = 200;

/// The team's size, average stars and average level.
std::string teamSummary() {
    const ProductList team = ProductData::getFighterList(app().fightMode);
    float stars = 0;
    float levels = 0;
    for (const ProductData* member : team) {
        stars += static_cast<float>(member->productInfo.star);
        levels += static_cast<float>(member->myFighter.fighter_level);
    }
    const float divisor = team.empty() ? 1 : static_cast<float>(team.size());
    return fmt::format("{}_{}_{}", team.size(), telemetryNumber(stars / divisor), telemetryNumber(levels / divisor));
}

std::string sessionQuery(int session, const std::string& data) {
    return fmt::format("numberOfSessionPlayed={}&data={}", session, data);
}

/// Runs `afterAnswer` whatever the answer is, and at once when there is nobody to send to or nobody to send as.
void send(
    const std::string& script, const std::string& udid, const std::string& query,
    std::function<void()> afterAnswer = [] {}) {
    std::string_view base = app().telemetryUrl;
    if (base.ends_with('/')) base.remove_suffix(1);
    if (base.empty() || udid == "0") {
        afterAnswer();
        return;
    }
    const std::string url = fmt::format("{}/sablewhiskergp/{}?udid={}&{}", base, script, percentEncoded(udid), query);
    http().get(url, [next = std::move(afterAnswer)](const HttpResponse& response) {
        if (response.status == kStatusOk) std::fwrite(response.body.data(), 1, response.body.size(), stdout);
        next();
    });
}

void onCurrentStatusResponse() {
    ResourceEventsManager::getInstance().sendDataToFireBase();
}

void onSpendEventsResponse(std::string_view script) {
    ResourceEventsManager& stores = ResourceEventsManager::getInstance();
    const auto carried = [script](std::string_view store) { return script.find(store) != std::string_view::npos; };
    if (carried(ResourceEventsManager::kBuckEvents)) stores.resetEvent();
    if (carried(ResourceEventsManager::kEvoEvents)) stores.resetEvoEvent();
    if (carried(ResourceEventsManager::kFoodEvents)) stores.resetFoodEvent();
    stores.sendDataToFireBase();
}

}  // namespace

ZEKUNetworking& ZEKUNetworking::getInstance() {
    return GameApp::shared<ZEKUNetworking>();
}

void ZEKUNetworking::sendUnPaidUserCurrentStatus() {
    const Size window = frameSize();
    const TelemetryFields fields{
        {"Play_Start_Date", telemetrySetting(kKeyFirstTimePlayTimeStamp)},
        {"Last_Played", to_string(GameApp::getTime())},
        {"Total_Sessions", telemetrySetting(kKeyNumberOfSessionPlayed)},
        {"Last_Purchase_Time", "0"},
        {"Last_Purchase_Item", "0"},
        {"Last_Purchase_Price", "0"},
        {"User_Level", to_string(app().user->level)},
        {"User_Coins", telemetryAmount(ResourceId::Coins)},
        {"User_Foods", telemetryAmount(ResourceId::Food)},
        {"User_Bucks", telemetryAmount(ResourceId::Bucks)},
        {"User_Energy", "0"},
        {"Country", "0"},
        {"Language", "0"},
        {"Currency", "0"},
        {"c1", "0"},
        {"c2", settings().getString(kKeyCreatedFusionProducts, "0")},
        {"c3", to_string(MapData::getLastCompleteBattleNumber())},
        {"c4", "0"},
        {"c5", app().deviceName},
        {"c6", app().osVersion},
        {"c7", telemetryNumber(app().appVersion)},
        {"c8", telemetryAmount(ResourceId::EvoMaterials)},
        {"c9", telemetryNumber(window.width) + "," + telemetryNumber(window.height)},
    };
    sendUnPaidUserCurrentStatusData(app().deviceUuid, queryText(fields));
}

void ZEKUNetworking::sendUnPaidUserCurrentStatusData(const std::string& udid, const std::string& query) {
    send(telemetryScript("current_status"), udid, query, onCurrentStatusResponse);
}

void ZEKUNetworking::sendUserBattleStatus(int battleId, int attempt, int loose, int win) {
    TelemetryFields fields{
        {"Total_Sessions", telemetrySetting(kKeyNumberOfSessionPlayed)},
        {"Attempt", to_string(attempt)},
        {"Loose", to_string(loose)},
        {"Win", to_string(win)},
        {"User_Level", to_string(app().user->level)},
        {"User_Coins", telemetryAmount(ResourceId::Coins)},
        {"User_Foods", telemetryAmount(ResourceId::Food)},
        {"User_Bucks", telemetryAmount(ResourceId::Bucks)},
        {"User_Energy", "0"},
        {"Domain_Id", telemetrySetting(kKeyUserDomainIdKey)},
        {"c1", telemetryNumber(app().appVersion)},
    };
    if (win >= 1 || loose >= 1) fields.emplace_back(win >= 1 ? "c2" : "c3", teamSummary());
    sendUserBattleStatusData(app().deviceUuid, battleId, queryText(fields));
}

void ZEKUNetworking::sendUserBattleStatusData(const std::string& udid, int battleId, const std::string& query) {
    send(telemetryScript("battle_status"), udid, fmt::format("Battle_Id={}&{}", battleId, query));
}

void ZEKUNetworking::sendUserActivity(const std::string& name) {
    const int session = settings().getInt(kKeyNumberOfSessionPlayed);
    if (session != 1) return;
    const long long start = settings().getInt(kKeySessionStartTimeStamp);
    const long long now = GameApp::getTime();
    const TelemetryFields fields{
        {"Session_Start_Time", to_string(start)},
        {"Last_Played", to_string(now)},
        {name, to_string(now - start + 1)},
        {"userLevel", to_string(app().user->level)},
        {"User_Coins", telemetryAmount(ResourceId::Coins)},
        {"User_Foods", telemetryAmount(ResourceId::Food)},
        {"User_Bucks", telemetryAmount(ResourceId::Bucks)},
        {"User_DomainId", telemetrySetting(kKeyUserDomainIdKey)},
        {"currentAppVersion", telemetryNumber(app().appVersion)},
    };
    sendUserActivityToServer(app().deviceUuid, session, packedText(fields));
}

void ZEKUNetworking::sendUserActivityToServer(const std::string& udid, int session, const std::string& data) {
    send(telemetryScript("session_activity"), udid, sessionQuery(session, data));
}

void ZEKUNetworking::sendBuckSpendEventsOfPreviousSession(const std::string& udid, int session,
                                                          const std::map<std::string, std::string>& events,
                                                          const std::string& script) {
    send(script, udid, sessionQuery(session, packedText({events.begin(), events.end()})),
         [script] { onSpendEventsResponse(script); });
}

}  // namespace game
