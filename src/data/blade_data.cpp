/*
 * Copies a blade's ids while sharing its skill record.
 */
#include "data/blade_data.h"

BladeData BladeData::Clone() const {
    BladeData copy;
    copy.Id = Id;
    copy.AssetId = AssetId;
    copy.skillInfo = skillInfo;
    return copy;
}
