#pragma once
// The top of the Christmas battle pass: its last level and the fragments that
// reach it, from content/configs/xmas_pass.json. The VIP ticket grants it at once.
#include "engine/core/fields.h"

struct XmasPassTop {
#define XMAS_PASS_TOP_FIELDS(F) \
    F(int, lastLevel, 31)       \
    F(float, fragments, 3100)
    ENGINE_FIELDS(XmasPassTop, XMAS_PASS_TOP_FIELDS)
#undef XMAS_PASS_TOP_FIELDS

    static const XmasPassTop& Get();
};
