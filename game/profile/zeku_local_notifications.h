#pragma once

#include <string>

namespace game {

/// Asks the device to remind the player later. A request replaces an earlier one of the same id.
class ZEKULocalNotifications {
public:
    static ZEKULocalNotifications& sharedManager();

    void showLocalNotification(const std::string& message, int delaySeconds, int id);
};

}  // namespace game
