#pragma once
// Where each frame's time went, for finding slow frames: the frame loop's phases
// timed on the steady clock, and counts of the things that make a frame slow
// (pictures read from files, uploads, objects made, scene loads). The loop starts a
// new record at the top of every frame; read it once Frame() has returned. It is a
// measurement only: nothing in play reads it.
#include <chrono>
#include <cstdint>

namespace engine {

class FrameProfile {
public:
    enum Part {
        Events,      // input and the systems of the events phase
        Loads,       // scene builds
        Fixed,       // fixed steps with physics
        Update,      // first-frame callbacks and updates
        Routines,    // routines, delayed calls and tweens
        Animation,   // clips, rigs, particles, trails, agents
        LateUpdate,
        Layout,
        BuildList,   // drawers filling the draw list (world and UI)
        Submit,      // the list and texture passes handed to GL, uploads included
        Present,     // the swap, where the software rasteriser does its work
        Release,     // end-of-frame routines and freeing destroyed objects
        PresentWait, // waiting for the moment to present: not work
        PartCount
    };
    enum Count {
        FixedSteps,
        FilesRead,       // pictures decoded from files on the main thread (first use or after eviction)
        PagesStreamed,   // pictures taken from the background reader
        Uploads,         // textures made or refreshed from pixels
        GlyphUploads,    // of those, pages of glyphs (or other in-memory pictures)
        ObjectsMade,
        ScenesLoaded,
        PagesEvicted,
        DrawCalls,
        LeftOut,         // draw calls left out while their page is read
        CountCount
    };
    // Stretches of game work timed inside the phases, each without the sections
    // nested in it (an overlap query a bot makes while it thinks counts as a query,
    // not as thinking). Timed only while asked for: a clock read costs a little on
    // every one of them.
    enum Section {
        OverlapQueries,  // circle and point queries of the overlap world
        BotThinking,     // the bots' per-frame thinking: scans, targets, paths asked for
        Navigation,      // walkable-area queries and the agents walking their paths
        FishUpdates,     // every fish's own per-frame update (movement, energy, pickups)
        SectionCount
    };

    static FrameProfile& Current();
    static const char* PartName(Part part);
    static const char* CountName(Count count);
    static const char* SectionName(Section section);

    static void SetTimesSections(bool on);
    static bool TimesSections() { return timesSections_; }

    // The filled-pixel figure costs a little on every draw call: kept only when asked for.
    static void SetMeasuresFill(bool on);
    static bool MeasuresFill();

    void Begin();
    double Seconds(Part part) const { return seconds_[part]; }
    // Every part but the wait for the present's moment.
    double WorkSeconds() const {
        double sum = 0;
        for (int p = 0; p < PartCount; ++p)
            if (p != PresentWait) sum += seconds_[p];
        return sum;
    }
    int Counted(Count count) const { return counts_[count]; }
    // A section's own time (its nested sections left out), and how much of a
    // part's time went to sections, while sections are timed.
    double SectionSeconds(Section section) const { return sections_[section]; }
    double SectionSecondsIn(Part part) const { return sectionsIn_[part]; }
    // Time spent on decoding pictures, part of whichever phase drew them first.
    double FileSeconds() const { return fileSeconds_; }
    double UploadSeconds() const { return uploadSeconds_; }
    // Pixels covered by the frame's triangles, every layer counted (overdraw).
    double FilledPixels() const { return filled_; }

    void Add(Part part, double seconds) {
        seconds_[part] += seconds;
        sectionsIn_[part] += pendingSections_;
        pendingSections_ = 0;
    }
    void Bump(Count count, int n = 1) { counts_[count] += n; }
    void AddFileSeconds(double s) { fileSeconds_ += s; }
    void AddUploadSeconds(double s) { uploadSeconds_ += s; }
    void AddFilled(double pixels) { filled_ += pixels; }

    // Times a section from construction to destruction, when sections are timed.
    class SectionTimer {
    public:
        explicit SectionTimer(Section section) {
            if (timesSections_) Open(section);
        }
        ~SectionTimer() {
            if (open_) Close();
        }
        SectionTimer(const SectionTimer&) = delete;
        SectionTimer& operator=(const SectionTimer&) = delete;

    private:
        void Open(Section section);
        void Close();
        Section section_ = OverlapQueries;
        bool open_ = false;
        SectionTimer* outer_ = nullptr;
        double nested_ = 0;
        std::chrono::steady_clock::time_point start_;
    };

private:
    static bool timesSections_;
    double seconds_[PartCount] = {};
    double sectionsIn_[PartCount] = {};
    double sections_[SectionCount] = {};
    double pendingSections_ = 0;  // outermost sections' time since the last part was added
    int counts_[CountCount] = {};
    double fileSeconds_ = 0, uploadSeconds_ = 0, filled_ = 0;
};

// Times a stretch of code on the steady clock.
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    // Seconds since the start or the last lap, and starts again.
    double Lap() {
        auto now = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(now - start_).count();
        start_ = now;
        return s;
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
