#pragma once

#include <map>
#include <string>

#include "services/device_bridge.h"

namespace services {

/// Stands in for the phone. Notifications are recorded and logged, never shown.
class LocalDeviceBridge : public DeviceBridge {
public:
    struct Notification {
        std::string message;
        int delaySeconds = 0;
    };

    /// Puts the device's name, system version and a random id in the settings, each only when it is absent.
    void init() override;

    void showLocalNotification(std::string_view message, int delaySeconds, int id) override;

    /// The latest request of each id.
    [[nodiscard]] const std::map<int, Notification>& notifications() const { return requests; }

private:
    std::map<int, Notification> requests;
};

}  // namespace services
