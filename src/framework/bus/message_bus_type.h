#pragma once
// The kinds of message on the bus. The numbers are kept as they are.
enum class MessageBusType {
    NONE = 0,
    RequestUpdateRanking = 1,
    UpdatePlayerKillTutorial = 2,
    RequestUpdateShopItem = 3,   // an item was equipped: shop cells and home refresh their look
    UnlockPackageID = 4,         // data: the granted pack's product id (std::string)
    OnClickIAPLock = 5,          // data: the content record of an item sold only in a pack
    UpdateUnlockFeatureIAP = 6,
    OnLeaderboardUpdated = 7,
    UpdateCoinBalance = 8,
    UpdateDiamondBalance = 9,
};
