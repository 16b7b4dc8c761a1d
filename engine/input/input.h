#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/handle.h"

namespace engine {

class Node;

/// Takes the host's events, in frame coordinates with y up, and hands them to the listeners in the scene.
class Input {
public:
    explicit Input(Node& sceneRoot) : root(sceneRoot) {}

    /// Fixes the receivers of this touch.
    void touchDown(Vec2 position);
    /// Moves are merged into one a frame. Ignored while no finger is down.
    void touchMove(Vec2 position);
    void touchUp(Vec2 position);
    void touchCancel();
    /// Positive notches, the wheel turned away from the player, scroll towards the start of a list.
    void wheel(Vec2 position, float notches);
    /// Hosts send Back when it is released, and the editing keys when they are pressed or repeat.
    void key(Key key);
    /// Typed UTF-8.
    void text(std::string_view typed);

    /// Sends typing to this node until Enter, or a touch outside it.
    void giveKeyboard(Node* node, TextListener listener);
    void releaseKeyboard();
    [[nodiscard]] Node* getKeyboardOwner() const;

    /// Delivers the merged move. The engine calls it once a frame.
    void flush();

private:
    struct Receiver {
        Weak<Node> node;
        std::shared_ptr<const TouchListener> listener;

        [[nodiscard]] bool isListening() const;
    };

    /// Topmost first, without those that are paused or clipped away at that point.
    [[nodiscard]] std::vector<Receiver> receiversAt(Vec2 position) const;
    void finishTouch(bool completed);

    Node& root;
    Touch touch;
    std::optional<Vec2> pendingMove;
    std::vector<Receiver> claims;
    Weak<Node> keyboardOwner;
    TextListener typing;
};

/// The running engine's input.
Input& input();

}  // namespace engine
