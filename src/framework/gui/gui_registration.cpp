/*
 * Makes the view framework's classes available by name, so that scene and view files can refer to
 * them. The one public call registers GUIManager bare and GUIAnimation together with Configure,
 * which moves an element's attributes into the component's fields. The home view and its handler
 * go to two separate registries.
 */
#include "framework/gui/gui_registration.h"

#include "engine/scene/attribute_reader.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/xml/value_parsing.h"
#include "framework/gui/gui_animation.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/home_screen.h"
#include "engine/ui/xml/view_registry.h"

namespace GFramework::GUI {
namespace {

void Configure(GUIAnimation& a, const engine::Attributes& attributes) {
    static const char* const kinds[] = {"None", "MoveHorizontal", "MoveVertical", "MoveToWorldPos", "MoveToLocalPos",
                                        "RotateX", "RotateY", "RotateZ", "Zoom", "Blink", "Gradient", "ScrollInt",
                                        "ScrollFloat"};
    static const char* const plays[] = {"Once", "Several", "Loop"};
    engine::AttributeReader read(attributes, "GUIAnimation");
    read.Bool("autoPlay", a.autoPlay);
    read.Named("animType", a.animType, kinds);
    read.Float("moveDistance", a.moveDistance);
    read.Float("rotAngle", a.rotAngle);
    read.Float("zoomScale", a.zoomScale);
    read.Float("showingPercent", a.showingPercent);
    read.Int("fromInt", a.fromInt);
    read.Int("toInt", a.toInt);
    read.Float("fromFloat", a.fromFloat);
    read.Float("toFloat", a.toFloat);
    read.Named("playType", a.playType, plays);
    read.Int("loopCount", a.loopCount);
    read.Bool("isReverseAnim", a.isReverseAnim);
    read.Bool("isResetPos", a.isResetPos);
    read.Bool("isPlayCoroutine", a.isPlayCoroutine);
    // Find gives null when the attribute is absent, and the field then keeps the value it had.
    if (const std::string* text = read.Find("moveTo")) {
        auto v = engine::ParseFloats(*text, 3, 3);
        // The next line dereferences v, so this relies on Fail not coming back.
        if (!v) read.Fail("moveTo", *text, "three numbers");
        a.moveTo = {(*v)[0], (*v)[1], (*v)[2]};
    }
    if (const std::string* text = read.Find("animCurve")) {
        bool ok = true;
        a.animCurve = AnimationCurve::Parse(*text, &ok);
        // A curve needs a start and an end key: a single key has Length 1 and is refused, just as
        // unreadable text is.
        if (!ok || a.animCurve.Length() < 2) read.Fail("animCurve", *text, "a curve of two keys or more");
    }
    read.Done();
    // The counting kinds write into the label they sit on.
    a.textBox = a.ObjectPtr();
}

}  // namespace

void RegisterViewFramework(engine::ComponentRegistry& registry) {
    registry.Register<GUIManager>("GUIManager");
    registry.Register<GUIAnimation>("GUIAnimation", Configure);
    // Unlike RegisterView, these two lines name no id and no view file, so they add no entry to
    // the view catalogue.
    engine::ViewRegistry::Register<HomeScreen>("HomeScreen");
    HandlerRegistry::Get().Register<HomeHandler>("HomeHandler");
}

}  // namespace GFramework::GUI
