/*
 * Lays out the required star and element flags in a line, each with a hidden tick tagged with what
 * it stands for. As the party changes, one method shows the ticks that a newcomer earns and the
 * other hides those that the remaining members no longer support.
 */
#include "game/events/tavern_requirement_marks.h"

#include "game/data/rows/db_product_info.h"
#include "game/data/rows/db_tavern_quest_info.h"
#include "game/events/tavern_rules.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

constexpr float kFlagGap = 14;
/// How far from the star's left edge the flags begin, in widths of the star.
constexpr float kFlagsIndent = 3;
constexpr Vec2 kAnchorLeft{0, 0.5F};

/// Hangs a hidden tick on a picture's lower right corner.
Node* addMark(Sprite* picture, int tag, float scale) {
    return addSprite(picture, kReplaceStoreChooseTeamPath + "my-team-sel-mark.png",
                     {.at = Vec2{picture->getContentSize().width - 2, 6},
                      .scale = scale,
                      .name = "markSpr",
                      .tag = tag,
                      .visible = false});
}

}  // namespace

bool TavernRequirementMarks::init(const DBTavernQuestInfo& quest) {
    float right = quest.req_zozo_star > 0 ? addStar(quest.req_zozo_star) : 0;
    // A star 40 wide puts the first flag at 120. Without a star both values are 0 and the flags
    // begin at the left edge.
    float next = kFlagsIndent * right;
    for (const int element : requiredElements(quest)) {
        right = addFlag(element, next);
        next = right + kFlagGap;
    }
    // Uses the end of the last picture and not next, whose trailing gap would shift the centring
    // to the left.
    setContentSize({right, 0});
    setAnchor(kAnchorCenter);
    return true;
}

void TavernRequirementMarks::markIfAnyRequirementFulfilled(const DBProductInfo& newcomer) {
    // The star is a minimum, so a creature of 4 satisfies a demand for 3, whereas an element has
    // to match exactly. starMark is null when the quest asks for no star.
    if (starMark != nullptr && newcomer.star >= starMark->getTag()) starMark->setVisible(true);
    for (Node* mark : typeMarks) {
        if (newcomer.element == mark->getTag()) mark->setVisible(true);
    }
}

// Expects the party without the creature that has just left, and only hides ticks.
void TavernRequirementMarks::unmarkIfAnyRequirementCancelled(const TavernParty& remaining) {
    if (starMark != nullptr && !remaining.hasStar(starMark->getTag())) starMark->setVisible(false);
    for (Node* mark : typeMarks) {
        if (!remaining.hasElement(mark->getTag())) mark->setVisible(false);
    }
}

float TavernRequirementMarks::addStar(int star) {
    Sprite* picture =
        addSprite(this, kReplaceElementPath + "product-star.png", {.name = "starSpr", .anchor = kAnchorLeft});
    picture->add(StorePanel::createLabel(std::to_string(star), 25), {.at = middleOf(picture) - Vec2{0, 1}});
    starMark = addMark(picture, star, 0.5F);
    return picture->getScaledSize().width;
}

float TavernRequirementMarks::addFlag(int element, float left) {
    Sprite* flag = addSprite(this, elementFlag(element),
                             {.at = Vec2{left, 0}, .scale = 0.5F, .name = "typeSpr", .anchor = kAnchorLeft});
    typeMarks.push_back(addMark(flag, element, 1));
    // The flag is drawn at half size, so its scaled width gives the true right edge.
    return left + flag->getScaledSize().width;
}

}  // namespace game
