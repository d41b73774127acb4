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

    static FrameProfile& Current();
    static const char* PartName(Part part);
    static const char* CountName(Count count);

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
    // Time spent on decoding pictures, part of whichever phase drew them first.
    double FileSeconds() const { return fileSeconds_; }
    double UploadSeconds() const { return uploadSeconds_; }
    // Pixels covered by the frame's triangles, every layer counted (overdraw).
    double FilledPixels() const { return filled_; }

    void Add(Part part, double seconds) { seconds_[part] += seconds; }
    void Bump(Count count, int n = 1) { counts_[count] += n; }
    void AddFileSeconds(double s) { fileSeconds_ += s; }
    void AddUploadSeconds(double s) { uploadSeconds_ += s; }
    void AddFilled(double pixels) { filled_ += pixels; }

private:
    double seconds_[PartCount] = {};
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
