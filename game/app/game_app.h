#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/handle.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"
#include "game/app/shared_store.h"

namespace engine {
class Database;
}

namespace services {
struct Services;
}

namespace game {

class GameHud;
class GameNode;
class UKOMap;
struct DBScreenInfo;
struct DBUserInfo;
struct DecorData;
struct NurseryData;
struct ProductData;
struct ProductLandData;

/// The application: it runs the launch, and holds the state that every feature shares. Nothing is saved when it goes
/// to the background or ends, because the save and the settings are written as things happen.
class GameApp : public Application {
public:
    /// Without a `telemetryBase` ("http://host:port") no telemetry leaves the machine.
    explicit GameApp(services::Services& platform, std::string telemetryBase = {});
    ~GameApp() override;

    /// Null before the launch and after the end. `app()` is the short way to say it.
    static GameApp* sharedApplication();

    /// This launch's one T, default-constructed on first use and destroyed with the app.
    template <class T>
    static T& shared() {
        return sharedApplication()->singletons.get<T>();
    }

    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// Purchases, rewarded videos, analytics and the device.
    [[nodiscard]] services::Services& services() const { return platformServices; }
    /// The screen whose creatures and objects the registries hold.
    [[nodiscard]] int activeScreenId() const;

    /// Splits at every character of `separators`. Empty pieces stay, except after the last separator.
    static std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separators);
    static std::string convertCharToString(const unsigned char* text);
    static std::string capitalizeWord(std::string text);
    /// Seconds since 1970, as the 32 bits that the save has room for.
    static int getTime();
    /// Whether `node` is a direct child of `parent`. It may be null or gone.
    static bool isContainObject(const Node* parent, const Node* node);
    static bool isImageExistInProject(std::string_view path);
    static std::string documentDirectoryForProduct(int productId);
    static std::string directoryForProduct(int productId);
    /// Where a picture lies on a sprite sheet; all zero when the sheet does not have it.
    static Rect getRectForPngImage(std::string_view picture, std::string_view plistPath);
    static float uiScaleFor(Size window);

    std::string creatureNoun = "Zozo";
    Weak<GameHud> gameHud;
    Weak<GameNode> gameNode;
    /// The campaign hub while it is open.
    Weak<UKOMap> campaignMap;
    int panelCounter = 0;
    /// Multiplies nearly every position, size and font size.
    float uiScale = 1;
    bool jigsawPopupMode = false;

    std::string packageName = "com.quillmoor.glimmerdune";
    std::string telemetryUrl;
    std::string deviceUuid;
    std::string osVersion;
    std::string deviceName;
    float appVersion = 0;
    float lastDbUpdateVersion = 0;

    std::unique_ptr<Database> saveDatabase;
    std::unique_ptr<Database> gameDataDatabase;
    std::unique_ptr<DBUserInfo> user;
    std::vector<std::unique_ptr<DBScreenInfo>> screens;
    int currentScreenIndex = 0;

    int fightMapId = 0;
    int fightBattleId = 0;
    /// Also the team that team selection edits.
    FightMode fightMode = FightMode::Campaign;

    /// The highlighted village object, as its type and its index.
    std::vector<int> highlightedObject;
    /// Catalogue ids of what is about to be placed on the village map.
    std::vector<int> pendingPlacementIds;
    /// Indexes into `productLands` of the habitats that can take the creature being placed.
    std::vector<int> candidateHabitats;
    /// Index into `nurseries` of the one that a bought egg goes to.
    int selectedNurseryIndex = 0;
    MapMode mapMode = MapMode::Normal;
    bool objectTouchClaimed = false;
    bool objectTouchBlocked = false;
    /// While false, which is how the game ships, the registries build no map nodes.
    bool villageObjectsReady = false;

    /// Index into `products` of the creature that the detail panel shows.
    int selectedProductIndex = 0;
    /// The grown creatures of the active screen, oldest first.
    std::vector<std::unique_ptr<ProductData>> products;
    std::vector<std::unique_ptr<ProductData>> eggs;
    std::vector<std::unique_ptr<ProductLandData>> productLands;
    std::vector<std::unique_ptr<DecorData>> decors;
    std::vector<std::unique_ptr<NurseryData>> nurseries;

private:
    void startServices();
    void initVariable();
    static void recordLaunch();
    static void saveUserDataVariablesForTheFirstTime();

    /// Opens a save that is already there and reads what the launch reads of it, so that one that cannot be used ends
    /// the launch before anything is written or logged, and the data folder stays as it was.
    void openKeptSave();
    static void createEditableCopyOfDatabaseIfNeeded();
    static void createEditableCopyOfDatabaseBinaryIfNeeded();
    /// Opens both files, and joins the settings to the save's transactions.
    void initializeDatabase();
    /// Runs the launch's writes as one commit. A launch whose commit the disk refuses ends.
    static void storeLaunch(const std::function<bool()>& writes);
    void loadScoresFromDB();
    void reloadTanks();
    void executeUpdateSql() const;
    [[nodiscard]] bool storePlayer(const std::vector<DBUserInfo>& players);
    void addDefaultObjects() const;

    services::Services& platformServices;
    SharedStore singletons;
};

[[nodiscard]] inline GameApp& app() {
    return *GameApp::sharedApplication();
}

}  // namespace game
