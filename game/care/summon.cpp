/*
 * Shows a row of creature packs and sells them. The unlocked offers are kept in memory, and the
 * table builds a cell for each, whose picture and button carry the row as their tag. A press leads
 * through that tag back to its offer, is checked against the player's resources, and then pays and
 * queues the drawn creatures inside one saveTogether, so that neither is kept without the other.
 * Only after that do the panel's own state and the screen change.
 */
#include "game/care/summon.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/io/settings.h"
#include "game/app/any_of.h"
#include "game/care/summon_rules.h"
#include "game/data/map_data.h"
#include "game/data/resources.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/show_goal.h"
#include "game/profile/analytics_event.h"
#include "game/profile/resource_events_manager.h"
#include "game/shop/summon_goal.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kShortageAlertTag = 1;
constexpr int kFrontZ = 10;
constexpr const char* kEventName = "SummonCard";

/// Every price of an offer is one pair.
ResourceAmount pairOf(const std::string& price) {
    return RewardData::resourceReward(price).at(0);
}

void addPriceChip(Node* button, const std::string& price) {
    const auto [resource, amount] = pairOf(price);
    Sprite* icon = addSprite(button, resourceIcon(resource));
    const float iconWidth = icon->getScaledSize().width;
    // Offsets count from the button's middle, so this leaves 5 units between its left edge and the
    // icon. With an icon 40 wide on a button 200 wide, x is 5 + 20 - 100 = -75, and the icon
    // starts at -95.
    icon->setPosition({5 + iconWidth / 2 - middleOf(button).x, 0});
    button->add(StorePanel::createLabel(std::to_string(amount), 26), {.at = Vec2{iconWidth / 4, 0}, .color = kWhite});
}

bool pay(const DBSummonInfo& offer, const std::string& price) {
    // Queued before the payment, yet run only once the commit is made, so a failed purchase makes
    // no sound and sends no event. Price and name are captured as copies because the callback
    // outlives this call.
    afterCommit([price, name = offer.summonName] {
        playSound("coin.mp3");
        sendAnalyticsEvent(kEventName, kEventName, price + "," + name, 1);
    });
    return Resources::sharedManager().addResourceForBuy(price);
}

}  // namespace

Summon* Summon::create() {
    return build<Summon>();
}

bool Summon::init() {
    if (!initWithTouch()) return false;
    loadBackground(kImagesSummonPath + "bg-summon.png");
    loadTopBar();
    loadTitle("SUMMON", kTitleDrop);
    loadCrossButton();
    loadSummonData();
    loadSummon();
    loadResourceBar();
    return true;
}

void Summon::removeFromParentAndCleanup(bool cleanup) {
    ShowGoal::showBuyingGoal(goalBoxOnClose);
    StorePanel::removeFromParentAndCleanup(cleanup);
}

void Summon::loadSummonData() {
    const int reached = MapData::getLastCompleteBattleNumber() + 1;
    for (int id = 1; id <= DBSummonInfo::kOfferCount; ++id) {
        DBSummonInfo offer = DBSummonInfo::create(id);
        // The battle after the last completed one counts as reached: with battle 4 complete, an
        // offer unlocking at 5 is listed and one at 6 is not. Skipped offers leave no gap, so a
        // table row is an index into this list and not a summon id.
        if (reached >= offer.unlockNumber) offers.push_back(std::move(offer));
    }
}

void Summon::loadSummon() {
    const float s = uiScale();
    const Vec2 leftMiddle{50 * s, panelSize.height / 2 - 45 * s};
    offerTable = add(TableView::create(this, {panelSize.width - 50 * s, 380 * s}, ScrollView::Direction::Horizontal),
                     {.at = leftMiddle - scaled(0, 600), .z = kFrontZ});
    offerTable->runAction(act::moveTo(0.3F, leftMiddle - scaled(0, 190)));
}

void Summon::loadResourceBar() {
    Node* chip = loadResourceScorBar(ResourceId::Bucks);
    add(chip, {.at = Vec2{panelSize.width, panelSize.height} - middleOf(chip) - scaled(10, 24), .z = kFrontZ});
    Button* frame = chip->getChildByName("menuResource")->child<Button>("btnResource");
    frame->onPress(inAppCallBack)->setTag(toInt(ResourceId::Bucks));
}

void Summon::inAppCallBack(const Node* sender) {
    if (sender->getTag() != toInt(ResourceId::Bucks)) return;
    audio().playEffect(kImagesMinigameSoundsPath + "resource-tab.mp3");
    openPanel(PanelId::GemShop);
}

void Summon::buttonCallBack(const Node* /*sender*/) {
    playSound("click.mp3");
}

