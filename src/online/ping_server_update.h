#pragma once
// The lobby's ping label: the region and the round trip, refreshed twice a second,
// green below 100 ms, yellow below 300, red above.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/singleton/type_name.h"

#include <string>

namespace engine {
class Label;
}

class PingServerUpdate : public engine::Component {
public:
    GFRAMEWORK_TYPE_NAME(PingServerUpdate)
    engine::Ref<engine::Label> pingText;
    int curPingValue = 0;
    std::string colorStr;
    std::string cloudServerRegion;
    float invervalPing = 0.5f;
    double curTime = 0;

    void OnEnabled() override;
    void Update() override;
    void UpdateServer();
    // The colour of a ping.
    static const char* ColorOf(int ping);
    // The label's text.
    std::string Format() const;
};
