#pragma once
// One A/B test: its options with their data and weights, the share of new players
// that join it, its state by name and the option chosen. Its JSON form (by field
// name, the cached state left out) is what the preference store keeps.
#include "engine/core/fields.h"

#include <string>
#include <vector>

enum class ABTestState { NONE = 0, STOP = 1, RUN = 2, FOCUS = 3 };

struct ABTestModel {
#define AB_TEST_MODEL_FIELDS(F)                 \
    F(std::string, abName)                      \
    F(std::vector<std::string>, listOptName)    \
    F(std::vector<std::string>, listOptData)    \
    F(std::vector<int>, percentOpt)             \
    F(int, percentUser, 10)                     \
    F(std::string, state, "FOCUS")              \
    F(int, focusOpIdx, -1)
    ENGINE_FIELDS(ABTestModel, AB_TEST_MODEL_FIELDS)
#undef AB_TEST_MODEL_FIELDS

    ABTestState _state = ABTestState::NONE;

    // Parsed once from `state`; a name that is no state counts as STOP.
    ABTestState GetState();
    // The state named exactly by the text; otherwise a warning and the default.
    static ABTestState ToEnum(const std::string& strEnumValue, ABTestState defaultValue);
};
