/*
 * Checks the static helpers of GameApp for splitting, scaling, capitalizing and finding pictures
 * against known results. Only the picture lookup sets up a stage, for the folder that holds its
 * sheet.
 */
#include <gmock/gmock.h>

#include "game/app/game_app.h"
#include "tests/support/stage.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

TEST(Helpers, SplittingKeepsEveryEmptyPieceButTheLast) {
    // Either separator cuts, and only one empty piece at the end is dropped: ";" splits into two
    // empty pieces and keeps the first.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"2,20;1,80", {"2,20", "1,80"}},
        {"a;;b", {"a", "", "b"}},
        {";a", {"", "a"}},
        {"a;", {"a"}},
        {";", {""}},
        {"", {}},
        {"a|b;c", {"a", "b", "c"}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(GameApp::componentsSeparatedByString(text, ";|"), pieces) << text;
}

TEST(Helpers, TheScaleNeedsBothWidthAndHeight) {
    // A near miss in one dimension is enough for a lower scale: 480 by 320 gives 0.5, but 479 by
    // 320 gives 0.4.
    const std::pair<Size, float> cases[] = {{{4096, 2160}, 2.0F}, {{2208, 1242}, 1.75F}, {{1280, 799}, 1.125F},
                                            {{1024, 768}, 1.0F},  {{480, 320}, 0.5F},    {{479, 320}, 0.4F}};
    for (const auto& [window, scale] : cases) EXPECT_EQ(GameApp::uiScaleFor(window), scale) << window.width;
}

TEST(Helpers, OnlyPlainLettersAreCapitalized) {
    // The brace and the backtick are the ASCII neighbours of z and a, and none of the bytes of é
    // may change.
    EXPECT_EQ(GameApp::capitalizeWord("az Move 2 {é`"), "AZ MOVE 2 {é`");
}

TEST(Helpers, FindsAPictureOnASheet) {
    Stage stage;
    const std::string sheet = stage.dataFolder().write("sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>whole.png</key><dict><key>frame</key><string>{{10,20},{30.5,40}}</string></dict>
        <key>short.png</key><dict><key>frame</key><string>{{10,20},{30}}</string></dict>
    </dict></dict></plist>)");

    EXPECT_THAT(GameApp::getRectForPngImage("whole.png", sheet), FieldsAre(10, 20, 30.5F, 40));
    // A size with one number missing gives all zeros, as an absent picture does, and not the part
    // that could be read.
    EXPECT_THAT(GameApp::getRectForPngImage("short.png", sheet), FieldsAre(0, 0, 0, 0));
    EXPECT_THAT(GameApp::getRectForPngImage("absent.png", sheet), FieldsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace game
