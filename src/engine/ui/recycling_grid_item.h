#pragma once
// Base of the cells a recycling grid places: the grid sets which position the
// cell shows now and which template it came from; a cell may be given another
// position of its template at any time, so it keeps no state of its own beyond
// what its owner binds.
#include "engine/core/component.h"

#include <string>

namespace engine {

class RecyclingGrid;

class RecyclingGridItem : public Component {
public:
    const std::string& TemplateName() const { return templateName_; }
    int ItemIndex() const { return itemIndex_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    RecyclingGrid* Grid() const { return grid_; }

private:
    friend class RecyclingGrid;
    std::string templateName_;
    int itemIndex_ = -1;
    int row_ = -1, column_ = -1;
    RecyclingGrid* grid_ = nullptr;
    bool used_ = false;  // asked for in the current fill
};

}  // namespace engine
