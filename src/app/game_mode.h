#pragma once
// The kinds of match: against bots (Online and EndlessOnline are presented with a
// matchmaking screen), and a realtime room. Numbers travel and are kept.
enum class GameMode { Online = 0, Offline = 1, EndlessOnline = 2, EndlessOffline = 3, Multiplayer = 4 };
