#pragma once
// The match-wide enumerations that content records carry: the mode of a map, the
// state of a match, the look state of a fish and what a bot chases. Their numbers
// travel in tables and room messages.

enum class MapMode : int {
    Default = 0,
    SkillEvent = 1,
    GoldenFish = 2,
    DreamTowers = 3,
    Endless = 4,
    PvP = 5,
    Ruins = 6,
    Relic = 7,
    SnowBall = 8,
};

enum class GameState : int { Ready = 0, Tututorial = 1, ReadyToPlay = 2, Playing = 3, Pausing = 4, End = 5, Win = 6 };

// Selects the look and animation of a fish only; logic never reads it.
enum class FishState : int { Idle = 0, Move = 1, Rush = 2, Dead = 3 };

// The kind of target a bot chases; the names double as the object tags it scans for.
enum class TargetEnum : int { Fish = 0, Collectable = 1, Moving = 2, Player = 3, None = 4 };
