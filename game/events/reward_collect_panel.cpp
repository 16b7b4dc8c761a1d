#include "game/events/reward_collect_panel.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/care/my_collection.h"
#include "game/data/product_data.h"
#include "game/events/card_face.h"
#include "game/events/show_goal.h"
#include "game/shop/summon_goal.h"
#include "game/ui/guide.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 0.2F;
constexpr int kCardsInTopRow = 5;

bool cannotBeGranted(const QueuedReward& entry) {
    return DBProductInfo::create(entry.id).productid == 0;
}

void settle(Node* card, Vec2 at, float scale) {
    card->runAction(act::scaleTo(kSettleSeconds, scale));
    card->runAction(act::moveTo(kSettleSeconds, at));
}

}  // namespace

RewardCollectPanel* RewardCollectPanel::create() {
    return build<RewardCollectPanel>();
}

void RewardCollectPanel::addRewardInGacha(int type, int id) {
    std::vector<QueuedReward> queue = readRewardQueue();
    queue.push_back({type, id});
    writeRewardQueue(queue);
}

void RewardCollectPanel::removeRewardFromGacha(int type, int id) {
    std::vector<QueuedReward> queue = readRewardQueue();
    if (const auto found = std::ranges::find(queue, QueuedReward{type, id}); found != queue.end()) queue.erase(found);
    writeRewardQueue(queue);
}

bool RewardCollectPanel::init() {
    if (!initWithTouch()) return false;
    loadBackgroundColor();
    loadFullScreen("Reward", kImagesSummonPath + "bg-summon.png");
    crossButton->onPress([this](Node*) { okBtnCallBack(); });
    loadRewardData();
    showNextCard();
    return true;
}

void RewardCollectPanel::loadRewardData() {
    // Opening writes nothing: an entry that can never be granted is left out here, and leaves the queue in the commit
    // of the cards.
    entries = readRewardQueue();
    std::erase_if(entries, cannotBeGranted);
}

void RewardCollectPanel::showNextCard() {
    if (cards.size() >= entries.size()) return;
    const Vec2 aboveWindow{panelSize.width / 2, 2 * panelSize.height};
    cards.push_back(add(loadProductInfo(DBProductInfo::create(entries[cards.size()].id), true),
                        {.at = aboveWindow, .scale = 1.5F * uiScale(), .anchor = kAnchorCenter}));
    startRewardAnimation(cards.back());
}

void RewardCollectPanel::startRewardAnimation(Node* card) {
    const Action showFace = hideCardFace(card, kSettleSeconds);
    playSound("summon-showing.mp3");
    const auto goOn = [this, card] { entries.size() == 1 ? loadOkButton() : parkCard(card); };
    card->runAction(
        act::sequence({act::moveTo(0.5F, panelSize.center()), act::jumpBy(0.3F, {}, 20, 1), act::rotateBy(0.3F, 0, 360),
                       showFace, act::delay(kSettleSeconds), act::call(goOn)}));
}

void RewardCollectPanel::parkCard(Node* card) {
    const auto parkedBefore = static_cast<float>(cards.size() - 1);
    settle(card, Vec2{0, panelSize.height} + scaled(75 + 110 * parkedBefore, -200), 0.7F * uiScale());
    card->runAfter(kSettleSeconds, [this] {
        if (cards.size() < entries.size()) return showNextCard();
        spreadCards();
        loadOkButton();
    });
}

void RewardCollectPanel::spreadCards() {
    for (int i = 0; i < std::ssize(cards); ++i) {
        const bool inTopRow = i < kCardsInTopRow;
        const auto column = static_cast<float>(inTopRow ? i : i - kCardsInTopRow);
        settle(cards[i], Vec2{0, panelSize.height} + scaled(170 + 200 * column, inTopRow ? -200 : -400), uiScale());
    }
}

void RewardCollectPanel::loadOkButton() {
    Button* button = addButton(this, createButtonWithTitle(kReplaceButtonPath + "btn-rect-green.png", "OK", 35),
                               {.at = Vec2{panelSize.width / 2, 60 * uiScale()}, .scale = 1.5F * uiScale()},
                               [this](Node*) { okBtnCallBack(); });
    if (isSummonGoal(settings().getInt(kKeyGoalNo)) && settings().getInt(kKeySummonGoalKey) == 2) {
        addTutorialHandBeside(button);
    }
}

void RewardCollectPanel::okBtnCallBack() {
    playSound("market-cross.mp3");
    if (!collectReward()) return;
    removeFromParent();
}

bool RewardCollectPanel::collectReward() {
    // Every card is granted and dequeued in one commit; if a creature cannot be saved, all of them stay queued. The
    // tutorial's step past a buying goal is kept with them, so that a cut never asks for that purchase again.
    const int goal = settings().getInt(kKeyGoalNo);
    const bool collected = saveTogether([&] {
        if (isSummonGoal(goal)) ShowGoal::moveOnFrom(goal);
        for (const QueuedReward& entry : entries) {
            // A second panel, opened over this one by a late purchase, may have granted it already.
            if (std::ranges::count(readRewardQueue(), entry) == 0) continue;
            const bool isCreature = entry.type == QueuedReward::kCreature;
            if (isCreature && ProductData::createProductInDatabase(entry.id, false) == nullptr) return false;
            removeRewardFromGacha(entry.type, entry.id);
        }
        // Left queued, it would reopen this panel at every launch.
        std::vector<QueuedReward> left = readRewardQueue();
        std::erase_if(left, cannotBeGranted);
        writeRewardQueue(left);
        return true;
    });
    if (!collected) return false;
    entries.clear();
    if (isSummonGoal(goal)) goalBoxOnClose = goal;
    return true;
}

void RewardCollectPanel::removeFromParentAndCleanup(bool cleanup) {
    ShowGoal::showBuyingGoal(goalBoxOnClose);
    StorePanel::removeFromParentAndCleanup(cleanup);
    // It closes once its creatures are granted, and a collection open underneath must show them.
    MyCollection::refreshIfOpen();
    village()->checkAvailability();
}

}  // namespace game
