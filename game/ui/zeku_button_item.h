#pragma once

#include <string>

namespace game {

/// Describes one button of the context action bar.
struct ZEKUButtonItem {
    static ZEKUButtonItem create(const std::string& image, const std::string& action,
                                 const std::string& frame = "btn-bg-default.png") {
        return {image, action, frame};
    }

    /// The picture's path without ".png".
    std::string imageName;
    /// Becomes the button's node name, by which the delegate tells the buttons apart.
    std::string actionName;
    /// A frame of the sheet "btn-bg.plist".
    std::string backgroundFrame;
};

}  // namespace game
