/*
 * Checks that JSON and property lists load into the same kind of tree. Each text is written to a
 * file in the stage's data folder and read back, and values are then reached by key and index.
 * Text that cannot be parsed gives an empty document and a logged error.
 */
#include "engine/io/document.h"

#include <gmock/gmock.h>

#include "tests/support/stage.h"

namespace engine {
namespace {

class Documents : public testing::Test {
protected:
    Document json(std::string_view text) { return Document::fromJsonFile(stage.dataFolder().write("a.json", text)); }
    Document propertyList(const std::string& text) {
        return Document::fromPropertyListFile(stage.dataFolder().write("a.plist", "<plist>" + text + "</plist>"));
    }

    test_support::Stage stage;
};

TEST_F(Documents, JsonIsReadAsATree) {
    const Document root = json(R"({"days": [{"amount": 16777217, "id": "7"}, null], "share": 0.25})");
    // This is 2 to the 24th plus 1, which a float cannot hold. Read through a float it would come
    // out as 16777216.
    EXPECT_EQ(root["days"].at(0)["amount"].asInt(), 16777217);
    EXPECT_EQ(root["days"].at(0)["id"].asInt(), 7);
    EXPECT_EQ(root["share"].asFloat(), 0.25F);
    // There is no tenth day. The lookups pass through the gap and end in the fallback.
    EXPECT_EQ(root["days"].at(9)["amount"].asInt(-1), -1);
}

TEST_F(Documents, PropertyListsAreReadAsATree) {
    const Document root = propertyList(
        "\n<dict> <key>blank</key> <string> </string> <key>none</key> <dict> </dict>"
        "<key>list</key> <array><integer>-3</integer><real>1.5</real><true/><string>a &amp; b</string></array></dict>");
    // Space inside a string counts, while space between elements does not.
    EXPECT_EQ(root["blank"].text, " ");
    EXPECT_EQ(root["none"].kind, Document::Kind::Dictionary);
    EXPECT_EQ(root["list"].at(0).asInt(), -3);
    EXPECT_EQ(root["list"].at(1).asFloat(), 1.5F);
    EXPECT_EQ(root["list"].at(2).asInt(), 1);
    EXPECT_EQ(root["list"].at(3).text, "a & b");
}

TEST_F(Documents, MissingFilesAreEmptyAndMalformedOnesAreLoggedToo) {
    EXPECT_TRUE(Document::fromPropertyListFile("absent.plist").isEmpty());

    stage.log().expectError("malformed");
    // The brackets match, but such deep nesting must be refused rather than exhaust the stack.
    const std::string bottomless = std::string(20'000, '[') + std::string(20'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\": "), bottomless}) {
        EXPECT_TRUE(json(text).isEmpty());
    }
    for (const char* text : {"", "<dict>", "<dict><key>a</key></dict>", "<dict><true/></dict>", "<real>x</real>"}) {
        EXPECT_TRUE(propertyList(text).isEmpty()) << text;
    }
    // Three JSON texts and five property lists; the absent file logged no error.
    EXPECT_EQ(stage.log().errors().size(), 8U);
}

}  // namespace
}  // namespace engine
