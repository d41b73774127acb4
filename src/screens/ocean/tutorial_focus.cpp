/*
 * Turns a card's attributes into optional values, so a missing attribute stays empty and is not
 * mistaken for zero.
 */
#include "screens/ocean/tutorial_focus.h"

#include "engine/scene/attribute_reader.h"

void TutorialFocus::Read(TutorialFocus& focus, const engine::Attributes& attributes) {
    engine::AttributeReader read(attributes, "TutorialFocus");
    float scroll = 0;
    if (read.Float("scroll", scroll)) focus.scroll = scroll;
    glm::vec2 bubble{0, 0};
    if (read.Vec2("bubble", bubble)) focus.bubble = bubble;
    read.Done();
}
