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

namespace {
bool measuresFill = false;
}

void FrameProfile::SetMeasuresFill(bool on) { measuresFill = on; }
bool FrameProfile::MeasuresFill() { return measuresFill; }

void FrameProfile::Begin() { *this = FrameProfile{}; }

}  // namespace engine
