#include "game/battle/fighter_bars.h"

#include "game/battle/fight_rules.h"
#include "game/battle/fighter_objects.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr int kFillZ = 2;
constexpr int kGlowZ = 3;
constexpr float kFillSeconds = 0.2F;
constexpr float kBlinkSeconds = 0.4F;
constexpr Color kSkillFillTint{200, 200, 200};
/// The share of its badge's drawing that a level may take, outline and all, which keeps it off the badge's rim.
constexpr float kLevelRoom = 0.66F;

std::string lifeText(int hp, int maxHp) {
    return std::to_string(shownPoints(hp)) + "/" + std::to_string(shownPoints(maxHp));
}

/// `offset` leads from the fighter's feet to the middle of the frame's upper edge.
Sprite* addFrame(const FighterObjects& fighter, const std::string& picture, Vec2 offset) {
    Sprite* frame =
        addSprite(fighter.container->getParent(), kImagesFightPath + picture,
                  {.scale = uiScale(), .z = fighter.container->getZ() + FighterBars::kAboveBodies, .anchor = kTopLeft});
    frame->setFlippedX(!fighter.ownSide);
    frame->setPosition(fighter.container->getPosition() + offset - Vec2{frame->getScaledSize().width / 2, 0});
    return frame;
}

ProgressBar* addFill(Sprite* frame, const std::string& picture, float percent) {
    const bool mirrored = frame->isFlippedX();
    ProgressBar* fill =
        ProgressBar::create(kImagesFightPath + picture, mirrored ? ProgressBar::From::Right : ProgressBar::From::Left);
    fill->setFlippedX(mirrored);
    fill->setPercent(percent);
    return frame->add(fill, {.at = Vec2{0, frame->getContentSize().height}, .z = kFillZ, .anchor = kTopLeft});
}

}  // namespace

FighterBars::FighterBars(const FighterObjects& fighter) {
    // The life bar, with its numbers, goes over the glow of a full skill bar.
    loadSkillBar(fighter);
    loadLifeBar(fighter);
    loadLevelBadge(fighter);
}

void FighterBars::loadLifeBar(const FighterObjects& fighter) {
    lifeBar = addFrame(fighter, "fighter-life-bar.png", scaled(0, -10));
    const float share =
        fighter.stats.hp > 0 ? static_cast<float>(fighter.hp) / static_cast<float>(fighter.stats.hp) : 0;
    lifeFill = addFill(lifeBar.get(), "fighter-life-bar-over.png", share * 100);
    // Added after the fill, so that a full bar does not cover its numbers.
    Label* text = StorePanel::createHeadline(lifeText(fighter.hp, fighter.maxHp), 16, 1.5F);
    hpLabel = lifeBar->add(text, {.at = middleOf(lifeBar.get()), .z = kFillZ});
}

void FighterBars::loadLevelBadge(const FighterObjects& fighter) const {
    const std::string element = std::to_string(fighter.creature.productInfo.element);
    Sprite* badge = addSprite(lifeBar.get(), kReplaceElementLevelBGPath + "fighter-level-element-" + element + ".png",
                              {.name = "imglevelShow"});
    const Size size = badge->getContentSize();
    badge->setPosition(Vec2{-size.width / 4, size.height / 4} + scaled(-5, 5));
    // A giant's level runs to four digits.
    addOnBadge(badge, StorePanel::createHeadline(std::to_string(fighter.level), 20), kLevelRoom,
               {.name = "levelLabel"});
}

void FighterBars::loadSkillBar(const FighterObjects& fighter) {
    skillBar = addFrame(fighter, "fighter-skill-bar.png", scaled(-18 * outward(fighter.side()), -5));
    skillGlow = addSprite(skillBar.get(), kImagesFightPath + "fighter-skill-bar-glow.png",
                          {.at = middleOf(skillBar.get()), .z = kGlowZ, .opacity = 0});
    skillGlow->setFlippedX(!fighter.ownSide);
    skillFill = addFill(skillBar.get(), "fighter-skill-bar-over.png", static_cast<float>(fighter.skillEnergy));
    skillFill->setColor(kSkillFillTint);
}

void FighterBars::showLife(int hp, int maxHp) const {
    hpLabel->setText(lifeText(hp, maxHp));
    lifeFill->runAction(act::progressTo(kFillSeconds, static_cast<float>(lifePercent(hp, maxHp))));
}

void FighterBars::updateSkillBar(int energy) const {
    skillFill->runAction(act::progressTo(kFillSeconds, static_cast<float>(energy)));
    skillGlow->runAfter(kFillSeconds, [glow = skillGlow.get(), energy] {
        glow->stopAllActions();
        if (energy >= kSkillEnergy) {
            glow->runAction(act::loop({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)}));
        } else {
            glow->setOpacity(0);
        }
    });
}

void FighterBars::followBody(int bodyZ) const {
    // In the order that they were built, which a step anew puts last among its equals.
    skillBar->setZ(bodyZ + kAboveBodies);
    lifeBar->setZ(bodyZ + kAboveBodies);
}

void FighterBars::hide() const {
    lifeBar->setVisible(false);
    skillBar->setVisible(false);
}

}  // namespace game
