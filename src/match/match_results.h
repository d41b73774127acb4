#pragma once
// The match driver's results: what a match books into the saved document (once a
// match, in one write) and the result screen with its ways on, the first way the
// player picks being the one taken.

class GamePlayManager;

class MatchResults {
public:
    explicit MatchResults(GamePlayManager& match) : match_(match) {}

    // The level, the road's heads (to the map's event road when it has one), the
    // relic trial's count, the Christmas pass's kills and the coins.
    void Book(bool isWin);
    void Show(bool isWin);

private:
    GamePlayManager& match_;
};
