#pragma once
// Spawns coins (sinking from the top) and chests (lying at the bottom) while the
// match is played, on its own clocks and up to caps; only for players who switched
// ads off or in the modes presented as online.
#include "data/match_enums.h"
#include "engine/core/component.h"

class CoinGameplayManager : public engine::Component {
public:
    bool isInit = false;
    GameState curGameState = GameState::Ready;
    float DelayCoinInit = 0, DelayChestInit = 0;
    float IntervalCoinInit = 0, IntervalChestInit = 0;
    float CurIntervalCoin = 0, CurIntervalChest = 0;
    int MaxCoinAtTime = 0, MaxChestAtTime = 0;
    int CoinCount = 0, ChestCount = 0;

    void Init();
    void UpdateGameState(GameState gameState) { curGameState = gameState; }
    void AddCoinCount(int value) { CoinCount += value; }
    void AddChestCount(int value) { ChestCount += value; }
    void SpawnCoin();
    void SpawnChest();

    void Update() override;
};
