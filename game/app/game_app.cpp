#include "game/app/game_app.h"

#include <array>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/numbers.h"
#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "engine/scene/node.h"
#include "game/app/build_settings.h"
#include "game/app/constants.h"
#include "game/data/decor_data.h"
#include "game/data/nursery_data.h"
#include "game/data/product_data.h"
#include "game/data/product_land_data.h"
#include "game/data/rows/db_screen_info.h"
#include "game/data/rows/db_user_info.h"
#include "game/shop/ad_mob_controller.h"
#include "game/shop/in_app_controller.h"
#include "game/village/game_node.h"
#include "services/services.h"

namespace game {
namespace {

constexpr int kAnalyticsDispatchSeconds = 2;

struct ScaleStep {
    Size leastWindow;
    float uiScale;
};

constexpr std::array<ScaleStep, 9> kScaleSteps{{
    {{2048, 1280}, 2.0F},
    {{1792, 1120}, 1.75F},
    {{1536, 960}, 1.5F},
    {{1280, 800}, 1.25F},
    {{1152, 720}, 1.125F},
    {{960, 640}, 1.0F},
    {{840, 560}, 0.875F},
    {{720, 480}, 0.75F},
    {{480, 320}, 0.5F},
}};
constexpr float kSmallestScale = 0.4F;

/// The game's only global. Everything else that lasts for a launch hangs from it.
GameApp* runningApp = nullptr;

std::string deviceText(std::string_view key) {
    const std::string text = settings().getString(key);
    return text.empty() ? "0" : text;
}

}  // namespace

GameApp::GameApp(services::Services& platform, std::string telemetryBase)
    : telemetryUrl(std::move(telemetryBase)), platformServices(platform) {}

GameApp::~GameApp() {
    if (runningApp != this) return;
    settings().leaveTransactions();
    platformServices.purchases.setListener(nullptr);
    platformServices.videos.setListener(nullptr);
    audio().stopMusic();
    audio().stopEffects();
    // A creature may hold a node, whose destructor may still ask for the app.
    products.clear();
    singletons.clear();
    runningApp = nullptr;
}

GameApp* GameApp::sharedApplication() {
    return runningApp;
}

void GameApp::onLaunch() {
    runningApp = this;
    openKeptSave();
    startServices();
    audio().playMusic(kReplaceSoundPath + "background.mp3");
    createEditableCopyOfDatabaseIfNeeded();
    createEditableCopyOfDatabaseBinaryIfNeeded();
    initializeDatabase();
    // Whatever the launch writes, up to the village's first frame, is one commit with one wait for the disk: the
    // device's keys, the player, the launch's counters and what the village sets up.
    storeLaunch([this] {
        platformServices.device.init();
        initVariable();
        // No video is ready or watched at the start of a launch; "isAdWatchCompleted" is kept, since it stands for
        // gems that are owed until they are claimed.
        settings().setBool(kKeyIsAdAvailable, false);
        loadScoresFromDB();
        recordLaunch();
        Engine::current().runScene(GameNode::createScene());
        return true;
    });
}

void GameApp::onBackground() {
    Engine::current().stopFrames();
    audio().pauseMusic();
    audio().pauseEffects();
}

void GameApp::onForeground() {
    Engine::current().startFrames();
    audio().resumeMusic();
    audio().resumeEffects();
}

void GameApp::startServices() {
    platformServices.purchases.init();
    platformServices.purchases.setListener(&InAppController::sharedManager());

    platformServices.analytics.init();
    platformServices.analytics.logEvent("GameApp", "0", "0", 1);
    platformServices.analytics.logScreen("GameApp");
    platformServices.analytics.dispatchPeriodically(kAnalyticsDispatchSeconds);

    platformServices.videos.init();
    platformServices.videos.setListener(&AdMobController::sharedManager());
}

void GameApp::initVariable() {
    appVersion = parseFloat(kVersionName).value_or(0);
    uiScale = uiScaleFor(frameSize());
    osVersion = deviceText(services::kDeviceOsVersionKey);
    deviceName = deviceText(services::kDeviceNameKey);
    deviceUuid = deviceText(services::kDeviceUuidKey);
    lastDbUpdateVersion = appVersion;
    settings().setFloat("lastDBUpdateVersion", lastDbUpdateVersion);
}

float GameApp::uiScaleFor(Size window) {
    for (const auto& [least, scale] : kScaleSteps) {
        if (window.width >= least.width && window.height >= least.height) return scale;
    }
    return kSmallestScale;
}

int GameApp::activeScreenId() const {
    return screens.at(currentScreenIndex)->screenid;
}

}  // namespace game
