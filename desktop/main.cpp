#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "desktop/folders.h"
#include "desktop/options.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/base/startup_error.h"
#include "engine/base/system_clock.h"
#include "engine/engine.h"
#include "engine/io/curl_client.h"
#include "engine/platform/window.h"
#include "game/app/game_app.h"
#include "services/local/local_services.h"

namespace desktop {
namespace {

/// Nodes refer to the game, so they must go before it does, however the run ends.
struct SceneCleaner {
    ~SceneCleaner() { engine::Engine::current().clearScene(); }
};

void play(const Options& options) {
    const std::string assets = findAssets(options.assetsFolder);
    const DataFolder data(options.dataFolder);
    engine::Window window({.title = "Glimmerdune", .frameSize = options.size, .fullscreen = options.fullscreen});
    engine::Engine engine({
        .frameSize = options.size,
        .assetsFolder = assets,
        .dataFolder = data.path(),
        .seed = options.seed ? *options.seed : std::random_device{}(),
        .clock = std::make_shared<engine::SystemClock>(),
        .audio = options.mute ? std::make_shared<engine::SilentAudio>() : engine::openAudioDevice(),
        .http = engine::makeCurlClient(),
    });
    window.setIcon("icon.png");
    services::LocalServices services;
    game::GameApp game(services.all, options.telemetryUrl);
    const SceneCleaner cleaner;

    game.launch();
    window.run(engine, game);
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    // A server that hangs up, or a closed log pipe, is no reason to end the game.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor is a limit on file sizes: the write fails, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (const auto options = desktop::parseOptions(argc, argv)) desktop::play(*options);
        return EXIT_SUCCESS;
    } catch (const engine::StartupError& error) {
        std::string line = error.what();
        std::ranges::replace(line, '\n', ' ');
        std::fprintf(stderr, "glimmerdune: %s\n", line.c_str());
        return EXIT_FAILURE;
    }
}
