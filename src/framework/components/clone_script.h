#pragma once
// Settings for the content tool that copies a script under a new name; it does
// nothing in play.
#include "engine/core/component.h"
#include "engine/core/fields.h"

#include <string>

#define CLONE_SCRIPT_FIELDS(F)   \
    F(std::string, newName)      \
    F(std::string, newPath, "Scripts/GUI")

class CloneScript : public engine::Component {
public:
    ENGINE_FIELDS(CloneScript, CLONE_SCRIPT_FIELDS)
    bool WantsUpdate() const override { return false; }
};
