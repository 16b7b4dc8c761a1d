#pragma once

#include <string>
#include <utility>

namespace game {

/// Describes one button of the context action bar.
struct ZEKUButtonItem {
    static ZEKUButtonItem create(std::string image, std::string action, std::string frame = "btn-bg-default.png") {
        return {std::move(image), std::move(action), std::move(frame)};
    }

    /// The picture's path without ".png".
    std::string imageName;
    /// Becomes the button's node name, by which the delegate tells the buttons apart.
    std::string actionName;
    /// A frame of the sheet "btn-bg.plist".
    std::string backgroundFrame;
};

}  // namespace game
