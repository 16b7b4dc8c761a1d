/*
 * Turns the host's events into calls on the listeners of scene nodes. A touch down settles which
 * listeners claim the touch, moves wait for `flush`, and the end of the touch empties the claims.
 * Typing goes to a single keyboard owner, which also takes the keys while it has the keyboard.
 * Handlers may change the scene as they run, so events work on lists gathered beforehand and check
 * again whether a node still listens.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/base/event_watch.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A listener cannot be asked about the wheel through `began`, which acts, so its node's extent speaks for it.
bool coversPoint(const Node& node, Vec2 position) {
    // A node without a size counts as covering every point.
    return node.getContentSize() == Size{} || node.getWorldBounds().contains(position);
}

}  // namespace

// Comparing the listener as well as the node drops a receiver whose node was given another
// listener in mid-touch.
bool Input::Receiver::isListening() const {
    return node && node->isInScene() && node->touchListener == listener;
}

std::vector<Input::Receiver> Input::receiversAt(Vec2 position) const {
    std::vector<Receiver> receivers;
    root.visit([&](Node& node) {
        if (node.touchListener && !node.isPaused() && !node.isClippedAt(position)) {
            receivers.push_back({&node, node.touchListener});
        }
    });
    std::reverse(receivers.begin(), receivers.end());
    return receivers;
}

void Input::touchDown(Vec2 position) {
    const EventScope event("a touch down");
    // There is one finger, so a second touch down first cancels the touch under way.
    touchCancel();
    touch = {position, position, position};
    // Gathered before the keyboard is released, so nodes that a `lost` handler adds do not get
    // this touch.
    const std::vector<Receiver> receivers = receiversAt(position);
    if (const Node* owner = getKeyboardOwner(); owner != nullptr && !owner->getWorldBounds().contains(position)) {
        releaseKeyboard();
    }
    // Say A claims without swallowing, B declines, C claims and swallows, and D lies below: the
    // claims are A and C, and D is not asked.
    for (const Receiver& receiver : receivers) {
        if (!receiver.isListening() || receiver.node->isPaused()) continue;
        if (receiver.listener->began && !receiver.listener->began(touch)) continue;
        claims.push_back(receiver);
        if (receiver.listener->swallows) break;
    }
}

void Input::touchMove(Vec2 position) {
    if (!claims.empty()) pendingMove = position;
}

void Input::flush() {
    const std::optional<Vec2> position = std::exchange(pendingMove, std::nullopt);
    if (!position || *position == touch.position) return;
    const EventScope event("a touch move");
    // `previous` is the last position delivered, not the last one reported: moves to 10, 14 and 20
    // within a frame, from 5, arrive as one move from 5 to 20.
    touch.previous = std::exchange(touch.position, *position);
    // A copy, since a handler may cancel the touch and so empty `claims`.
    for (const Receiver& claim : std::vector(claims)) {
        if (claim.isListening() && !claim.node->isPaused() && claim.listener->moved) claim.listener->moved(touch);
    }
}

void Input::touchUp(Vec2 position) {
    const EventScope event("a touch up");
    touchMove(position);
    // Listeners get the last move before `ended`, so both see the final position.
    flush();
    finishTouch(true);
}

void Input::touchCancel() {
    const EventScope event("a touch cancelled");
    pendingMove.reset();
    finishTouch(false);
}

void Input::finishTouch(bool completed) {
    // The claims are emptied first, so a handler that cancels or starts a touch does not end this
    // one twice.
    for (const Receiver& claim : std::exchange(claims, {})) {
        if (!claim.isListening()) continue;
        // A node paused in mid-touch must not act, but it still has to let go.
        const auto& handler = completed && !claim.node->isPaused() ? claim.listener->ended : claim.listener->cancelled;
        if (handler) handler(touch);
    }
}

void Input::wheel(Vec2 position, float notches) {
    const EventScope event("the wheel");
    // Swallowing nodes met so far, all above the one being asked. A button inside a list lets the
    // turn through to that list, while a dialog that lies outside the list stops it.
    std::vector<const Node*> covers;
    for (const Receiver& receiver : receiversAt(position)) {
        const Node* node = receiver.node.get();
        if (receiver.listener->wheel) {
            // What lies inside a list does not shield the list itself.
            const bool reached = std::ranges::all_of(covers, [&](const Node* cover) { return cover->isWithin(node); });
            if (reached && receiver.listener->wheel(position, notches)) return;
        } else if (receiver.listener->swallows && coversPoint(*node, position)) {
            covers.push_back(node);
        }
    }
}

void Input::key(Key key) {
    const EventScope event("a key");
    if (getKeyboardOwner() != nullptr) {
        if (key != Key::Backspace) {
            // The key is used up here: Back closes the keyboard and does not reach the key
            // listeners.
            releaseKeyboard();
        } else if (const auto erase = typing.erase) {
            erase();
        }
        return;
    }
    std::vector<Weak<Node>> listeners;
    root.visit([&](Node& node) {
        if (node.keyListener) listeners.emplace_back(&node);
    });
    std::reverse(listeners.begin(), listeners.end());
    for (const Weak<Node>& node : listeners) {
        if (!node || !node->isInScene() || node->isPaused()) continue;
        if (const auto listener = node->keyListener) (*listener)(key);
    }
}

void Input::text(std::string_view typed) {
    const EventScope event("typing");
    if (getKeyboardOwner() == nullptr) return;
    if (const auto insert = typing.insert) insert(typed);
}

void Input::giveKeyboard(Node* node, TextListener listener) {
    // The former owner hears `lost` before the new one is set. Giving the keyboard to its present
    // owner only swaps the callbacks.
    if (getKeyboardOwner() != node) releaseKeyboard();
    keyboardOwner = node;
    typing = std::move(listener);
}

void Input::releaseKeyboard() {
    const bool owned = getKeyboardOwner() != nullptr;
    // Cleared before `lost` runs, so that handler may give the keyboard away again without its
    // choice being wiped. An owner that has left the scene is not told.
    const TextListener former = std::exchange(typing, {});
    keyboardOwner = {};
    if (owned && former.lost) former.lost();
}

Node* Input::getKeyboardOwner() const {
    return keyboardOwner && keyboardOwner->isInScene() ? keyboardOwner.get() : nullptr;
}

}  // namespace engine
