#include "game/profile/zeku_local_notifications.h"

#include "game/app/game_app.h"
#include "services/services.h"

namespace game {

ZEKULocalNotifications& ZEKULocalNotifications::sharedManager() {
    return GameApp::shared<ZEKULocalNotifications>();
}

void ZEKULocalNotifications::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    app().services().device.showLocalNotification(message, delaySeconds, id);
}

}  // namespace game
