// What a fight looks and sounds like. Only the power effects are waited for; nothing here decides anything.
#include <algorithm>
#include <array>

#include "engine/base/numbers.h"
#include "game/app/any_of.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/battle/fight_rules.h"
#include "game/battle/fight_sounds.h"
#include "game/body/db_product_joint.h"
#include "game/body/one_time_animation.h"
#include "game/village/objects.h"

namespace game {
namespace {

// Depths on the stage, from back to front: fighters at rest, the dim layer, the fighters taking
// part in a skill, and the power effects. A change to one has to keep this order, which the
// assertions below check together with the health bars.
constexpr int kDimZ = 15;
constexpr int kHighlightZ = 20;
constexpr int kCommentaryZ = 20;
constexpr int kPowerZ = 30;
// The last member of a full team rests at kFighterZ + kTeamSize - 1, because finishSkillAttack
// adds the fighter's index to the base depth.
static_assert(Arena::kFighterZ + kTeamSize - 1 + FighterBars::kAboveBodies < kDimZ,
              "the bars of the fighters at rest stay under a skill's dim");
static_assert(kHighlightZ + FighterBars::kAboveBodies < kPowerZ, "a skill's effects land over its fighters' bars");

constexpr std::array kHitEffects{8331, 8332, 8333, 8337};
constexpr int kHealEffect = 8322;
constexpr int kWindUpEffect = 7557;
constexpr int kReloadEffect = 8204;
constexpr int kYoungestAge = 1;

constexpr Color kWeakColor{240, 175, 25};
constexpr float kCommentaryHeight = 50;

// Preloading and showing an effect both take the age from here. If they differed, the body read in
// advance would not be the one the strike asks for.
int ageOfEffect(int effectId) {
    return effectId == kWindUpEffect ? kYoungestAge : Objects::kAgeLevel;
}

std::string folderOfPower(int effectId) {
    return kReplaceSkeletalAnimationPowerPath + std::to_string(effectId) + "/";
}

/// The stand-in for a skill's effect has no sound of its own.
int soundOfSkill(int effectId) {
    return effectId == kHitEffects.front() ? kBlowSound : effectId;
}

/// The species' skills, with a plain hit's effect in the place of any that cannot be shown.
std::vector<int> skillEffectsOf(const FighterObjects& fighter) {
    std::vector<int> effects;
    for (const auto& text : GameApp::componentsSeparatedByString(fighter.creature.fighterInfo.skill_ids, ",")) {
        // Text that is not a number becomes id 0 and goes through the same test as the others.
        const int id = parseInt(text).value_or(0);
        // A joint record of either kind, "b" or "a", is enough for the effect to count as
        // showable.
        const bool hasBody =
            DBProductJoint::create(id, "b")->productid != 0 || DBProductJoint::create(id, "a")->productid != 0;
        effects.push_back(hasBody ? id : kHitEffects.front());
    }
    return effects;
}

// Draws anew at each call, so a fighter with several skills can show a different one each time. An
// empty list falls back to the first hit effect.
int findSkillIdForFighter(const FighterObjects& fighter) {
    const std::vector<int> effects = skillEffectsOf(fighter);
    return effects.empty() ? kHitEffects.front() : anyOf(effects);
}

void preloadPower(int effectId) {
    ProductBody::preload(effectId, ageOfEffect(effectId), folderOfPower(effectId));
}

void preloadSkill(int effectId) {
    preloadPower(effectId);
    audio().preloadEffect(powerSoundPath(soundOfSkill(effectId)));
}

Label* createNumber(const std::string& sign, int amount, Color color) {
    return StorePanel::createHeadline(sign + std::to_string(shownPoints(amount)), 40 * uiScale(), 2)->color(color);
}

void slideTo(Label* label, Vec2 position) {
    // A slide still under way is stopped first, or it would go on pulling the label toward its old
    // goal alongside the new move.
    label->stopAllActions();
    label->runAction(act::moveTo(0.5F, position));
}

}  // namespace

// The hit effects are read without sounds of their own, because a normal hit plays the common blow
// sound, which is read separately below. Skills are gathered from both teams, as any fighter may
// get a turn.
void FightDragon_Auto::preloadEffects() const {
    for (const int effectId : kHitEffects) preloadPower(effectId);
    preloadSkill(kHealEffect);
    for (const FighterId id : arena.everyone()) {
        for (const int effectId : skillEffectsOf(arena[id])) preloadSkill(effectId);
    }
    ProductBody::preload(kWindUpEffect, kYoungestAge, kReplaceSkeletalAnimationOtherPath);
    Arena::preloadDeathEffects(kYoungestAge);
    audio().preloadEffect(powerSoundPath(kBlowSound));
    audio().preloadEffect(kReplaceSoundFightPowerPath + kWindUpSound);
    for (const char* file : {kWalkSound, kEliminationSound}) audio().preloadEffect(kReplaceSoundFightPath + file);
}

void FightDragon_Auto::loadComentry(const std::string& text) {
    const Vec2 place{panelSize.width / 2, kCommentaryHeight * uiScale()};
    // The label is made on first use and then kept, so later texts replace the old one. The slide
    // at the end does nothing visible for a label already in place, but brings back one that
    // hideComentry has moved out.
    if (!commentaryLabel) {
        commentaryLabel = add(createHeadline("", 28 * uiScale(), 2)->box({panelSize.width, 2 * place.y}),
                              {.at = place, .z = kCommentaryZ, .name = "commentaryLabel"});
    }
    commentaryLabel->setText(text);
    slideTo(commentaryLabel.get(), place);
}

void FightDragon_Auto::hideComentry() const {
    if (commentaryLabel) slideTo(commentaryLabel.get(), {panelSize.width / 2, -kCommentaryHeight * uiScale()});
}

// A factor of exactly 1 leaves the number white and without a caption. With 1.5 it turns red under
// "Strong", with 0.5 it takes the weak colour under "Weak".
void FightDragon_Auto::setMinusLabel(int damage, FighterId over, double elementFactor) const {
    Label* number = createNumber("-", damage, kWhite);
    if (elementFactor != 1) {
        const bool strong = elementFactor > 1;
        number->color(strong ? kRed : kWeakColor);
        Label* caption = createHeadline(strong ? "Strong" : "Weak", 30, 2)->color(number->getColor());
        const Size size = number->getContentSize();
        number->add(caption, {.at = Vec2{size.width / 2, size.height + middleOf(caption).y} + scaled(0, 5)});
    }
    arena.floatNumber(number, over);
}

void FightDragon_Auto::setHealLabel(int healed, FighterId over) const {
    arena.floatNumber(createNumber("+", healed, kGreen), over);
}

// The effect is drawn once, before the loop, so all targets of a strike show the same one. A
// healing move also puts the heal effect on everyone on the acting side who takes part, the actor
// included.
void FightDragon_Auto::addStrikeEffects(Side side) {
    const auto addOnParticipants = [this](Side of, int effectId) {
        for (std::size_t n = 0; n < participants(of).size(); ++n) {
            of == Side::Own ? addOpponentPowerAnimationToOwn(n, effectId) : addOwnPowerAnimationToOpponent(n, effectId);
        }
    };
    addOnParticipants(otherSide(side),
                      currentMove.normalHit() ? anyOf(kHitEffects) : findSkillIdForFighter(actorOf(side)));
    if (currentMove.heals()) addOnParticipants(side, kHealEffect);
}

void FightDragon_Auto::addPowerAnimation(FighterId on, int effectId) {
    arena[on].setFightAnimation(FightSequence::Hit);
    FighterAnimation* effect = FighterAnimation::create(effectId, ageOfEffect(effectId), true, folderOfPower(effectId));
    effect->addBlendMode();
    effect->setScaleX(effect->getScaleX() * 1.25F * uiScale() * outward(on.side));
    // The effect is registered before its animation starts, so that setDragonAnimation can
    // recognise it when it ends.
    powerEffects.emplace_back(effect);

    // A normal hit lands between the two fighters, where the target stood before it stepped back.
    const float inward = currentMove.normalHit() ? -Arena::kReach * outward(on.side) : 0;
    add(effect, {.at = arena[on].container->getPosition() + scaled(inward, -30), .z = kPowerZ})->startNewAnimation(0);
    // A normal hit stays silent here because approach has already scheduled its blow sound.
    if (!currentMove.normalHit()) playPowerSound(soundOfSkill(effectId));
}

// The comparison has to come before the removal, which may leave the weak reference empty. An
// effect is removed whether or not it matches; one that outlives its action no longer matches,
// because resolveAction has emptied the list.
bool FightDragon_Auto::ifAnyPowerAnimationMatchWithThis(FighterAnimation* effect) {
    const bool ofThisStrike = std::ranges::count(powerEffects, effect, &Weak<FighterAnimation>::get) > 0;
    effect->removeFromParent();
    return ofThisStrike;
}

// Puts the dim layer over the resting fighters, lifts the participants above it and freezes every
// body except the actor's. finishSkillAttack undoes all three, so a change here needs its
// counterpart there.
void FightDragon_Auto::loadSkillAttack() {
    loadBackgroundColor();
    dimLayer->setZ(kDimZ);
    for (const FighterId id : opponentParticipants) arena[id].setZ(kHighlightZ);
    for (const FighterId id : ownParticipants) arena[id].setZ(kHighlightZ);
    for (const FighterId id : arena.everyone()) {
        if (id != currentMove.actor) arena[id].body->pauseAllPartsActions(true);
    }

    const FighterObjects& actor = arena[currentMove.actor];
    addGrabSkillAnimation(actor);
    Node& container = *actor.container;
    // The actor grows for 1 second and holds for 0.1, so it begins to snap back at 1.1 seconds,
    // just when approach launches the strike. The scale to return to is read now, before the
    // growth starts.
    container.runAction(act::sequence(
        {act::scaleBy(1, 1.25F), act::delay(0.1F), act::scaleTo(0.05F, container.getScaleX(), container.getScaleY())}));
}

void FightDragon_Auto::addGrabSkillAnimation(const FighterObjects& actor) {
    audio().playEffect(kReplaceSoundFightPowerPath + kWindUpSound);
    add(OneTimeAnimation::create(kWindUpEffect, kYoungestAge, true, kReplaceSkeletalAnimationOtherPath),
        {.at = actor.container->getPosition() - scaled(0, 100), .scale = uiScale(), .z = kPowerZ})
        ->startNewAnimation(0);
}

// Returns every fighter to its resting depth, not just the participants. Only bodies marked as
// paused are resumed, which passes over the actor, whom loadSkillAttack left running.
void FightDragon_Auto::finishSkillAttack() {
    removeChild(dimLayer.get());
    for (const FighterId id : arena.everyone()) {
        arena[id].setZ(Arena::kFighterZ + id.index);
        if (arena[id].body->partsPaused) arena[id].body->pauseAllPartsActions(false);
    }
}

void FightDragon_Auto::loadEliminatedAnimation(FighterId fallen) {
    playFightSound(kEliminationSound);
    arena.loadEliminatedAnimation(fallen);
    loadComentry(arena[fallen].creature.productInfo.name + " is eleminated.");
}

// A normal hit is resolved against its first target only, hence index 0. Unlike a death by skill,
// the body is hidden at once and the death animation follows in the same step.
void FightDragon_Auto::deathForHit(Side side) {
    const FighterId fallen = targetsOf(side).front();
    loadEliminatedAnimation(fallen);
    removeTarget(side, 0);
    arena.loadDeadAnimation(fallen, currentMove.actor, kYoungestAge);
}

// The death plays after 0.3 seconds and the body is hidden after 0.8. Both must run before
// completeSkill's reset at 1 second, because n is looked up again in the participant list and the
// actor in currentMove, and the next turn replaces both.
void FightDragon_Auto::deathForSkill(Side side, std::size_t n) {
    runAfter(0.8F, [this, side, n] { removeTarget(side, n); });
    runAfter(0.3F, [this, fallen = targetsOf(side)[n]] {
        arena.loadDeadAnimation(fallen, currentMove.actor, kYoungestAge);
        loadEliminatedAnimation(fallen);
    });
}

void FightDragon_Auto::removeTarget(Side side, std::size_t n) {
    side == Side::Own ? removeOpponentForOwnedHit(n) : removeOwnedForOpponentHit(n);
}

void FightDragon_Auto::loadReloadAnimation(FighterId fighter, FighterId facing) const {
    arena[facing].setFightAnimation(FightSequence::Idle);
    arena.addEffect(kReloadEffect, Objects::kAgeLevel, fighter, 160);
}

}  // namespace game
