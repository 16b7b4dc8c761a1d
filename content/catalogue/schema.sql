-- The shipped database. The game copies it twice: once as the player's save, and at every launch as the catalogue.
-- Rows are read by column position, so the order of the columns is fixed and the spare ones must stay.

-- The catalogue: filled from the tables beside this file, and only read by the game.

CREATE TABLE product_info (
    productid INTEGER PRIMARY KEY, categoryid INTEGER, name TEXT, level INTEGER, element INTEGER, rarity INTEGER,
    star INTEGER, max_tier INTEGER, spare8 INTEGER, price TEXT, spare10 TEXT, spare11 TEXT, spare12 INTEGER,
    spare13 TEXT, hatch_time TEXT, fusion_recipe TEXT, spare16 TEXT, spare17 TEXT, spare18 TEXT, spare19 TEXT,
    spare20 TEXT, spare21 TEXT, spare22 TEXT
);

CREATE TABLE fighter_info (
    productid INTEGER PRIMARY KEY, name TEXT, power INTEGER, attack INTEGER, defence INTEGER, health INTEGER,
    speed INTEGER, skill_ids TEXT, spare8 INTEGER, spare9 INTEGER, spare10 INTEGER, spare11 INTEGER,
    spare12 INTEGER, spare13 INTEGER, spare14 INTEGER, spare15 INTEGER, spare16 INTEGER, spare17 TEXT, spare18 TEXT,
    spare19 TEXT, spare20 TEXT, spare21 TEXT, spare22 TEXT, spare23 TEXT, spare24 TEXT, spare25 TEXT
);

CREATE TABLE fighter_update (
    fighter_update_id INTEGER PRIMARY KEY, tier INTEGER, rarity INTEGER, power INTEGER, attack INTEGER,
    defence INTEGER, health INTEGER, speed INTEGER, spare8 TEXT, spare9 TEXT, spare10 TEXT, spare11 TEXT,
    spare12 TEXT, spare13 TEXT, spare14 TEXT, spare15 TEXT, spare16 TEXT
);

CREATE TABLE fighter_evolve (
    fighter_evolve_id INTEGER PRIMARY KEY, tier INTEGER, rarity INTEGER, price TEXT, level_cap INTEGER,
    power INTEGER, attack INTEGER, defence INTEGER, health INTEGER, speed INTEGER, spare10 TEXT, spare11 TEXT,
    spare12 TEXT, spare13 TEXT, spare14 TEXT, spare15 TEXT, spare16 TEXT, spare17 TEXT, spare18 TEXT
);

