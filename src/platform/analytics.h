#pragma once
// Analytics: events with an ordered list of typed parameters, sent to a named
// outlet (the analytics service, the attribution service...), and user
// properties. An event without a parameter list differs from one with an empty list.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::int64_t, double, bool, std::string>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& outlet, const std::string& name,
                          const std::optional<AnalyticsParams>& params) = 0;
    virtual void SetUserProperty(const std::string& outlet, const std::string& key, const std::string& value) = 0;
};

}  // namespace platform
