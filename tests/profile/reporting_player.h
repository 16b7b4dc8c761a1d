#pragma once

#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/app/game_app.h"
#include "tests/support/player.h"

namespace test_support {

/// Gives the telemetry round numbers to report, and texts that need encoding.
inline void prepareKnownDevice(Player& player) {
    player.execute("UPDATE resources SET amount = resid * 100");
    engine::settings().setString("deviceUuid", "id&1");
    engine::settings().setString("deviceName", "Zoë's box");
    engine::settings().setString("deviceOsVersion", "6.1~rc");
    engine::settings().setInt("userDomainIdKey", 3);
}

/// A new player whose requests of the launch have all been answered.
class ReportingPlayer : public testing::Test {
protected:
    ReportingPlayer() {
        while (!player.http().inFlight.empty()) player.step(0);
        launchUrls = takeUrls();
        game::app().appVersion = 1.25F;
    }

    std::vector<std::string> takeUrls() { return std::exchange(player.http().urls, {}); }

    Player player{{.window = {1920, 1080}, .telemetryUrl = "http://server/", .prepare = prepareKnownDevice}};
    std::vector<std::string> launchUrls;
};

}  // namespace test_support
