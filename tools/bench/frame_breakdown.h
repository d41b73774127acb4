#pragma once
// Small helpers shared by the benchmarks: medians and percentiles, and one line
// telling where a frame's time went, read from the engine's frame profile.
#include "engine/core/frame_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

inline double Median(const std::vector<double>& v) { return Percentile(v, 0.5); }

// The parts of the frame that took a tenth of a millisecond or more, then what
// was read and uploaded.
inline std::string Breakdown(const engine::FrameProfile& p) {
    using engine::FrameProfile;
    std::string out;
    for (int i = 0; i < FrameProfile::PartCount; ++i) {
        auto part = static_cast<FrameProfile::Part>(i);
        double ms = p.Seconds(part) * 1000;
        if (ms >= 0.1) out += fmt::format("{} {:.1f}, ", FrameProfile::PartName(part), ms);
    }
    out += fmt::format("decode {:.1f} ms in {} files ({} from the reader), upload {:.1f} ms in {} ({} glyph pages), "
                       "{} objects made",
                       p.FileSeconds() * 1000, p.Counted(FrameProfile::FilesRead), p.Counted(FrameProfile::PagesStreamed),
                       p.UploadSeconds() * 1000, p.Counted(FrameProfile::Uploads),
                       p.Counted(FrameProfile::GlyphUploads), p.Counted(FrameProfile::ObjectsMade));
    return out;
}

}  // namespace bench
