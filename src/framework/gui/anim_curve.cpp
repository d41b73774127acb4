/*
 * Turns curve text into keys and reads values between them by cubic Hermite interpolation. Parse
 * returns a preset or reads the list item by item, then SmoothSlopes fills in the slopes that the
 * text left out. Evaluate looks up the segment around a time and expects the keys in rising time.
 */
#include "framework/gui/anim_curve.h"

#include <sstream>

namespace GFramework::GUI {
namespace {

// A missing slope is that of the line between the key's neighbours: for 0 0, 1 1, 3 4 the middle
// key gets 4/3, the first 1 and the last 1.5.
void SmoothSlopes(std::vector<CurveKey>& keys, const std::vector<bool>& given) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        float slope = 0;
        if (keys.size() > 1) {
            const CurveKey& a = keys[i == 0 ? 0 : i - 1];
            const CurveKey& b = keys[i + 1 < keys.size() ? i + 1 : i];
            float dt = b.time - a.time;
            slope = dt > 0 ? (b.value - a.value) / dt : 0;
            // End keys keep the slope of their segment; inner peaks stay flat so a
            // curve through a maximum does not overshoot it.
            if (i > 0 && i + 1 < keys.size()) {
                float l = keys[i].value - keys[i - 1].value, r = keys[i + 1].value - keys[i].value;
                // A level side counts too: values 0, 1, 1 give a product of 0 and a flat middle
                // key.
                if (l * r <= 0) slope = 0;
            }
        }
        keys[i].inSlope = keys[i].outSlope = slope;
    }
}

}  // namespace

AnimationCurve AnimationCurve::Parse(const std::string& text, bool* ok) {
    if (ok) *ok = true;
    if (text == "linear") return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    if (text == "easeOut") return AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    if (text == "easeInOut") return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    if (text == "pop") return AnimationCurve({{0, 0.6f, 3, 3}, {0.14f, 1.06f, 0, 0}, {0.22f, 1, 0, 0}});
    if (text == "popOut") return AnimationCurve({{0, 1, 0, 0}, {0.06f, 1.05f, 0, 0}, {0.16f, 0.5f, -6, -6}});
    std::vector<CurveKey> keys;
    std::vector<bool> given;
    std::stringstream all(text);
    std::string item;
    while (std::getline(all, item, ',')) {
        std::stringstream one(item);
        CurveKey k;
        // An item without two numbers fails the whole text, unless it is blank, as after a
        // trailing comma.
        if (!(one >> k.time >> k.value)) {
            if (item.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            if (ok) *ok = false;
            return {};
        }
        // Both slopes must be present; a key with just one has it replaced by a smooth slope.
        bool slopes = static_cast<bool>(one >> k.inSlope >> k.outSlope);
        keys.push_back(k);
        given.push_back(slopes);
    }
    SmoothSlopes(keys, given);
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Here t lies strictly between the first and last times, so there are at least two keys and
    // the search stops within them.
    std::size_t i = 1;
    while (i < keys_.size() && keys_[i].time < t) ++i;
    const CurveKey& a = keys_[i - 1];
    const CurveKey& b = keys_[i];
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float u = (t - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    // Slopes are per unit of time, so dt scales them to u's range. For easeOut at 0.5 this is
    // 0.125 * 2 + 0.5 * 1 = 0.75.
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * dt * a.outSlope + h01 * b.value + h11 * dt * b.inSlope;
}

}  // namespace GFramework::GUI
