#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

struct DBProductInfo;
struct DBTavernQuestInfo;
struct TavernParty;

/// The star and the element flags that a quest asks for, each ticked while the party has it. It is in layout points,
/// and centred on its position.
class TavernRequirementMarks : public Node {
public:
    bool init(const DBTavernQuestInfo& quest);
    void markIfAnyRequirementFulfilled(const DBProductInfo& newcomer);
    void unmarkIfAnyRequirementCancelled(const TavernParty& remaining);

private:
    /// These return where what they added ends.
    float addStar(int star);
    float addFlag(int element, float left);

    // A mark's tag is the star or the element that it stands for.
    Node* starMark = nullptr;
    std::vector<Node*> typeMarks;
};

}  // namespace game
