#include "services/local/local_device_bridge.h"

#include <sys/utsname.h>

#include <random>

#include "engine/base/log.h"
#include "engine/io/settings.h"

namespace services {
namespace {

/// Not from the game's own source of chance: two devices that play the same seed are still two devices.
std::string randomDeviceId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void supply(std::string_view key, std::string_view value) {
    if (!engine::settings().contains(key)) engine::settings().setString(key, value);
}

}  // namespace

void LocalDeviceBridge::init() {
    utsname system{};
    ::uname(&system);
    // The kind of machine, not its host name, which often names its owner.
    supply(kDeviceNameKey, fmt::format("{}-{}", +system.sysname, +system.machine));
    supply(kDeviceOsVersionKey, system.release);
    supply(kDeviceUuidKey, randomDeviceId());
}

void LocalDeviceBridge::showLocalNotification(std::string_view message, int delaySeconds, int id) {
    requests[id] = {std::string(message), delaySeconds};
    engine::logInfo("notification {} in {} s: {}", id, delaySeconds, message);
}

}  // namespace services
