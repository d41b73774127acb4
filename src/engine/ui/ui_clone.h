#pragma once
// Copies a UI subtree live, for overlays that show a control of another view
// in front of a dimmed screen: each object's name, tag, layer, transform and
// activity, and its rectangle, pictures, labels, buttons and canvas groups. A
// copied button keeps the click listeners of the original (with their owners),
// so the copy does what the original does; listeners added to the copy later run
// after them. Other components stay behind, so the copy looks and clicks like
// the original without its behaviour.
namespace engine {

class Object;

// The copy goes under `parent`, active, even when the original is hidden.
Object* CloneUi(const Object& source, Object* parent);

}  // namespace engine
