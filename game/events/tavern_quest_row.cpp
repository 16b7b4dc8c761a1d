/*
 * Builds one row of the board: a picture button that carries the padlock, name, star, time and
 * rewards, and the buttons that the quest's state calls for. Without a start row it is an offer,
 * with isCompleteShown set it gets a Complete button, and otherwise it counts as running. These
 * display fields are read as they stand, so countDownTo must have run on the entry before init.
 * Taps go through connect, which tags a button with the row's index and forwards to a method of
 * the board.
 */
#include "game/events/tavern_quest_row.h"

#include <algorithm>

#include "game/events/tavern_quest.h"
#include "game/events/tavern_reward_cell.h"
#include "game/ui/scrollable_button.h"

namespace game {
namespace {

const std::string kUnlockedPicture = kReplaceTavernQuestPath + "btn-tavern-quest-unlocked.png";
const std::string kLockedPicture = kReplaceTavernQuestPath + "btn-tavern-quest-locked.png";
constexpr int kLockedTag = 0;
constexpr int kUnlockedTag = 1;

// From the middle of the row's picture. The name has the upper line to itself, so that a long one clears the timer.
constexpr Vec2 kLockPlace{-370, 40};
constexpr Vec2 kNamePlace{-328, 34};
// The name starts at -328, so it ends by 57 at the latest, short of the reward cell's middle at
// 120.
constexpr float kNameRoom = 385;
constexpr float kLowerLine = -24;
constexpr float kRewardX = 120;
// Complete lands at 300, speed-up at 280 and cancel at 400, all within the 470 from the row's
// middle to its edge.
constexpr float kCompleteX = kRewardX + 180;
constexpr float kSpeedUpX = kRewardX + 160;
constexpr float kCancelX = kSpeedUpX + 120;
constexpr Vec2 kAnchorLeft{0, 0.5F};

/// The gem and its number, centred together.
void addPrice(Node* button, int cost) {
    constexpr float kGap = 5;
    constexpr float kLine = -13;
    Sprite* gem = addSprite(button, resourceIcon(ResourceId::Bucks), {.scale = 0.5F, .anchor = kAnchorLeft});
    Label* amount = button->add(StorePanel::createHeadline(std::to_string(cost), 25, 2), {.anchor = kAnchorLeft});
    const float gemRoom = gem->getScaledSize().width + kGap;
    // Starts half the total width left of the middle. With gemRoom 30 and a number 40 wide, the
    // gem begins at -35 and the number runs from -5 to 35.
    const float left = -(gemRoom + amount->getContentSize().width) / 2;
    gem->setPosition({left, kLine});
    amount->setPosition({left + gemRoom, kLine});
}

}  // namespace

bool TavernQuestRow::init(TavernQuest* owner, const TavernQuestInfo& quest, int rowIndex) {
    board = owner;
    index = rowIndex;
    setContentSize(kSize);
    questButton = add(ScrollableButton::create(kReplaceTavernQuestPath + "tavern-quest-back.png"),
                      {.at = kSize.center(), .name = "questButton"});
    // This handler stays in force only for an offer. For a started quest addAction connects the
    // same button again, to the handler of its green button.
    connect(questButton, &TavernQuest::questButtonCallBack);
    loadDescription(quest.questInfo);
    if (quest.myQuestInfo.my_quest_id == 0) return true;

    // The padlock is created open, so a single toggle closes it for a started quest.
    lockQuestCallBack(lockButton);
    if (quest.isCompleteShown) {
        addAction(kCompleteX, &TavernQuest::collectRewardCallBack)
            ->add(StorePanel::createHeadline("Complete", 30, 2), {.at = Vec2{0, 3}});
        timerLabel->setText("");
    } else {
        // Has to be set before showSecondsLeft, which ignores the call while it is false.
        isRunning = true;
        loadRunningButtons(quest.questInfo.speed_up_cost);
        showSecondsLeft(quest.questSecondsLeft);
    }
    return true;
}

void TavernQuestRow::showSecondsLeft(int seconds) {
    if (isRunning) TavernQuest::setTimer(timerLabel, seconds);
}

/// The padlock is only an ornament that answers a tap.
void TavernQuestRow::lockQuestCallBack(ScrollableButton* lock) {
    // The tag records which picture is up, so an open padlock means that this call closes it. Both
    // button states get the new picture, or a press would show the old one.
    const bool locks = lock->getTag() == kUnlockedTag;
    for (const auto state : {ScrollableButton::State::Normal, ScrollableButton::State::Pressed}) {
        lock->setImage(locks ? kLockedPicture : kUnlockedPicture, state);
    }
    lock->setTag(locks ? kLockedTag : kUnlockedTag);
}

void TavernQuestRow::loadDescription(const DBTavernQuestInfo& quest) {
    lockButton = questButton->add(ScrollableButton::create(kUnlockedPicture)->setCallback(lockQuestCallBack),
                                  {.at = kLockPlace, .tag = kUnlockedTag});
    Label* name = questButton->add(StorePanel::createHeadline(quest.quest_name, 30, 2),
                                   {.at = kNamePlace, .anchor = kAnchorLeft});
    // The cap at 1 means that a long name shrinks to fit while a short one is not blown up.
    name->setScale(std::min(1.0F, scaleForWidth(name, kNameRoom)));

    Sprite* starBox = addSprite(questButton, kReplaceTavernQuestPath + "tavern-quest-star-back.png",
                                {.at = Vec2{kNamePlace.x, kLowerLine}, .anchor = kAnchorLeft});
    starBox->add(StorePanel::loadProductStar(quest.req_zozo_star, 20, 3),
                 {.at = middleOf(starBox), .anchor = kAnchorCenter});

    // Shows the quest's length until init blanks it for a complete quest or replaces it with the
    // countdown for a running one.
    timerLabel = questButton->add(StorePanel::createHeadline(std::to_string(quest.quest_time) + " hours", 25, 2),
                                  {.at = Vec2{0, kLowerLine}, .name = "timerLbl"});
    questButton->add(createTavernRewardCell(kReplaceTavernQuestPath + "tavern-quest-reward-cell.png", quest.rewards),
                     {.at = Vec2{kRewardX, 0}});
}

void TavernQuestRow::loadRunningButtons(int speedUpCost) {
    ScrollableButton* speedUp = addAction(kSpeedUpX, &TavernQuest::forceQuestCompleteCallBack);
    if (speedUpCost > 0) {
        // Two lines need a taller button.
        speedUp->getImage()->setScaleY(1.4F);
        speedUp->add(StorePanel::createHeadline("Instant", 28, 2), {.at = Vec2{0, 17}});
        addPrice(speedUp, speedUpCost);
    } else {
        speedUp->add(StorePanel::createHeadline("Free", 30, 2), {.at = Vec2{0, 3}});
    }
    // Connected directly and not through addAction, which would also bind the row's own button, so
    // that a tap beside the cross would cancel the quest.
    connect(questButton->add(ScrollableButton::create(kReplaceButtonPath + "btn-cross-normal.png"),
                             {.at = Vec2{kCancelX, 0}, .scale = 0.85F, .name = "cancelButton"}),
            &TavernQuest::cancelQuestCallBack);
}

ScrollableButton* TavernQuestRow::addAction(float x, Handler handler) {
    ScrollableButton* action = questButton->add(
        ScrollableButton::create(kReplaceButtonPath + "btn-rect-cir-green-nor.png"), {.at = Vec2{x, 0}});
    connect(action, handler);
    connect(questButton, handler);
    return action;
}

void TavernQuestRow::connect(ScrollableButton* button, Handler handler) const {
    button->setTag(index);
    // The callback copies the board's pointer and the handler and does not refer to the row. The
    // board has to outlive the button.
    button->setCallback([owner = board, handler](Node* sender) { (owner->*handler)(sender); });
}

}  // namespace game
