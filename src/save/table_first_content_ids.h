#pragma once
// The first rows of the content tables as the saved document's fresh selection:
// read from the holder's tables at each call, so a stored table override counts.
// The saved document's defaults use it unless another source is set.
#include "save/first_content_ids.h"

class TableFirstContentIds final : public FirstContentIds {
public:
    std::string FirstFishId() const override;
    std::string FirstBladeId() const override;
    std::string FirstTrailId() const override;
    std::string FirstMapId() const override;
};
