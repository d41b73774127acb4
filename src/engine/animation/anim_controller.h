#pragma once
// An animator's clips and the rules that move it between them, read from a file
// of content/anim. A state is a clip; transitions go from a state (or from any)
// to another when a trigger is set, when bools hold given values, and/or when the
// clip's pass ended. The file names its starting clip and its bools' first values.
//
//   {"start": "Idle",
//    "bools": {"Moving": false},
//    "clips": [{"name": "Idle", "length": 2, "loop": true,
//               "tracks": [{"path": "Body", "property": "rotation", "keys": [[0, 0], [1, 6], [2, 0]]}],
//               "events": [{"time": 1, "name": "Bubble"}]}],
//    "transitions": [{"from": "Idle", "to": "Swim", "when": {"Moving": true}},
//                    {"from": "any", "to": "Dead", "trigger": "Die"},
//                    {"from": "Hit", "to": "Idle", "atEnd": true}]}
#include "engine/animation/anim_clip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimTransition {
    std::string from;  // a clip name, or "any"
    std::string to;
    std::string trigger;                // empty: none needed
    std::map<std::string, bool> when;   // every bool must hold this value
    bool atEnd = false;                 // only once the clip's pass ended
};

class AnimController {
public:
    // Both throw AnimError naming the file and what is wrong.
    static AnimController Parse(std::string_view text, const std::string& file);
    static AnimController Load(const std::string& path);
    // A controller by its file's name under `contentDir`/anim ("Dragon" for
    // anim/Dragon.json), read once and shared; throws AnimError like Load.
    static std::shared_ptr<const AnimController> Shared(const std::string& contentDir, const std::string& name);

    const AnimClip* FindClip(std::string_view name) const;

    std::string file;
    std::string start;  // the clip played first (the first clip when not named)
    std::map<std::string, bool> bools;
    std::vector<AnimClip> clips;
    std::vector<AnimTransition> transitions;
};

}  // namespace engine
