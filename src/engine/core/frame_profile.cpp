/*
 * Keeps one shared record of the current frame's times and counts, and runs the nested section
 * timers that feed it. Open timers form a stack linked through openSection: each remembers the
 * timer around it and, on closing, hands its whole time outwards. A section's own total therefore
 * leaves out what ran inside it, while outermost time waits in pendingSections_ until Add credits
 * it to a part.
 */
#include "engine/core/frame_profile.h"

namespace engine {

FrameProfile& FrameProfile::Current() {
    static FrameProfile profile;
    return profile;
}

const char* FrameProfile::PartName(Part part) {
    static const char* names[PartCount] = {"events", "loads",  "fixed",  "update", "routines", "animation",
                                           "late",   "layout", "build", "submit", "present",  "release", "wait"};
    return part < PartCount ? names[part] : "?";
}

const char* FrameProfile::CountName(Count count) {
    static const char* names[CountCount] = {"steps", "files", "streamed", "uploads", "glyphs", "objects", "scenes", "evicted", "calls", "waiting"};
    return count < CountCount ? names[count] : "?";
}

const char* FrameProfile::SectionName(Section section) {
    static const char* names[SectionCount] = {"overlap", "bots", "navigation", "fish"};
    return section < SectionCount ? names[section] : "?";
}

namespace {
bool measuresFill = false;
FrameProfile::SectionTimer* openSection = nullptr;  // the innermost section being timed (main thread only)
}  // namespace

bool FrameProfile::timesSections_ = false;

void FrameProfile::SetTimesSections(bool on) { timesSections_ = on; }

void FrameProfile::SectionTimer::Open(Section section) {
    section_ = section;
    open_ = true;
    outer_ = openSection;
    openSection = this;
    start_ = std::chrono::steady_clock::now();
}

void FrameProfile::SectionTimer::Close() {
    double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    FrameProfile& profile = Current();
    // With 2 ms of overlap queries inside 5 ms of bot thinking, queries gain 2 and thinking gains
    // 3; only the outer 5 reaches pendingSections_, so nothing is counted twice.
    profile.sections_[section_] += whole - nested_;
    if (outer_)
        outer_->nested_ += whole;
    else
        profile.pendingSections_ += whole;
    openSection = outer_;
}

void FrameProfile::SetMeasuresFill(bool on) { measuresFill = on; }
bool FrameProfile::MeasuresFill() { return measuresFill; }

void FrameProfile::Begin() { *this = FrameProfile{}; }

}  // namespace engine
