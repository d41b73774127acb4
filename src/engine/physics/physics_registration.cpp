#include "engine/physics/physics_registration.h"

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

float Float(const std::string& key, const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::invalid_argument(fmt::format("'{}' is not a number for {}", text, key));
    return v;
}

int Int(const std::string& key, const std::string& text) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') throw std::invalid_argument(fmt::format("'{}' is not a whole number for {}", text, key));
    return static_cast<int>(v);
}

bool Bool(const std::string& key, const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument(fmt::format("'{}' is not true or false for {}", text, key));
}

// "x y" or "x,y".
glm::vec2 Vec2(const std::string& key, std::string text) {
    for (char& ch : text)
        if (ch == ',') ch = ' ';
    std::istringstream in(text);
    glm::vec2 v;
    std::string rest;
    if (!(in >> v.x >> v.y) || (in >> rest)) throw std::invalid_argument(fmt::format("'{}' is not two numbers for {}", text, key));
    return v;
}

// "x,y x,y ...".
std::vector<glm::vec2> Points(const std::string& key, const std::string& text) {
    std::vector<glm::vec2> out;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        auto comma = pair.find(',');
        if (comma == std::string::npos) throw std::invalid_argument(fmt::format("'{}' is not a point x,y for {}", pair, key));
        out.push_back({Float(key, pair.substr(0, comma)), Float(key, pair.substr(comma + 1))});
    }
    if (out.size() < 3) throw std::invalid_argument(fmt::format("{} needs at least three points", key));
    return out;
}

// The attributes every collider takes; false when the key is not one of them.
bool ColliderAttribute(Collider2D& c, const std::string& key, const std::string& text) {
    if (key == "isTrigger") c.isTrigger = Bool(key, text);
    else if (key == "offset") c.offset = Vec2(key, text);
    else if (key == "pairGroup") c.pairGroup = Int(key, text);
    else return false;
    return true;
}

[[noreturn]] void Unknown(const std::string& key) { throw std::invalid_argument(fmt::format("unknown attribute '{}'", key)); }

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const Attributes& attributes) {
        for (auto& [key, text] : attributes) {
            if (key == "size") c.size = Vec2(key, text);
            else if (!ColliderAttribute(c, key, text)) Unknown(key);
        }
    });
    registry.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const Attributes& attributes) {
        for (auto& [key, text] : attributes) {
            if (key == "radius") c.radius = Float(key, text);
            else if (!ColliderAttribute(c, key, text)) Unknown(key);
        }
    });
    registry.Register<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& c, const Attributes& attributes) {
        for (auto& [key, text] : attributes) {
            if (key == "points") c.points = Points(key, text);
            else if (!ColliderAttribute(c, key, text)) Unknown(key);
        }
    });
    registry.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& b, const Attributes& attributes) {
        for (auto& [key, text] : attributes) {
            if (key == "bodyType") {
                if (text == "Dynamic") b.bodyType = RigidbodyType2D::Dynamic;
                else if (text == "Kinematic") b.bodyType = RigidbodyType2D::Kinematic;
                else if (text == "Static") b.bodyType = RigidbodyType2D::Static;
                else throw std::invalid_argument(fmt::format("'{}' is not Dynamic, Kinematic or Static", text));
            } else if (key == "mass") b.mass = Float(key, text);
            else if (key == "gravityScale") b.gravityScale = Float(key, text);
            else if (key == "linearDamping") b.linearDamping = Float(key, text);
            else if (key == "angularDamping") b.angularDamping = Float(key, text);
            else if (key == "fixedRotation") b.fixedRotation = Bool(key, text);
            else Unknown(key);
        }
    });
}

}  // namespace engine
