/*
 * Turns a test's state text into its enum value and caches it.
 */
#include "services/analytics/ab_test_model.h"

#include "engine/core/log.h"

ABTestState ABTestModel::ToEnum(const std::string& strEnumValue, ABTestState defaultValue) {
    if (strEnumValue == "NONE") return ABTestState::NONE;
    if (strEnumValue == "STOP") return ABTestState::STOP;
    if (strEnumValue == "RUN") return ABTestState::RUN;
    if (strEnumValue == "FOCUS") return ABTestState::FOCUS;
    engine::Log::Warn("{} undefined", strEnumValue);
    return defaultValue;
}

ABTestState ABTestModel::GetState() {
    // NONE doubles as "not parsed yet". Once another value is cached, later changes to the state
    // text have no effect.
    if (_state == ABTestState::NONE) _state = ToEnum(state, ABTestState::STOP);
    return _state;
}
