#include "game/profile/telemetry_format.h"

#include <fmt/core.h>

#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/data/resources.h"

namespace game {
namespace {

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

std::string joined(const TelemetryFields& fields, std::string_view beforeValue, std::string_view betweenFields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        if (!text.empty()) text += betweenFields;
        text += fmt::format("{}{}{}", percentEncoded(key), beforeValue, percentEncoded(value));
    }
    return text;
}

}  // namespace

std::string telemetryNumber(float value) {
    return fmt::format("{:g}", value);
}

std::string telemetryAmount(ResourceId resource) {
    return std::to_string(Resources::sharedManager().amountOfResource(resource));
}

std::string telemetrySetting(std::string_view key) {
    return std::to_string(engine::settings().getInt(key));
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (isUnreserved(letter)) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

std::string queryText(const TelemetryFields& fields) {
    return joined(fields, "=", "&");
}

std::string packedText(const TelemetryFields& fields) {
    return joined(fields, "-quillmoor-", "-zeku-");
}

std::string telemetryScript(std::string_view report) {
    const bool hasPaid = engine::settings().getBool(kKeyIsInAppPurchased);
    return fmt::format("{}{}.php", hasPaid ? "send_paid_user_" : "send_unpaid_user_", report);
}

}  // namespace game
