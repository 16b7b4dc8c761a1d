#pragma once

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/app/prelude.h"

namespace game {

class ScrollableButton;
class TavernQuest;
struct DBTavernQuestInfo;
struct TavernQuestInfo;

/// One quest on the board, in layout points. It shows one state, and the board builds a new row when that changes.
class TavernQuestRow : public Node {
public:
    static constexpr Size kSize{940, 170};

    bool init(TavernQuest* owner, const TavernQuestInfo& quest, int rowIndex);
    /// Only a running quest has a countdown.
    void showSecondsLeft(int seconds);

private:
    using Handler = void (TavernQuest::*)(Node* sender);

    static void lockQuestCallBack(ScrollableButton* lock);

    void loadDescription(const DBTavernQuestInfo& quest);
    void loadRunningButtons(int speedUpCost);
    /// The green button, which a tap anywhere on the row then stands for.
    ScrollableButton* addAction(float x, Handler handler);
    void connect(ScrollableButton* button, Handler handler) const;

    TavernQuest* board = nullptr;
    int index = 0;
    bool isRunning = false;
    ScrollableButton* questButton = nullptr;
    ScrollableButton* lockButton = nullptr;
    Label* timerLabel = nullptr;
};

}  // namespace game