void Summon::fillCell(TableView* /*table*/, Node* cell, int row) {
    // A cell can be filled more than once; without this the new card would be stacked on the
    // earlier one.
    cell->removeAllChildren();
    cell->setScale(uiScale());
    const DBSummonInfo& offer = offers.at(row);
    const auto createBuyButton = [this](const std::string& picture) {
        return ScrollableButton::create(kImagesSummonPath + picture)->setCallback([this](const Node* sender) {
            buy10CallBack(sender);
        });
    };
    Node* card = createBuyButton(offer.packPicture + ".png");
    const Vec2 half = middleOf(card);
    cell->add(card, {.at = half, .tag = row});
    Node* button = createBuyButton("btn-summon.png");
    card->add(button, {.at = Vec2{0, middleOf(button).y - half.y + 40}, .tag = row});
    addPriceChip(button, offer.gemPrice);

    const AwaitedSummon awaited = awaitedSummon();
    // The tutorial's first summon points at the first row and its second at the next. Hiding the
    // close button needs it to exist, which is why init loads it before the table.
    if ((awaited == AwaitedSummon::First && row == 0) || (awaited == AwaitedSummon::Second && row == 1)) {
        addTutorialHand(cell, half + Vec2{75, 0}, 2);
        crossButton->setVisible(false);
    }
}

DBSummonInfo* Summon::offerOf(const Node* sender) {
    const int row = sender->getTag();
    // The range test must come first, since the tag is used as an index. Asking for one star is
    // enough of a probe, because summonCandidates falls back to other grades; an empty answer
    // stops the purchase before anything is paid.
    if (row < 0 || row >= std::ssize(offers) || summonCandidates(offers[row].element, 1).empty()) return nullptr;
    return &offers[row];
}

void Summon::buy10CallBack(const Node* sender) {
    const DBSummonInfo* offer = offerOf(sender);
    if (offer == nullptr) return;
    if (!Resources::checkResourceAvailable(offer->gemPrice, false)) {
        showShortage({"Get Gems", "Buy Now"})->addCrossButton();
        return;
    }
    // Both are read before the purchase, which can move the goal on and so change the answers.
    const int goal = settings().getInt(kKeyGoalNo);
    const bool closes = !ShowGoal::isGoalComplete();
    const bool bought = saveTogether([&] {
        if (const auto [resource, amount] = pairOf(offer->gemPrice); resource == ResourceId::Bucks) {
            ResourceEventsManager::getInstance().addEvent("gaeBuckSpend", kEventName, offer->summonName, amount);
        }
        if (!pay(*offer, offer->gemPrice)) return false;
        // The number of creatures comes from the offer, whatever the method's name suggests.
        queueDraws(*offer, offer->creatureCount);
        // The tutorial's steps are kept with the payment, so that it never asks again for a summon that was paid.
        noteFirstSummon();
        if (closes && isSummonGoal(goal)) ShowGoal::moveOnFrom(goal);
        return true;
    });
    if (!bought) return;
    // Has to be set before showDraws, which may close the panel at once, and the closing is what
    // shows the box.
    if (closes) goalBoxOnClose = goal;
    showDraws();
}

void Summon::buy1CallBack(const Node* sender) {
    DBSummonInfo* offer = offerOf(sender);
    if (offer == nullptr) return;
    const long long waited = static_cast<long long>(GameApp::getTime()) - offer->lastSummonTime;
    // Free from the exact second the cooldown ends: with 3600 seconds, a wait of 3600 is free and
    // 3599 has to be paid. An offer without a cooldown is never free.
    const bool free = offer->hasCooldown() && waited >= offer->cooldownSeconds;
    if (!free && !Resources::checkResourceAvailable(offer->summonPrice, false)) {
        showShortage({"OK"});
        return;
    }
    const bool drawn = saveTogether([&] {
        if (free) {
            afterCommit([] { playSound("click.mp3"); });
            DBSummonInfo::setLastTimeSummon(offer->summonId);
        } else {
            if (!offer->hasCooldown()) {
                ResourceEventsManager::getInstance().addEventForEvo(kEventName, kEventName, offer->summonName,
                                                                    pairOf(offer->summonPrice).amount);
            }
            if (!pay(*offer, offer->summonPrice)) return false;
        }
        queueDraws(*offer, 1);
        return true;
    });
    if (!drawn) return;
    // The saved time was set inside the commit, but this list holds its own copy. Left unchanged,
    // it would make the next press on the open panel count as free again.
    if (free) offer->lastSummonTime = GameApp::getTime();
    showDraws();
}

AlertView* Summon::showShortage(const std::vector<std::string>& buttons) {
    return AlertView::ask("Opps", "Resource Shortage", buttons, this, kShortageAlertTag);
}

void Summon::alertViewCallBack(int alertTag, int buttonIndex) {
    if (alertTag != kShortageAlertTag) return;
    removeFromParent();
    if (buttonIndex == 0) openPanel(PanelId::Video);
    if (buttonIndex == 1) openPanel(PanelId::GemShop);
}

void Summon::queueDraws(const DBSummonInfo& offer, int count) {
    for (int drawn = 0; drawn < count; ++drawn) {
        // Each creature gets its own roll and pick, so one pack can hold the same species twice.
        // The caller has already had offerOf confirm that there is something to pick from.
        const int star = starForRoll(offer.starOdds, randomSource().below(kSummonRolls));
        const std::vector<DBProductInfo> candidates = summonCandidates(offer.element, star);
        const DBProductInfo& species = anyOf(candidates);
        RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, species.productid);
    }
}

void Summon::showDraws() {
    // isGoalComplete is asked afresh, as the purchase may just have moved the goal on; if it is
    // now complete, the panel stays open under the reward queue.
    if (!ShowGoal::isGoalComplete()) removeFromParent();
    openPanel(PanelId::RewardQueue);
}

}  // namespace game
