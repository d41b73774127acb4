#pragma once
// The arithmetic of a battle pass's track, apart from any screen: a pass is a list
// of level rows (the premium row of each level drives the levels and the slider),
// and from the saved numbers these plan what the screen's fragment label and the
// result widget's slider show, step by step. Any pass whose rows give a level, the
// fragments to reach it and past it, its running total and its slider place can
// use them.
#include <string>
#include <vector>

namespace pass_track {

struct LevelRow {
    int level = 0;
    int fragmentUnlock = 0;      // from the previous level to this one
    int fragmentNextUnlock = 0;  // from this level to the next
    int fragmentTotal = 0;       // running total at which this level is reached
    float valueOwned = 0;        // slider place of this level
};

// The last and the first row of a level, or null.
const LevelRow* LastOfLevel(const std::vector<LevelRow>& rows, int level);
const LevelRow* FirstOfLevel(const std::vector<LevelRow>& rows, int level);

// Where the screen's slider stands for a level and a running total; a level
// without a row (level 0 before any fragments count) stands at 0.
float SliderTarget(const std::vector<LevelRow>& rows, int level, float fragmentTotal);

// Rounds halves to the even neighbour, as every counting label does.
int RoundHalfEven(float value);

// The screen's fragment label: from where it was left to the fragments into the
// current level, passing each level reached since the last showing.
struct CountUpInput {
    float trackProgression = 0;  // where the label was left
    float track = 0;             // the label's end value as saved
    float fragmentTotal = 0;
    float fragmentTrackOwned = 0;  // fragments the label still has to count
    int oldLevel = 0;
    int level = 0;
    bool isLastOneRound = false;  // carried between showings of one screen
};
struct LabelRun {
    float from = 0, to = 0, speed = 1;  // a run lasts 1.2 s / speed
    float trackAtStart = 0;             // the label's end value while it runs
    float trackProgressionAfter = 0;    // saved once the run ends
    bool saveTrack = false;             // the end value is saved with it
    float trackAfter = 0;
};
struct CountUp {
    std::vector<LabelRun> runs;
    float trackProgression = 0, track = 0;
    bool isLastOneRound = false;
};
CountUp PlanCountUp(const std::vector<LevelRow>& rows, const CountUpInput& in);

// The result widget: the slider fills the shown level's fragments, passing a level
// each time it fills, until the new fragments are used up.
struct WidgetStep {
    int level = 1;  // the level this step fills
    float from = 0, to = 0, max = 0;
    bool levelUp = false;  // the step fills its level
};
struct WidgetPlan {
    std::vector<WidgetStep> steps;  // empty when there is nothing new to show
    int level = 1;                  // the level drawn at the end
    float drawnValue = 0;           // the slider's value at the end
    // What the widget saves at the end.
    float savedProgression = 0;
    int savedLevel = 1;
};
WidgetPlan PlanWidget(const std::vector<LevelRow>& rows, int levelIsShow, float startValue, float fragmentOwned);

}  // namespace pass_track
