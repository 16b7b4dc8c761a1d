/*
 * Sets up one battle fighter and keeps its hit points, energy, body and bars in step. The
 * constructor derives the stats and then loads skills and body; placing it with setHome and giving
 * it bars is left to the caller. Changes to hit points or energy are passed on to the bars when
 * these exist, so a fighter without them works the same.
 */
#include "game/battle/fighter_objects.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/battle/fight_rules.h"
#include "game/body/db_product_joint.h"
#include "game/devtools/sim_fight.h"
#include "game/ui/layout.h"
#include "game/village/objects.h"

namespace game {

std::unique_ptr<FighterObjects> FighterObjects::create(const ProductData& creature, bool ownSide) {
    return std::make_unique<FighterObjects>(creature, std::nullopt, ownSide);
}

std::unique_ptr<FighterObjects> FighterObjects::create(const ProductData& creature, int level, bool ownSide) {
    return std::make_unique<FighterObjects>(creature, level, ownSide);
}

// Members initialise in the order of their declaration, and that order matters: the stats read the
// stored creature, and hp and maxHp read the stats. The player's own product sets the level even
// when grownTo is given.
FighterObjects::FighterObjects(ProductData fightsAs, std::optional<int> grownTo, bool forPlayer)
    : creature(std::move(fightsAs)),
      ownSide(forPlayer),
      stats(FighterAttributes::create(&creature, grownTo.value_or(1))),
      level(ownSide && creature.myProduct ? Objects::productLevel(*creature.myProduct)
                                          : grownTo.value_or(creature.myFighter.fighter_level)),
      hp(stats.hp),
      maxHp(stats.hp) {
    loadSKillInfo();
    loadFighter();
}

void FighterObjects::loadSKillInfo() {
    skills = DBSkillInfo::skillsForProduct(creature.productInfo.productid);
    // Entries with id 0 are dropped, so the list may be shorter than the species' own or empty.
    std::erase_if(skills, [](const DBSkillInfo& skill) { return skill.skillid == 0; });
}

void FighterObjects::loadFighter() {
    const int productId = creature.productInfo.productid;
    container = hold(Node::create());
    body = container->add(FighterAnimation::create(productId, Objects::productAgeLevel(), false));
    body->addShadow();

    const int sizePercent = parseInt(DBProductJoint::create(productId, Objects::prductAgeSuffix())->c1).value_or(0);
    const float scale = uiScale() * getScalePercentage(sizePercent);
    // Creatures are drawn facing left, as the opponents stand.
    container->setScale(scale * outward(side()), scale);
}

int FighterObjects::takeDamage(int damage) {
    // Capped at what is left: 30 damage against 20 hp takes 20 and leaves 0, never a negative
    // value.
    const int taken = std::min(damage, hp);
    hp -= taken;
    updateProgressBar();
    return taken;
}

int FighterObjects::heal() {
    const int healed = healAmount(side(), vitals());
    hp += healed;
    updateProgressBar();
    return healed;
}

void FighterObjects::updateSkill(bool acted) {
    skillEnergy = energyAfter(skillEnergy, acted);
    if (bars) bars->updateSkillBar(skillEnergy);
}

void FighterObjects::setFightAnimation(FightSequence sequence) {
    currentSequence = sequence;
    body->startNewAnimation(toInt(sequence));
}

void FighterObjects::setHome(Vec2 position) {
    home = position;
    container->setPosition(home);
}

void FighterObjects::goHome() {
    setFightAnimation(FightSequence::Idle);
    container->setPosition(home);
}

void FighterObjects::scaleBy(float factor) {
    // Multiplies the present scale, so a positive factor keeps the sign of x, which is the facing,
    // and repeated calls compound.
    container->setScale(container->getScaleX() * factor, container->getScaleY() * factor);
}

void FighterObjects::setZ(int z) const {
    container->setZ(z);
    if (bars) bars->followBody(z);
}

void FighterObjects::hide() const {
    container->setVisible(false);
    if (bars) bars->hide();
}

void FighterObjects::loadProgressBar() {
    bars.emplace(*this);
}

void FighterObjects::updateProgressBar() const {
    if (bars) bars->showLife(hp, maxHp);
}

void FighterObjects::findSimSlot(bool amongOwned) {
    const SimFight* simulator = SimFight::sharedManager();
    if (simulator != nullptr) simSlot = simulator->findSlot(amongOwned, creature.myFighter.my_fighterid);
}

}  // namespace game
