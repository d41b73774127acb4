#pragma once
// A keyed curve, value over time, as views and element animations use it: keys of
// time and value with in and out slopes, cubic between keys, flat outside them.
#include <string>
#include <vector>

namespace GFramework::GUI {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
    // "t v, t v, ..." or "t v in out, ..."; keys without slopes get smooth ones.
    // Named presets: "easeOut", "easeInOut", "linear", "pop" (overshoots then settles).
    static AnimationCurve Parse(const std::string& text, bool* ok = nullptr);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }
    float FirstTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float LastTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace GFramework::GUI
