/*
 * Reads the physics components of a scene from their text attributes and gives the component
 * registry one reader per type. Each reader wraps the attributes in an AttributeReader under its
 * type's name, fills the component's public fields in place and ends with Done. The three collider
 * readers take the attribute of their own shape first and share ReadCollider for the rest.
 */
#include "engine/physics/physics_registration.h"

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/attribute_reader.h"
#include "engine/ui/xml/value_parsing.h"

#include <sstream>

namespace engine {
namespace {

// "x,y x,y ...": an outline of three points or more.
void Points(AttributeReader& read, const std::string& name, std::vector<glm::vec2>& out) {
    const std::string* text = read.Find(name);
    if (!text) return;
    std::vector<glm::vec2> points;
    std::istringstream in(*text);
    std::string pair;
    while (in >> pair) {
        auto comma = pair.find(',');
        auto x = comma == std::string::npos ? std::nullopt : ParseFloat(std::string_view(pair).substr(0, comma));
        auto y = comma == std::string::npos ? std::nullopt : ParseFloat(std::string_view(pair).substr(comma + 1));
        // Fail has to leave the function, as the next line dereferences both numbers. A space
        // after the comma fails too: "1, 2" splits into "1," and "2", and the second has no comma.
        if (!x || !y) read.Fail(name, *text, "points x,y separated by spaces");
        points.push_back({*x, *y});
    }
    if (points.size() < 3) read.Fail(name, *text, "at least three points");
    // Assigned only once the whole text has passed, so a bad outline leaves the old points in
    // place; a missing attribute does the same through the early return.
    out = std::move(points);
}

// The settings every collider takes.
void ReadCollider(AttributeReader& read, Collider2D& c) {
    read.Bool("isTrigger", c.isTrigger);
    read.Vec2("offset", c.offset);
    read.Int("pairGroup", c.pairGroup);
}

void ReadBox(BoxCollider2D& c, const Attributes& attributes) {
    AttributeReader read(attributes, "BoxCollider2D");
    read.Vec2("size", c.size);
    ReadCollider(read, c);
    read.Done();
}

void ReadCircle(CircleCollider2D& c, const Attributes& attributes) {
    AttributeReader read(attributes, "CircleCollider2D");
    read.Float("radius", c.radius);
    ReadCollider(read, c);
    read.Done();
}

void ReadPolygon(PolygonCollider2D& c, const Attributes& attributes) {
    AttributeReader read(attributes, "PolygonCollider2D");
    Points(read, "points", c.points);
    ReadCollider(read, c);
    read.Done();
}

// No range is checked in this function: a mass of zero or less is kept as read, and
// Rigidbody2D::ApplyMass uses 1 in its place.
void ReadBody(Rigidbody2D& b, const Attributes& attributes) {
    AttributeReader read(attributes, "Rigidbody2D");
    read.Choice("bodyType", b.bodyType,
                {{"Dynamic", RigidbodyType2D::Dynamic},
                 {"Kinematic", RigidbodyType2D::Kinematic},
                 {"Static", RigidbodyType2D::Static}});
    read.Float("mass", b.mass);
    read.Float("gravityScale", b.gravityScale);
    read.Float("linearDamping", b.linearDamping);
    read.Float("angularDamping", b.angularDamping);
    read.Bool("fixedRotation", b.fixedRotation);
    read.Bool("continuousCollision", b.continuousCollision);
    read.Bool("freezePosition", b.freezePosition);
    read.Done();
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D", ReadBox);
    registry.Register<CircleCollider2D>("CircleCollider2D", ReadCircle);
    registry.Register<PolygonCollider2D>("PolygonCollider2D", ReadPolygon);
    registry.Register<Rigidbody2D>("Rigidbody2D", ReadBody);
}

}  // namespace engine
