/*
 * Splits and converts text, tells the time, and looks up files, pictures and child nodes for the
 * rest of the game. These are static functions that touch no GameApp member, so they need no
 * instance.
 */
#include "game/app/game_app.h"

#include <algorithm>

#include "engine/base/wall_clock.h"
#include "engine/io/document.h"
#include "engine/io/files.h"
#include "engine/scene/node.h"
#include "game/app/constants.h"

namespace game {

std::vector<std::string> GameApp::componentsSeparatedByString(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // "a,,b," split at "," gives "a", "" and "b": cutting off the last comma leaves nothing, which
    // ends the loop. Empty text gives no pieces.
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::string GameApp::convertCharToString(const unsigned char* text) {
    // Building a std::string from a null pointer is undefined behaviour, so null becomes empty
    // text.
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

std::string GameApp::capitalizeWord(std::string text) {
    for (char& letter : text) {
        // Changes every letter, not just the first; bytes outside a to z stay.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

int GameApp::getTime() {
    return static_cast<int>(wallClock().now());
}

bool GameApp::isContainObject(const Node* parent, const Node* node) {
    if (parent == nullptr) return false;
    const std::vector<Node*> children = parent->getChildren();
    // Compares addresses only and never follows node.
    return std::ranges::find(children, node) != children.end();
}

bool GameApp::isImageExistInProject(std::string_view path) {
    return files().exists(path);
}

std::string GameApp::documentDirectoryForProduct(int productId) {
    // Has no slash at the end, unlike directoryForProduct.
    return files().writableFolder() + std::to_string(productId);
}

std::string GameApp::directoryForProduct(int productId) {
    return kReplaceSkeletalAnimationAnimalPath + std::to_string(productId) + "/";
}

Rect GameApp::getRectForPngImage(std::string_view picture, std::string_view plistPath) {
    return Document::fromPropertyListFile(plistPath)["frames"][picture]["frame"].asRect();
}

}  // namespace game
