#pragma once
// Dotted application versions ("1.4", "2.0.3"): two to four whole numbers. They
// compare part by part from the left; a version lacking a part the other has is the
// lower one (1.2 is below 1.2.0).
#include <optional>
#include <string_view>
#include <vector>

class AppVersion {
public:
    static std::optional<AppVersion> Parse(std::string_view text);
    bool operator<(const AppVersion& other) const { return parts_ < other.parts_; }
    bool operator<=(const AppVersion& other) const { return !(other < *this); }
    bool operator==(const AppVersion& other) const { return parts_ == other.parts_; }

private:
    std::vector<long long> parts_;
};
