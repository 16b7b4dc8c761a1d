/*
 * Runs the whole game for a scripted test and looks into its save from outside. A launch starts
 * the engine, builds the services, lets the preparation run, and only then creates the game and
 * runs a frame. Quitting takes these down in the opposite order, and `run` is what exists between
 * the two. The queries open the save file on a connection of their own each time, and throw with
 * the statement's text when it fails.
 */
#include "tests/support/player.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/engine.h"
#include "engine/io/database.h"
#include "game/app/game_app.h"
#include "services/local/local_services.h"

namespace test_support {

using namespace engine;

namespace {

// The environment variable replaces only the default size, so a test that asks for another window
// keeps it. The width is parsed from the whole text, which relies on `parseInt` stopping at the
// cross.
Size chooseWindow(Size asked) {
    const char* wanted = std::getenv("GLIMMERDUNE_SIZE");
    if (wanted == nullptr || asked != kDefaultWindow) return asked;
    const std::string_view text = wanted;
    const std::size_t cross = text.find('x');
    const int width = parseInt(text).value_or(0);
    const int height = cross != std::string_view::npos ? parseInt(text.substr(cross + 1)).value_or(0) : 0;
    if (width <= 0 || height <= 0) throw std::runtime_error("GLIMMERDUNE_SIZE must look like 1920x1080");
    return {static_cast<float>(width), static_cast<float>(height)};
}

[[noreturn]] void failQuery(std::string_view sql, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", sql, reason));
}

template <class Read>
auto readFirstRow(const std::string& path, std::string_view sql, Read read) {
    Database save(path, Database::Mode::Existing);
    Statement row = save.prepare(sql);
    const Step result = row.step();
    // An empty result is an error here as much as a failed statement, but with a reason of its
    // own.
    if (result != Step::Row) failQuery(sql, result == Step::Done ? "no row" : save.lastError());
    return read(row);
}

}  // namespace

/// What lives from a launch to its quit.
struct Player::Run {
    // Nodes refer to the game and the services, so they go first.
    ~Run() { Engine::current().clearScene(); }

    // Members go in reverse order, so the game is destroyed before the services it was given.
    services::LocalServices services;
    // Empty while a preparation runs, since the services must be there before the game is.
    std::optional<game::GameApp> app;
};

Player::Player(Launch launchOptions) : options(std::move(launchOptions)) {
    launch(options.prepare);
}

Player::~Player() = default;

void Player::launch(const Preparation& prepare) {
    // Each launch has luck of its own, as it would on a device.
    constexpr std::uint64_t kSeedsApart = 1'000'003;
    // Only the first launch takes these files; a later one would otherwise lose what the game has
    // saved since.
    if (launches == 0 && !options.filesFrom.empty()) dataFolder().copyFrom(options.filesFrom);
    // Seed 1 gives 1 for the first launch and 1000004 for the second, so a run can be repeated
    // though its launches differ.
    startEngine(chooseWindow(options.window), options.seed + kSeedsApart * launches++, options.assetsFolder);
    run = std::make_unique<Run>();
    if (prepare) prepare(*this);
    run->app.emplace(run->services.all, options.telemetryUrl).launch();
    step(0);
}

void Player::quit() {
    // The scene, the game and the services must go while the engine still stands.
    run.reset();
    stopEngine();
}

void Player::relaunch(const Preparation& prepare) {
    quit();
    launch(prepare);
}

void Player::relaunchAfterKill(const Preparation& prepare) {
    const TempFolder snapshot;
    // The copy is taken while the game is still running and put back after it has quit, so the
    // writes of an orderly end do not count.
    snapshot.copyFrom(dataFolder());
    quit();
    dataFolder().copyFrom(snapshot);
    launch(prepare);
}

void Player::background() {
    run->app->enterBackground();
}

void Player::foreground() {
    run->app->enterForeground();
    step();
}

void Player::leaveFor(std::int64_t seconds) {
    background();
    // The clock moves while the game is in the background, so it meets the whole absence at once
    // on its return.
    moveClock(seconds);
    foreground();
}

services::LocalServices& Player::services() const {
    return run->services;
}

std::string Player::savePath() const {
    return dataFolder().path() + "scores.sqlite";
}

int Player::queryInt(std::string_view sql) const {
    return readFirstRow(savePath(), sql, [](const Statement& row) { return row.intAt(0); });
}

std::string Player::queryText(std::string_view sql) const {
    return readFirstRow(savePath(), sql, [](const Statement& row) { return row.textAt(0); });
}

std::vector<std::string> Player::queryRows(std::string_view sql) const {
    Database save(savePath(), Database::Mode::Existing);
    Statement row = save.prepare(sql);
    std::vector<std::string> rows;
    Step result = row.step();
    for (; result == Step::Row; result = row.step()) {
        std::string& text = rows.emplace_back(row.textAt(0));
        for (int column = 1; column < row.columnCount(); ++column) text += '|' + row.textAt(column);
    }
    // The loop ends on a failure as well as at the last row, so the two are told apart here. No
    // rows at all is a valid, empty answer.
    if (result == Step::Failed) failQuery(sql, save.lastError());
    return rows;
}

void Player::execute(const std::string& sql) const {
    // The shipped save is copied only where none exists yet; otherwise the statements change the
    // one that is there.
    std::filesystem::copy_file(options.assetsFolder + "/Replace/scores.sqlite", savePath(),
                               std::filesystem::copy_options::skip_existing);
    Database save(savePath(), Database::Mode::Existing);
    if (!save.executeScript(sql)) failQuery(sql, save.lastError());
}

}  // namespace test_support
