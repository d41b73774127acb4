/*
 * Plans how a label and a slider move when a pass gains fragments, without drawing or saving
 * anything. PlanCountUp turns the saved numbers into a list of label runs, each with the values to
 * save once it ends; PlanWidget turns them into slider steps, one for each level touched. Neither
 * keeps state between calls: what must last goes back to the caller in the result. Row order
 * matters when a level has several rows, since SliderTarget and PlanCountUp read the current level
 * from its last row and PlanWidget from its first.
 */
#include "screens/christmas/pass_track.h"

#include "engine/core/debug_log.h"

#include <cmath>
#include <deque>

namespace pass_track {

// The pointer leads into the caller's vector, so it holds only while that vector lives unchanged.
const LevelRow* LastOfLevel(const std::vector<LevelRow>& rows, int level) {
    const LevelRow* found = nullptr;
    for (const LevelRow& row : rows)
        if (row.level == level) found = &row;
    return found;
}

const LevelRow* FirstOfLevel(const std::vector<LevelRow>& rows, int level) {
    for (const LevelRow& row : rows)
        if (row.level == level) return &row;
    return nullptr;
}

// Adds the share of the next level already earned to the level's own place. With valueOwned 3, a
// level total of 100, 50 to the next level and 125 fragments, the result is 3 + 25 / 50 = 3.5. A
// level with nothing after it stays on its place, which also avoids dividing by zero.
float SliderTarget(const std::vector<LevelRow>& rows, int level, float fragmentTotal) {
    const LevelRow* row = LastOfLevel(rows, level);
    if (!row) return 0;
    if (row->fragmentNextUnlock <= 0) return row->valueOwned;
    return row->valueOwned + (fragmentTotal - static_cast<float>(row->fragmentTotal)) /
                                 static_cast<float>(row->fragmentNextUnlock);
}

int RoundHalfEven(float value) {
    // Converting NaN or infinity to int is undefined, so these read as 0. In the default rounding
    // mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::nearbyint(value));
}

CountUp PlanCountUp(const std::vector<LevelRow>& rows, const CountUpInput& in) {
    CountUp out;
    out.trackProgression = in.trackProgression;
    out.track = in.track;
    out.isLastOneRound = in.isLastOneRound;
    // References into the result: each change to tp or track below also sets what the caller gets
    // back.
    float& tp = out.trackProgression;
    float& track = out.track;
    const int distance = in.level - in.oldLevel;
    const float owned = in.fragmentTrackOwned;
    // A run from the label's place, and what is saved when it ends.
    auto run = [&](float to, float speed) -> LabelRun& {
        // A run copies tp and track as they are at the call, so any change meant for after the run
        // must wait until it is made. The returned reference holds only until the next run is
        // added.
        LabelRun r;
        r.from = tp;
        r.to = to;
        r.speed = speed;
        r.trackAtStart = track;
        out.runs.push_back(r);
        return out.runs.back();
    };
    auto savePosition = [&](LabelRun& r) { r.trackProgressionAfter = tp; };
    auto saveBoth = [&](LabelRun& r) {
        r.trackProgressionAfter = tp;
        r.saveTrack = true;
        r.trackAfter = track;
    };

    if (distance == 0) {
        // Within one level (level 0 included): the label counts the new fragments on.
        track = tp + owned;
        // track is raised before the run, so the label's end value is already the new one while it
        // counts. With tp 20 and 15 owned it runs from 20 to 35 and saves 35 as both values.
        LabelRun& r = run(track, 1);
        tp = track;
        saveBoth(r);
        return out;
    }
    const LevelRow* current = LastOfLevel(rows, in.level);
    if (distance < 0 || !current) return out;
    // Holds at least the current level's row from here on, and the loops below never remove the
    // last one, so front() stays valid.
    std::deque<const LevelRow*> levels;
    for (const LevelRow& row : rows)
        if (row.level >= in.oldLevel && row.level <= in.level) levels.push_back(&row);
    const float total = in.fragmentTotal;
    const float remainder = total - static_cast<float>(current->fragmentTotal);
    // Passing n levels and then counting the rest takes n + 1 runs, so this speed keeps them
    // together at about the length of one.
    const float fast = static_cast<float>(distance + 1);

    if (total > static_cast<float>(current->fragmentTotal)) {
        float sum = 0;
        for (int i = 0; i <= distance; ++i) {
            if (levels.empty()) continue;
            const LevelRow& row = *levels.front();
            const float next = static_cast<float>(row.fragmentNextUnlock);
            const float unlock = static_cast<float>(row.fragmentUnlock);
            if (in.oldLevel != 0) {
                // sum is what it takes to fill every level up to this one. From level 1 at 30 of
                // 50 with 40 owned, reaching level 2: sum is 20, so a run goes 30 to 50; level 2
                // needs more than is left, so the last run goes 0 to the remainder, 20.
                sum += next - tp;
                if (owned - sum > 0) {
                    LabelRun& r = run(next, fast);
                    engine::LogDebug("check 1");
                    tp = 0;
                    savePosition(r);
                } else if (owned - sum < 0) {
                    track = remainder;
                    LabelRun& r = run(track, fast);
                    engine::LogDebug("check 2");
                    tp = track;
                    saveBoth(r);
                }
                if (levels.size() > 1) levels.pop_front();
            } else if (levels.size() == 1) {
                // From level 0 the same row serves twice: first filled by fragmentUnlock, then,
                // once isLastOneRound is set, measured by fragmentNextUnlock. With 20 to unlock,
                // 50 to the next, tp 5 and 25 owned, the runs are 5 to 20 and 0 to 10.
                sum += (out.isLastOneRound ? next : unlock) - tp;
                if (owned - sum > 0) {
                    engine::LogDebug("test 1");
                    LabelRun& r = run(unlock, fast);
                    tp = 0;
                    savePosition(r);
                    sum = next;
                    out.isLastOneRound = true;
                } else if (owned - sum < 0) {
                    engine::LogDebug("test 2");
                    track = remainder;
                    LabelRun& r = run(track, fast);
                    tp = track;
                    saveBoth(r);
                }
            } else {
                sum += unlock - tp;
                if (owned - sum > 0) {
                    LabelRun& r = run(unlock, fast);
                    tp = 0;
                    savePosition(r);
                } else if (owned - sum < 0) {
                    track = remainder;
                    LabelRun& r = run(track, fast);
                    tp = track;
                    saveBoth(r);
                }
                levels.pop_front();
            }
        }
        return out;
    }
    if (total == static_cast<float>(current->fragmentTotal)) {
        // Exactly on a level: each level passed counts up to its full size.
        for (int i = 0; i < distance; ++i) {
            if (levels.empty()) continue;
            const LevelRow& row = *levels.front();
            float target = static_cast<float>(in.oldLevel != 0 ? row.fragmentNextUnlock : row.fragmentUnlock);
            LabelRun& r = run(target, static_cast<float>(distance));
            // The next level counts from 0, but track keeps the full size, so the label rests on
            // 50 of 50, not on 0.
            tp = 0;
            track = target;
            saveBoth(r);
            if (in.oldLevel == 0) engine::LogDebug("check 3");
            if (levels.size() > 1) levels.pop_front();
        }
    }
    return out;
}

WidgetPlan PlanWidget(const std::vector<LevelRow>& rows, int levelIsShow, float startValue, float fragmentOwned) {
    WidgetPlan plan;
    int level = levelIsShow;
    float start = startValue, owned = fragmentOwned;
    plan.level = level;
    plan.drawnValue = start;
    plan.savedProgression = start;
    plan.savedLevel = level;
    // Written this way round so that NaN also counts as nothing owned.
    if (!(owned > 0)) return plan;
    // A level is passed per step; the guard only stops rows that never fill.
    for (int guard = 0; guard < 1000; ++guard) {
        const LevelRow* row = FirstOfLevel(rows, level);
        // Without a usable row the plan ends in the state set by the last level passed.
        if (!row || row->fragmentUnlock <= 0) break;
        const float max = static_cast<float>(row->fragmentUnlock);
        const float target = start + owned >= max ? max : start + owned;
        WidgetStep step{level, start, target, max, false};
        const float used = target - start;
        // More is left than this level takes, so the rest moves on. From 5 of 20 with 40 owned,
        // the step 5 to 20 uses 15 and the next level starts at 0 with 25.
        if (owned > used) {
            step.levelUp = true;
            plan.steps.push_back(step);
            owned -= used;
            start = 0;
            ++level;
            plan.level = level;
            plan.drawnValue = 0;
            plan.savedProgression = 0;
            plan.savedLevel = level;
            continue;
        }
        // An exact fill also passes the level, but no step is made for the next one: it is left
        // waiting at 0.
        if (owned == used && target == max) {
            step.levelUp = true;
            plan.steps.push_back(step);
            ++level;
            plan.level = level;
            plan.drawnValue = 0;
            plan.savedProgression = 0;
            plan.savedLevel = level;
            return plan;
        }
        plan.steps.push_back(step);
        plan.level = level;
        plan.drawnValue = target;
        plan.savedProgression = target;
        plan.savedLevel = level;
        return plan;
    }
    return plan;
}

}  // namespace pass_track
