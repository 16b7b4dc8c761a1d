/*
 * Passes one event to the analytics service that the app holds. The dispatch has to follow the log
 * call, or it would leave without this event.
 */
#include "game/profile/analytics_event.h"

#include "game/app/game_app.h"
#include "services/services.h"

namespace game {

void sendAnalyticsEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    services::Analytics& analytics = app().services().analytics;
    analytics.logEvent(category, action, label, value);
    analytics.dispatchNow();
}

}  // namespace game
