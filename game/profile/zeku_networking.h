#pragma once

#include <map>
#include <string>

namespace game {

/// Sends the telemetry: plain GET requests with everything in the query, never retried. Nothing leaves the machine
/// without both a server and a device id.
class ZEKUNetworking {
public:
    static ZEKUNetworking& getInstance();

    /// Once a launch, for paying players too. Its answer starts the upload of the spend and earn events.
    void sendUnPaidUserCurrentStatus();
    /// The three flags are (1, 0, 0) for a start, (0, 1, 0) for a loss and (0, 0, 1) for a win.
    void sendUserBattleStatus(int battleId, int attempt, int loose, int win);
    /// Reported during the player's first session only.
    void sendUserActivity(const std::string& name);
    void sendBuckSpendEventsOfPreviousSession(const std::string& udid, int session,
                                              const std::map<std::string, std::string>& events,
                                              const std::string& script);

private:
    void sendUnPaidUserCurrentStatusData(const std::string& udid, const std::string& query);
    void sendUserBattleStatusData(const std::string& udid, int battleId, const std::string& query);
    void sendUserActivityToServer(const std::string& udid, int session, const std::string& data);
};

}  // namespace game
