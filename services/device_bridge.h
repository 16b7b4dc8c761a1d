#pragma once

#include <string_view>

namespace services {

// The host leaves these in the settings before the game launches.
inline constexpr std::string_view kDeviceNameKey = "deviceName";
inline constexpr std::string_view kDeviceOsVersionKey = "deviceOsVersion";
inline constexpr std::string_view kDeviceUuidKey = "deviceUuid";

/// What the game asks of the device that it runs on.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    /// Asks for a reminder after a delay. It replaces an earlier request with the same id.
    virtual void showLocalNotification(std::string_view message, int delaySeconds, int id) = 0;
};

}  // namespace services