CREATE TABLE skills (
    skillid INTEGER PRIMARY KEY, skill_name TEXT, type INTEGER, unlock_level INTEGER, prices TEXT, attacks TEXT,
    c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE element_factor (
    eleid INTEGER PRIMARY KEY, elementid1 INTEGER, elementid2 INTEGER, factor REAL, c1 TEXT, c2 TEXT, c3 TEXT,
    c4 TEXT, c5 TEXT
);

CREATE TABLE product_joint (
    productid INTEGER, age TEXT, parts TEXT, animations TEXT, frames TEXT, distance TEXT, scale TEXT, c1 TEXT,
    c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, PRIMARY KEY (productid, age)
);

CREATE TABLE levels (
    levelid INTEGER PRIMARY KEY, experience INTEGER, coins INTEGER, bucks INTEGER
);

CREATE TABLE map_info (
    map_id INTEGER PRIMARY KEY, name TEXT, kind INTEGER, spare3 TEXT, spare4 TEXT, spare5 TEXT, spare6 TEXT,
    spare7 TEXT, spare8 TEXT, spare9 TEXT, spare10 TEXT, spare11 TEXT, spare12 TEXT, spare13 TEXT, spare14 TEXT,
    spare15 TEXT
);

CREATE TABLE battle_info (
    battle_id INTEGER PRIMARY KEY, map_id INTEGER, name TEXT, position TEXT, opponents TEXT, spare5 TEXT,
    idle_rates TEXT, win_reward TEXT, spare8 TEXT, spare9 TEXT, stage TEXT, spare11 TEXT, spare12 TEXT,
    spare13 TEXT, spare14 TEXT, spare15 TEXT, spare16 TEXT, spare17 TEXT, spare18 TEXT
);

CREATE TABLE tavern_quests (
    quest_id INTEGER PRIMARY KEY, day_no INTEGER, quest_no INTEGER, quest_name TEXT, quest_time INTEGER,
    req_total_power INTEGER, req_zozo_count INTEGER, req_zozo_types TEXT, req_zozo_star INTEGER, rewards TEXT,
    speed_up_cost INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE products_land (
    products_landid INTEGER PRIMARY KEY, element INTEGER, name TEXT, level_id INTEGER, spare4 INTEGER,
    coin_price INTEGER, bucks_price INTEGER, spare7 INTEGER, spare8 INTEGER, width INTEGER, height INTEGER,
    capacity INTEGER, build_experience INTEGER, spare13 INTEGER, spare14 TEXT, spare15 TEXT, spare16 TEXT,
    spare17 TEXT, spare18 TEXT, spare19 TEXT, spare20 TEXT, spare21 TEXT, spare22 TEXT
);

CREATE TABLE decor (
    decorid INTEGER PRIMARY KEY, category TEXT, themeid INTEGER, name TEXT, bucks_price INTEGER, coin_price INTEGER,
    spare6 INTEGER, spare7 INTEGER, spare8 INTEGER, width INTEGER, height INTEGER, build_experience INTEGER,
    spare12 INTEGER, spare13 INTEGER, spare14 INTEGER, spare15 INTEGER, spare16 INTEGER
);

-- The player's state: shipped empty, but for the starting wallet in `resources`.

CREATE TABLE users (
    uid INTEGER PRIMARY KEY, UDID TEXT, coins INTEGER, bucks INTEGER, experience INTEGER, active_screenid INTEGER,
    level INTEGER, last_visited INTEGER
);

CREATE TABLE screens (
    screenid INTEGER PRIMARY KEY, name TEXT, decorid INTEGER, last_fed INTEGER, last_cleaned INTEGER,
    last_tapped INTEGER, last_loved INTEGER
);

CREATE TABLE resources (
    resid INTEGER PRIMARY KEY, res_name TEXT, display_name TEXT, amount INTEGER, capacity INTEGER,
    bucks_value INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT
);

CREATE TABLE my_product (
    my_productid INTEGER PRIMARY KEY, productid INTEGER, screenid INTEGER, my_name TEXT, time_stamp INTEGER,
    my_level INTEGER, my_tier INTEGER, my_pieces INTEGER, cost TEXT, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT,
    c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_fighter (
    my_fighterid INTEGER PRIMARY KEY, my_productid INTEGER, productid INTEGER, battleid INTEGER, fighter_name TEXT,
    fighter_level INTEGER, power INTEGER, attack INTEGER, defence INTEGER, health INTEGER, speed INTEGER,
    skills TEXT, energy INTEGER, ownership INTEGER, team_info TEXT, winloose_count INTEGER, equipment TEXT,
    locked INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_products_land (
    my_product_landid INTEGER PRIMARY KEY, product_landid INTEGER, my_productid TEXT, screenid INTEGER,
    timestamp INTEGER, tilex INTEGER, tiley INTEGER, land_level INTEGER, last_time_coin_collection INTEGER, c2 TEXT,
    c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT
);

CREATE TABLE active_decor (
    active_decorid INTEGER PRIMARY KEY, decorid INTEGER, screenid INTEGER, positionx INTEGER, positiony INTEGER,
    zindex INTEGER, tilex INTEGER, tiley INTEGER, roadID INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 INTEGER,
    c6 INTEGER
);

CREATE TABLE my_map (
    my_mapid INTEGER PRIMARY KEY, map_id INTEGER, is_unlock INTEGER, is_claim INTEGER, number_of_play INTEGER,
    c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_battle (
    my_battleid INTEGER PRIMARY KEY, battleid INTEGER, is_unlock INTEGER, is_claim INTEGER,
    last_time_collect INTEGER, number_of_play INTEGER, number_of_win INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT,
    c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_tavern_quests (
    my_quest_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, quest_id INTEGER NOT NULL,
    my_quest_day_no INTEGER NOT NULL, starting_time INTEGER NOT NULL, is_forced INTEGER NOT NULL,
    is_rewarded INTEGER NOT NULL, c1 TEXT NOT NULL, c2 TEXT NOT NULL, c3 TEXT NOT NULL, c4 TEXT NOT NULL,
    c5 TEXT NOT NULL, c6 TEXT NOT NULL, c7 TEXT NOT NULL, c8 TEXT NOT NULL, c9 TEXT NOT NULL
);
