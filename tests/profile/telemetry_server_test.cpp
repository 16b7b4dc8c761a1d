#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/io/curl_client.h"
#include "engine/io/settings.h"
#include "game/app/game_app.h"
#include "services/local/local_services.h"
#include "tests/support/fakes.h"
#include "tests/support/log_watch.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

/// A first launch that reports over the real network stack to a server that is slow to answer.
class TelemetryServer : public Test {
protected:
    TelemetryServer() {
        settings().setString("deviceUuid", "a b/é");
        server.stall();
        game.onLaunch();
    }
    ~TelemetryServer() override { engine.clearScene(); }

    bool runUntil(const std::function<bool()>& condition) {
        constexpr int kMostFrames = 10'000;
        for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
            engine.step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    static bool storesAreEmpty() {
        return settings().getString("allBuckSpendEvents").empty() &&
               settings().getString("allEvoSpendEvents").empty() && settings().getString("allFoodSpendEvents").empty();
    }

    static Matcher<std::string> reportTo(const std::string& script) {
        return StartsWith("/sablewhiskergp/send_unpaid_user_" + script + ".php?udid=a%20b%2F%C3%A9&");
    }

    LogWatch log;
    TempFolder folder;
    LoopbackServer server;
    Engine engine{{Size{1280, 720}, builtAssetsFolder(), folder.path(), 1, std::make_shared<ManualClock>(),
                   std::make_shared<RecordingAudio>(), makeCurlClient()}};
    services::LocalServices platform;
    GameApp game{platform.all, server.url()};
};

TEST_F(TelemetryServer, TheUploadsWaitForTheStatusAndSurviveErrors) {
    ASSERT_TRUE(runUntil([this] { return server.requests().size() == 2; }));
    EXPECT_FALSE(storesAreEmpty());

    server.answer(500);
    ASSERT_TRUE(runUntil(storesAreEmpty));

    EXPECT_THAT(server.requests(), UnorderedElementsAre(reportTo("current_status"), reportTo("session_activity"),
                                                        reportTo("allBuckSpendEvents"), reportTo("allEvoSpendEvents"),
                                                        reportTo("allFoodSpendEvents")));
}

TEST_F(TelemetryServer, AServerThatIsDownEndsTheChain) {
    server.refuse();
    EXPECT_TRUE(runUntil(storesAreEmpty));
}

}  // namespace
}  // namespace game
