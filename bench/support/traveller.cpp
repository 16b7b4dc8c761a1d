/*
 * Plays through trips in the real game and times what each screen costs. The constructor outfits
 * one player and keeps a copy of the saved data, which relaunch restores so that each launch
 * starts from the same state. travel visits the screens of a trip in turn, then times the way back
 * to the village; each visit times the opening first and the frames after it. The scripted player
 * only records the sounds asked for, so playSounds passes them to a real mixer within the timed
 * work.
 */
#include "bench/support/traveller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "bench/support/measures.h"
#include "engine/audio/mixer_audio.h"
#include "engine/base/pages.h"
#include "engine/engine.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "tests/support/kill_switch.h"

namespace bench {
namespace {

using engine::Node;

/// A software driver takes far longer over a frame than the game does, so only some are really drawn.
constexpr int kDrawEvery = 6;

/// Closes whatever has been put on the HUD since it was made.
class HudMark {
public:
    HudMark() {
        for (Node* child : game::hud()->getChildren()) residents.emplace_back(child);
    }

    void closeNewPanels() const {
        // Gathered before any is removed, since removal changes the list of children being walked.
        // The references are weak because removing one panel may destroy another.
        std::vector<engine::Weak<Node>> panels;
        for (Node* child : game::hud()->getChildren()) {
            const auto isChild = [child](const auto& resident) { return resident.get() == child; };
            if (std::ranges::none_of(residents, isChild)) panels.emplace_back(child);
        }
        for (const auto& panel : panels) {
            if (panel) panel->removeFromParent();
        }
    }

private:
    std::vector<engine::Weak<Node>> residents;
};

}  // namespace

Traveller::Traveller(engine::Size size)
    : window({.title = "bench_screens", .frameSize = size, .vsync = false}), player(2, {.window = size}) {
    outfitTraveller();
    // The game is quit before its folder is copied, so the copy is not taken from a running game.
    player.quit();
    firstSave.copyFrom(player.dataFolder());
    player.launch();
}

Traveller::~Traveller() = default;

void Traveller::relaunch() {
    player.quit();
    player.dataFolder().copyFrom(firstSave);
    // Undoes any time that a trip skipped, such as the hour in finishQuest.
    player.clock().set(test_support::kLaunchTime);
    player.launch();
    player.returnToVillage();
    // The old mixer is let go before another is opened. Clearing the remembered music makes
    // playSounds start the track again, as it acts only on a change.
    mixer.reset();
    mixer = engine::openAudioDevice();
    music.clear();
    longestReturn = 0;
    playSounds();
    present();
    // A new process has no used memory to spare either.
    engine::releaseFreeHeap();
}

std::vector<Visit> Traveller::travel(const Trip& trip) {
    const HudMark mark;
    std::vector<Visit> visits;
    for (const Screen& screen : trip) {
        try {
            visits.push_back(visit(screen));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(screen.name + ": " + error.what());
        }
    }
    // Done before the clock starts, so that dismissing it does not count as part of the way back.
    if (player.sees("Cancel")) player.tap("Cancel");
    const double wayBack = millisecondsFor([&] {
        mark.closeNewPanels();
        game::GameNode::startCulling(false);
        player.step();
        present();
    });
    longestReturn = std::max(longestReturn, wayBack);
    return visits;
}

Visit Traveller::visit(const Screen& screen) {
    if (screen.prepare) screen.prepare(player);
    // Hands over the sounds that the preparation asked for, so that they are not charged to the
    // opening.
    playSounds();
    Visit visit{screen.name};
    const int syncsBefore = test_support::syncsCounted();
    visit.opening = millisecondsFor([&] {
        screen.open(player);
        player.step();
        playSounds();
        present();
    });
    // Read before watching begins, so that syncs made by later frames are left out.
    visit.syncs = test_support::syncsCounted() - syncsBefore;
    watch(visit, screen.seconds);
    visit.peakMemory = peakMemoryMiB();
    return visit;
}

void Traveller::linger(float seconds) {
    Visit unrecorded;
    watch(unrecorded, seconds);
}

void Traveller::watch(Visit& visit, float seconds) {
    const auto frames = static_cast<int>(seconds / test_support::kFrameSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
        visit.frames.push_back(millisecondsFor([this] {
            player.step();
            playSounds();
            batchOnly.beginFrame(engine::frameSize());
            player.getEngine().draw(batchOnly);
            batchOnly.endFrame();
        }));
        visit.mostDrawCalls = std::max(visit.mostDrawCalls, batchOnly.stats().drawCalls);
        // Frames 6, 12, 18 and so on are also presented, timed apart from the batching figure
        // above.
        if (frame % kDrawEvery != 0) continue;
        visit.slowestDrawn = std::max(visit.slowestDrawn, millisecondsFor([this] { present(); }));
    }
}

void Traveller::playSounds() {
    test_support::RecordingAudio& asked = player.audio();
    // Emptying each list as it is handed over keeps a sound from being loaded or played twice for
    // one request.
    for (const std::string& effect : std::exchange(asked.preloaded, {})) mixer->preloadEffect(effect);
    for (const std::string& effect : asked.effects) mixer->playEffect(effect);
    asked.effects.clear();
    if (asked.music == music) return;
    music = asked.music;
    // An empty name means that the game wants silence.
    music.empty() ? mixer->stopMusic() : mixer->playMusic(music);
}

void Traveller::present() {
    window.present(player.getEngine());
}

}  // namespace bench
