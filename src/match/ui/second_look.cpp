/*
 * Switches an element between its original look and an alternative read from attributes. The
 * original place and colour are each captured just before their first change, so either can be
 * restored later.
 */
#include "match/ui/second_look.h"

#include "engine/core/object.h"
#include "engine/scene/attribute_reader.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

void SecondLook::Place(bool second) {
    auto* rt = GetObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Captured once only: a later call may find the element already in its second place.
    if (!firstPlace_) firstPlace_ = Placement{rt->anchorMin, rt->anchorMax, rt->anchoredPosition};
    if (second) {
        // Anchor and position are independent; a part that was not given is left alone.
        if (anchor) rt->SetAnchors(anchor->min, anchor->max);
        if (at) rt->anchoredPosition = *at;
    } else {
        rt->SetAnchors(firstPlace_->anchorMin, firstPlace_->anchorMax);
        rt->anchoredPosition = firstPlace_->position;
    }
}

void SecondLook::Tint(bool second) {
    auto* graphic = GetObject().GetComponent<engine::Graphic>();
    if (!graphic) return;
    if (!firstColor_) firstColor_ = graphic->color;
    // Without a second colour, even the second look shows the first.
    graphic->color = second && color ? *color : *firstColor_;
}

void SecondLook::Read(SecondLook& look, const engine::Attributes& attributes) {
    engine::AttributeReader read(attributes, "SecondLook");
    if (const std::string* text = read.Find("anchor")) {
        look.anchor = engine::ParseAnchor(*text);
        if (!look.anchor) read.Fail("anchor", *text, engine::AnchorNames());
    }
    // Parsing into a local leaves the optional empty when the attribute is absent.
    glm::vec2 at{0, 0};
    if (read.Vec2("at", at)) look.at = at;
    glm::vec4 color{1, 1, 1, 1};
    if (read.Color("color", color)) look.color = color;
    read.Done();
}
