#pragma once

#include <string_view>

namespace services {

// The device leaves these in the settings when the game starts it, before the game reads them.
inline constexpr std::string_view kDeviceNameKey = "deviceName";
inline constexpr std::string_view kDeviceOsVersionKey = "deviceOsVersion";
inline constexpr std::string_view kDeviceUuidKey = "deviceUuid";

/// What the game asks of the device that it runs on.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    /// Called once the launch has found its files sound, so that a refused launch leaves none of the device's keys.
    virtual void init() = 0;

    /// Asks for a reminder after a delay. It replaces an earlier request with the same id.
    virtual void showLocalNotification(std::string_view message, int delaySeconds, int id) = 0;
};

}  // namespace services
