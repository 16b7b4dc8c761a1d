/*
 * Renames the player and picks an avatar through the profile panel, checking the messages, the
 * price and what is stored. The fixture opens the panel before each test, and submit types a name
 * and confirms it, leaving any refusal or question on screen for the test to answer.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/ui/zeku_score_bar.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

struct Profile : testing::Test {
    // The player is a member and thus launched before this body runs, although it is declared
    // last.
    Profile() { open(); }

    void open() { player.tap(ZEKUScoreBar::sharedManager()->levelButton); }
    void submit(const std::string& name) {
        player.tap("btn-edit-profile-name.png");
        player.tap("nameField");
        player.type(name);
        player.picture("profile-rename");
        player.tap("btn-rect-cir-green-nor-wide.png");
    }
    static std::string storedName() { return settings().getString(kKeyProfileName); }

    Veteran player;
};

TEST_F(Profile, NamesAreCountedInBytesAndOnlyTheFirstIsFree) {
    // The second name has only eight letters, but each é takes two bytes in UTF-8, which makes 16.
    for (const auto& [name, refusal] : {std::pair{"ab", "Name Is Too Short"}, {"éééééééé", "Name Is Too Long"}}) {
        submit(name);
        EXPECT_TRUE(player.sees(refusal));
        player.tap("Ok");
        tapClose(player);
    }
    const std::string fifteenBytes = "Zoë \"O'Ré\" ab";
    // One buck short of the price: the first name must pass all the same, and the second must not.
    setAmount(ResourceId::Bucks, 199);
    submit(fifteenBytes);
    player.returnToVillage();
    open();
    player.picture("profile");
    EXPECT_EQ(player.textOf("nameLabel"), fifteenBytes);

    submit("Ann");
    EXPECT_TRUE(player.sees("Resource Shortage"));
    player.tap("Buy");
    tapClose(player);
    setAmount(ResourceId::Bucks, 200);
    submit("Ann");
    player.tap("No");
    EXPECT_EQ(storedName(), fifteenBytes);
    submit("Ann");
    player.tap("Yes");
    EXPECT_EQ(storedName(), "Ann");
    // Exactly one rename was paid for; the one answered with No cost nothing.
    EXPECT_EQ(amountOf(ResourceId::Bucks), 0);
}

TEST_F(Profile, ShowsThePickedAvatarAndTheTopLevel) {
    reachLevel(60);
    player.tap("avatar-icon-1.png");
    player.picture("profile-avatars");
    player.tap("avatar-icon-14.png");
    EXPECT_EQ(settings().getInt(kKeyProfileAvatarNo), 14);
    EXPECT_TRUE(player.sees("avatar-icon-14.png"));
    EXPECT_TRUE(player.sees("Max Level"));
}

}  // namespace
}  // namespace game
