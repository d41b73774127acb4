#include "framework/gui/gui_registration.h"

#include "engine/scene/component_registry.h"
#include "framework/gui/gui_animation.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/home_screen.h"
#include "engine/ui/xml/view_registry.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace GFramework::GUI {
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

template <class E, std::size_t N> E Enum(const std::string& key, const std::string& text, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    throw std::invalid_argument(fmt::format("'{}' is not a kind of {}", text, key));
}

void Configure(GUIAnimation& a, const engine::Attributes& attributes) {
    static const char* const kinds[] = {"None", "MoveHorizontal", "MoveVertical", "MoveToWorldPos", "MoveToLocalPos",
                                        "RotateX", "RotateY", "RotateZ", "Zoom", "Blink", "Gradient", "ScrollInt",
                                        "ScrollFloat"};
    static const char* const plays[] = {"Once", "Several", "Loop"};
    for (auto& [key, text] : attributes) {
        if (key == "autoPlay") a.autoPlay = Bool(key, text);
        else if (key == "animType") a.animType = Enum<GUIAnimType>(key, text, kinds);
        else if (key == "moveDistance") a.moveDistance = Float(key, text);
        else if (key == "rotAngle") a.rotAngle = Float(key, text);
        else if (key == "zoomScale") a.zoomScale = Float(key, text);
        else if (key == "showingPercent") a.showingPercent = Float(key, text);
        else if (key == "fromInt") a.fromInt = Int(key, text);
        else if (key == "toInt") a.toInt = Int(key, text);
        else if (key == "fromFloat") a.fromFloat = Float(key, text);
        else if (key == "toFloat") a.toFloat = Float(key, text);
        else if (key == "playType") a.playType = Enum<GUIAnimPlayType>(key, text, plays);
        else if (key == "loopCount") a.loopCount = Int(key, text);
        else if (key == "isReverseAnim") a.isReverseAnim = Bool(key, text);
        else if (key == "isResetPos") a.isResetPos = Bool(key, text);
        else if (key == "isPlayCoroutine") a.isPlayCoroutine = Bool(key, text);
        else if (key == "moveTo") {
            float x = 0, y = 0, z = 0;
            char extra = 0;
            if (std::sscanf(text.c_str(), "%f %f %f %c", &x, &y, &z, &extra) != 3)
                throw std::invalid_argument(fmt::format("'{}' is not three numbers for moveTo", text));
            a.moveTo = {x, y, z};
        } else if (key == "animCurve") {
            bool ok = true;
            a.animCurve = AnimationCurve::Parse(text, &ok);
            if (!ok || a.animCurve.Length() < 2)
                throw std::invalid_argument(fmt::format("'{}' is not a curve of two keys or more", text));
        } else {
            throw std::invalid_argument(fmt::format("GUIAnimation has no setting '{}'", key));
        }
    }
    // The counting kinds write into the label they sit on.
    a.textBox = a.ObjectPtr();
}

}  // namespace

void RegisterViewFramework(engine::ComponentRegistry& registry) {
    registry.Register<GUIManager>("GUIManager");
    registry.Register<GUIAnimation>("GUIAnimation", Configure);
    engine::ViewRegistry::Register<HomeScreen>("HomeScreen");
    HandlerRegistry::Get().Register<HomeHandler>("HomeHandler");
}

}  // namespace GFramework::GUI
