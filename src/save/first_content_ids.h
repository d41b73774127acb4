#pragma once
// The ids of the first row of the fish, blade, trail and map tables: the selection
// of a fresh document and the map used when none is selected. The content tables
// implement it.
#include <string>

class FirstContentIds {
public:
    virtual ~FirstContentIds() = default;
    virtual std::string FirstFishId() const = 0;
    virtual std::string FirstBladeId() const = 0;
    virtual std::string FirstTrailId() const = 0;
    virtual std::string FirstMapId() const = 0;
};
