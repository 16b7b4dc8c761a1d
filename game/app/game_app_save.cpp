#include "game/app/game_app.h"

#include <cstdio>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/startup_error.h"
#include "engine/io/database.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/time_units.h"
#include "game/data/decor_data.h"
#include "game/data/product_data.h"
#include "game/data/product_land_data.h"
#include "game/data/rows/db_screen_info.h"
#include "game/data/rows/db_user_info.h"

namespace game {
namespace {

const std::string kDatabaseName = "scores.sqlite";
const std::string kGameDataFolder = "BinaryDatabase/";

constexpr int kStartingCoins = 1800;
constexpr int kStartingBucks = 24;
constexpr int kIdleScreenSeconds = 4 * kSecondsPerHour;

struct Starter {
    int productId;
    int habitatId;
    Vec2 tile;
};

constexpr Starter kStarters[] = {{2821, 2, {89, 105}}, {2830, 7, {101, 102}}};
constexpr Vec2 kNurseryTile{93, 94};

/// The tables that saves of early versions lack.
constexpr std::string_view kLaterTables[] = {
    "CREATE TABLE IF NOT EXISTS my_products_land (my_product_landid INTEGER PRIMARY KEY, product_landid INTEGER, "
    "my_productid TEXT, screenid INTEGER, timestamp INTEGER, tilex INTEGER, tiley INTEGER, land_level INTEGER, "
    "last_time_coin_collection INTEGER, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT)",
    "CREATE TABLE IF NOT EXISTS my_tavern_quests (my_quest_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "quest_id INTEGER NOT NULL, my_quest_day_no INTEGER NOT NULL, starting_time INTEGER NOT NULL, "
    "is_forced INTEGER NOT NULL, is_rewarded INTEGER NOT NULL, c1 TEXT NOT NULL, c2 TEXT NOT NULL, c3 TEXT NOT NULL, "
    "c4 TEXT NOT NULL, c5 TEXT NOT NULL, c6 TEXT NOT NULL, c7 TEXT NOT NULL, c8 TEXT NOT NULL, c9 TEXT NOT NULL)",
};

std::string savePath() {
    return files().writableFolder() + kDatabaseName;
}

std::string gameDataPath() {
    return files().writableFolder() + kGameDataFolder + kDatabaseName;
}

void copyShippedDatabase(const std::string& path) {
    const std::string shipped = kReplacePath + kDatabaseName;
    const std::optional<std::string> bytes = files().read(shipped);
    if (!bytes) throw StartupError("Cannot read " + files().fullPath(shipped));
    // SQLite would replay what a deleted file left behind into the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());
    if (!files().replace(path, *bytes)) throw StartupError("Cannot write " + path);
}

StartupError cannotWrite(const std::string& path) {
    return StartupError("Cannot write " + path + ": it is read-only or in use, or the disk is full");
}

/// Refuses a file that cannot be read whole or written before anything is written, rather than at its first write.
std::unique_ptr<Database> openDatabase(const std::string& path) {
    auto database = std::make_unique<Database>(path, Database::Mode::Existing);
    // Merely reading a read-only file would leave read-only log files beside it, which outlast mending it.
    if (!database->isOpen() || database->isReadOnly()) throw StartupError("Cannot open " + path + " for writing");
    // Progress is worth a longer wait for another program's lock, such as a backup's, than a setting is.
    static_cast<void>(database->prepare("PRAGMA busy_timeout = 2000").step());
    if (!database->isIntact()) {
        if (database->wasBusy()) throw StartupError::heldByAnotherProgram(path);
        throw StartupError("Cannot open " + path + ": it is damaged");
    }
    if (database->isReadOnly()) throw cannotWrite(path);
    if (!database->executeScript("BEGIN IMMEDIATE; ROLLBACK") && database->wasBusy()) {
        throw StartupError::heldByAnotherProgram(path);
    }
    return database;
}

/// A selection that fails must not pass for an empty table, or a new player would be put over the old one.
template <class Row>
std::vector<Row> selectOrFail(std::string_view clause) {
    std::optional<std::vector<Row>> rows = Row::trySelect(clause);
    if (!rows) throw StartupError("Cannot read the table " + std::string(Row::kTableName) + " of " + savePath());
    return std::move(*rows);
}

DBScreenInfo firstScreen() {
    const int now = GameApp::getTime();
    DBScreenInfo screen;
    screen.name = "Village 1";
    screen.decorid = 1;
    screen.last_fed = screen.last_cleaned = now;
    screen.last_tapped = screen.last_loved = saturate(static_cast<long long>(now) - kIdleScreenSeconds);
    return screen;
}

DBUserInfo newPlayer() {
    DBUserInfo player;
    player.UDID = "deviceUDID";
    player.coins = kStartingCoins;
    player.bucks = kStartingBucks;
    player.active_screenid = 1;
    player.level = 1;
    return player;
}

}  // namespace

void GameApp::openKeptSave() {
    if (!files().exists(savePath())) return;
    saveDatabase = openDatabase(savePath());
    reloadTanks();
    static_cast<void>(selectOrFail<DBUserInfo>({}));
}

void GameApp::createEditableCopyOfDatabaseIfNeeded() {
    if (!files().exists(savePath())) copyShippedDatabase(savePath());
}

void GameApp::createEditableCopyOfDatabaseBinaryIfNeeded() {
    const std::string folder = files().writableFolder() + kGameDataFolder;
    if (!files().createFolder(folder)) throw StartupError("Cannot create " + folder);
    copyShippedDatabase(gameDataPath());
}

void GameApp::initializeDatabase() {
    gameDataDatabase = openDatabase(gameDataPath());
    if (!saveDatabase) saveDatabase = openDatabase(savePath());
    // The settings join the save's transactions before anything is written, so that every action pays and grants
    // in one commit, and what a kill left owing is finished first.
    if (!saveDatabase->useWriteAheadLog() || !settings().joinTransactionsOf(*saveDatabase)) {
        throw cannotWrite(savePath());
    }
}

void GameApp::storeLaunch(const std::function<bool()>& writes) {
    if (!saveTogether(writes)) throw cannotWrite(savePath());
}

void GameApp::loadScoresFromDB() {
    // Nothing is written before both of these have been read.
    reloadTanks();
    const std::vector<DBUserInfo> players = selectOrFail<DBUserInfo>({});
    // The launch's commit is undone as this leaves it.
    if (!storePlayer(players)) throw cannotWrite(savePath());
    executeUpdateSql();
    if (players.empty() || DBActiveDecor::numberOfDecorid(DBDecorInfo::kNurseryId) == 0) addDefaultObjects();

    ProductData::reloadProductData();
    ProductLandData::reloadProductLandData();
    DecorData::reloadDecorData();
}

void GameApp::reloadTanks() {
    screens.clear();
    for (const DBScreenInfo& screen : selectOrFail<DBScreenInfo>("ORDER BY screenid LIMIT 1000")) {
        screens.push_back(std::make_unique<DBScreenInfo>(screen));
    }
}

bool GameApp::storePlayer(const std::vector<DBUserInfo>& players) {
    if (screens.empty()) {
        screens.push_back(std::make_unique<DBScreenInfo>(firstScreen()));
        if (!screens.back()->insertIntoDatabase()) return false;
    }
    user = std::make_unique<DBUserInfo>(players.empty() ? newPlayer() : players.back());
    user->last_visited = getTime();
    user->setExpCurrentAndRemain();
    const bool screenExists = user->active_screenid >= 1 && user->active_screenid <= std::ssize(screens);
    currentScreenIndex = screenExists ? user->active_screenid - 1 : 0;
    return players.empty() ? user->insertIntoDatabase() : user->updateDatabase();
}

void GameApp::executeUpdateSql() const {
    // A table that cannot be made is reported by whatever needs it.
    for (const std::string_view statement : kLaterTables) static_cast<void>(saveDatabase->execute(statement));
}

void GameApp::addDefaultObjects() const {
    for (const Starter& starter : kStarters) {
        const bool hasCreature = ProductData::createProductInDatabase(starter.productId, false) != nullptr;
        const bool hasHabitat = ProductLandData::createProductLandInDatabase(starter.habitatId, starter.tile);
        if (hasCreature && hasHabitat) {
            ProductLandData::addProductInProductLand(static_cast<int>(products.size()) - 1,
                                                     static_cast<int>(productLands.size()) - 1);
        }
    }
    DecorData::createDecorInDatabase(DBDecorInfo::kNurseryId, kNurseryTile, 0);
}

}  // namespace game
