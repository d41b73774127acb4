// ElementBuilder: the attributes of each kind of element.
#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/toggle.h"
#include "engine/ui/xml/element_builder.h"
#include "engine/ui/xml/value_parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// "ID_GUI_OK": upper case, digits and underscores with at least one underscore.
bool LooksLikeKey(const std::string& text) {
    if (text.size() < 3 || text.find('_') == std::string::npos) return false;
    // The casts matter: std::isupper and std::isdigit are undefined for negative values, which the
    // bytes of a UTF-8 letter are where char is signed.
    for (char c : text)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (auto& i : items) out += (out.empty() ? "" : ", ") + i;
    return out;
}

// Adds a group only when an attribute needs one, and reuses the one a view root already has.
CanvasGroup& GroupOf(Object& o) {
    auto* g = o.GetComponent<CanvasGroup>();
    return g ? *g : *o.AddComponent<CanvasGroup>();
}

// Searches depth first, the object itself before its children, so a label nested in the first
// child is found before one that is the second child.
Label* FirstLabel(Object& o) {
    if (auto* l = o.GetComponent<Label>()) return l;
    for (auto& child : o.Children())
        if (auto* l = FirstLabel(*child)) return l;
    return nullptr;
}

}  // namespace

// Returns true only when the attribute was given and could be parsed. Otherwise out keeps its
// value, so callers can pass a component's field directly and its default survives. A malformed
// value is recorded as an error and the build goes on. Bool, Vec2 and Color follow the same rule.
bool ElementBuilder::Float(const Attr* a, float& out) {
    if (!a) return false;
    if (auto v = ParseFloat(a->value)) {
        out = *v;
        return true;
    }
    Error(a->Where(), fmt::format("'{}' must be a number, not '{}'", a->name, a->value));
    return false;
}

bool ElementBuilder::Bool(const Attr* a, bool& out) {
    if (!a) return false;
    if (auto v = ParseBool(a->value)) {
        out = *v;
        return true;
    }
    Error(a->Where(), fmt::format("'{}' must be true or false, not '{}'", a->name, a->value));
    return false;
}

bool ElementBuilder::Vec2(const Attr* a, glm::vec2& out) {
    if (!a) return false;
    if (auto v = ParseVec2(a->value)) {
        out = *v;
        return true;
    }
    Error(a->Where(), fmt::format("'{}' must be two numbers \"x y\", not '{}'", a->name, a->value));
    return false;
}

bool ElementBuilder::Color(const Attr* a, glm::vec4& out) {
    if (!a) return false;
    if (auto v = ParseColor(a->value)) {
        out = *v;
        return true;
    }
    Error(a->Where(), fmt::format("'{}' must be a colour #rrggbb or #rrggbbaa, not '{}'", a->name, a->value));
    return false;
}

// Returns whether a valid size was given. BuildBuiltin calls DefaultSize when it was not, so a
// malformed size is treated like a missing one after its error.
bool ElementBuilder::ApplyRect(AttrSet& a, Object& o, RectTransform& rt) {
    if (const Attr* anchor = a.Take("anchor")) {
        if (auto p = ParseAnchor(anchor->value))
            rt.SetAnchors(p->min, p->max);
        else
            Error(anchor->Where(), fmt::format("unknown anchor '{}' (use {}, or four numbers)", anchor->value,
                                               AnchorNames()));
    }
    Vec2(a.Take("at"), rt.anchoredPosition);
    Vec2(a.Take("pivot"), rt.pivot);
    bool sized = Vec2(a.Take("size"), rt.sizeDelta);
    if (const Attr* scale = a.Take("scale")) {
        // One number scales both axes: "2" gives (2, 2, 1), while "2 3" gives (2, 3, 1). Depth
        // stays at 1.
        if (auto v = ParseFloats(scale->value, 1, 2))
            o.transform.localScale = {(*v)[0], v->size() > 1 ? (*v)[1] : (*v)[0], 1};
        else
            Error(scale->Where(), fmt::format("'scale' must be one or two numbers, not '{}'", scale->value));
    }
    Float(a.Take("rotation"), o.transform.localEulerAngles.z);
    // SetActive is called only when the attribute is present and valid; this starting value is
    // just a place to parse into.
    bool active = true;
    if (Bool(a.Take("active"), active)) o.SetActive(active);
    return sized;
}

// A CanvasGroup is created only once a value has been parsed. For a control, interactable is
// deliberately not taken here: it stays unused in the set until ApplyControl takes it for the
// control's own flag.
void ElementBuilder::ApplyGroup(AttrSet& a, Object& o, bool selectable) {
    float alpha = 1;
    if (Float(a.Take("alpha"), alpha)) GroupOf(o).alpha = alpha;
    bool flag = true;
    if (Bool(a.Take("blocksRaycasts"), flag)) GroupOf(o).blocksRaycasts = flag;
    // On a control, interactable is the control's own; elsewhere it covers the subtree.
    if (!selectable && Bool(a.Take("interactable"), flag)) GroupOf(o).interactable = flag;
}

void ElementBuilder::ApplyImage(AttrSet& a, Image& image) {
    if (const Attr* sprite = a.Take("sprite")) {
        // With picture checks off, or for an empty name, the name is stored with an empty
        // SpriteRef and nothing is looked up or reported.
        if (!data_.checkPictures || sprite->value.empty()) {
            image.SetSprite(sprite->value, SpriteRef{});
        } else if (auto found = SpriteSource::Get().Find(sprite->value)) {
            image.SetSprite(sprite->value, *found);
        } else {
            Error(sprite->Where(), fmt::format("no picture named '{}'", sprite->value));
        }
    }
    Color(a.Take("color"), image.color);
    if (const Attr* type = a.Take("type")) {
        if (type->value == "simple")
            image.type = ImageType::Simple;
        else if (type->value == "sliced")
            image.type = ImageType::Sliced;
        else if (type->value == "filled")
            image.type = ImageType::FilledHorizontal;
        else if (type->value == "radial")
            image.type = ImageType::FilledRadial;
        else
            Error(type->Where(), fmt::format("image type is simple, sliced, filled or radial, not '{}'", type->value));
    }
    Float(a.Take("fill"), image.fillAmount);
    Bool(a.Take("preserveAspect"), image.preserveAspect);
    Bool(a.Take("raycast"), image.raycastTarget);
}

// A style assignment replaces the label's whole style, so it must come before the single
// attributes below, which then override parts of it. With a style of size 40 and fontSize="30",
// the label ends at 30; in the other order the 30 would be lost.
void ElementBuilder::ApplyLabelStyle(AttrSet& a, Label& label, bool fresh) {
    if (const Attr* style = a.Take("style")) {
        auto it = data_.styles.find(style->value);
        if (it == data_.styles.end())
            Error(style->Where(), fmt::format("no text style named '{}'", style->value));
        else
            label.style = it->second.style;
    } else if (fresh) {
        // Only a label just made falls back to "body", if that style exists. A label that was
        // already in the file keeps the style it was given there when its button or toggle names
        // none.
        auto it = data_.styles.find("body");
        if (it != data_.styles.end()) label.style = it->second.style;
    }
    Color(a.Take("color"), label.style.color);
    Float(a.Take("fontSize"), label.style.size);
    if (const Attr* align = a.Take("align")) {
        if (align->value == "left")
            label.style.align = TextAlign::Left;
        else if (align->value == "center")
            label.style.align = TextAlign::Center;
        else if (align->value == "right")
            label.style.align = TextAlign::Right;
        else
            Error(align->Where(), fmt::format("text align is left, center or right, not '{}'", align->value));
    }
    if (const Attr* valign = a.Take("valign")) {
        if (valign->value == "top")
            label.style.valign = TextVAlign::Top;
        else if (valign->value == "middle")
            label.style.valign = TextVAlign::Middle;
        else if (valign->value == "bottom")
            label.style.valign = TextVAlign::Bottom;
        else
            Error(valign->Where(), fmt::format("text valign is top, middle or bottom, not '{}'", valign->value));
    }
    Bool(a.Take("wrap"), label.style.wrap);
    Bool(a.Take("shrink"), label.style.shrinkToFit);
    Bool(a.Take("raycast"), label.raycastTarget);
}

// An explicit key wins over text. Text alone may still be a key: it is treated as one when some
// locale's table has it or when it merely looks like one, otherwise it is shown literally.
void ElementBuilder::ApplyText(const Attr* text, const Attr* key, Label& label) {
    auto& loc = Localization::Instance();
    // Reports the locales that lack the string. The key is set on the label either way, so the
    // error does not stop the build.
    auto check = [&](const Attr& a) {
        auto missing = loc.LocalesMissing(a.value);
        if (!missing.empty())
            Error(a.Where(), fmt::format("the string '{}' is missing from the table {} for {}", a.value,
                                         Localization::TableName, Join(missing)));
    };
    if (key) {
        check(*key);
        label.SetKey(key->value);
        return;
    }
    if (!text) return;
    auto missing = loc.LocalesMissing(text->value);
    // With three locales, a text missing from one is a key with an error for that locale. "Hello",
    // missing from all three, is literal text, while "ID_GUI_OK", missing from all three, is still
    // taken as a key by its looks and reported, which catches a mistyped key.
    bool inSomeTable = missing.size() < loc.Locales().size();
    if (inSomeTable || LooksLikeKey(text->value)) {
        check(*text);
        label.SetKey(text->value);
    } else {
        label.SetText(text->value);
    }
}

// Adds the control's component and notes which action it names. This runs before BuildBuiltin
// opens a scope for the element's own class, so a control's action is looked up in the class
// around it, not in a class on the control itself.
void ElementBuilder::ApplyControl(ElementKind kind, AttrSet& a, Object& o) {
    auto use = [&](const char* attribute, ActionKind actionKind, Selectable& s) {
        if (const Attr* action = a.Take(attribute)) {
            s.action = action->value;
            // The action is only recorded here. Bind connects it once the class has declared its
            // actions, after the children are built.
            Scope().uses.push_back({&o, action->value, actionKind, action->Where()});
        }
    };
    Selectable* s = nullptr;
    switch (kind) {
    case ElementKind::Button: {
        auto* b = o.AddComponent<Button>();
        use("click", ActionKind::Click, *b);
        s = b;
        break;
    }
    case ElementKind::Toggle: {
        auto* t = o.AddComponent<Toggle>();
        bool on = false;
        if (Bool(a.Take("on"), on)) t->SetIsOnWithoutNotify(on);
        use("change", ActionKind::Toggle, *t);
        s = t;
        break;
    }
    case ElementKind::Slider: {
        auto* sl = o.AddComponent<Slider>();
        float v = 0;
        if (Float(a.Take("value"), v)) sl->SetValueWithoutNotify(v);
        use("change", ActionKind::Slide, *sl);
        s = sl;
        break;
    }
    case ElementKind::InputField: {
        auto* f = o.AddComponent<InputField>();
        float limit = 0;
        // The limit is parsed as a float and truncated, so "12.9" gives 12.
        if (Float(a.Take("limit"), limit)) f->characterLimit = static_cast<int>(limit);
        use("endEdit", ActionKind::Text, *f);
        s = f;
        break;
    }
    default:
        // Other kinds take nothing, so a click on an Image, for example, stays unused and is
        // reported as an unknown attribute.
        return;
    }
    // Every case that gets here has set s; the default case has returned.
    Bool(a.Take("interactable"), s->interactable);
}

// Adds the layout component for rows, columns and grids. For other kinds it returns before taking
// any attribute, so spacing or padding on them is reported as unknown.
void ElementBuilder::ApplyLayout(ElementKind kind, AttrSet& a, Object& o) {
    LayoutGroup* group = nullptr;
    if (kind == ElementKind::Row || kind == ElementKind::Column) {
        auto* l = o.AddComponent<LinearLayout>();
        l->axis = kind == ElementKind::Row ? LinearLayout::Axis::Horizontal : LinearLayout::Axis::Vertical;
        Float(a.Take("spacing"), l->spacing);
        group = l;
    } else if (kind == ElementKind::Grid) {
        auto* g = o.AddComponent<GridLayout>();
        Vec2(a.Take("cell"), g->cellSize);
        if (const Attr* spacing = a.Take("spacing")) {
            // One number serves both directions: "8" gives (8, 8) and "8 4" gives 8 across and 4
            // down.
            if (auto v = ParseFloats(spacing->value, 1, 2))
                g->spacing = {(*v)[0], v->size() > 1 ? (*v)[1] : (*v)[0]};
            else
                Error(spacing->Where(), fmt::format("'spacing' must be one or two numbers, not '{}'", spacing->value));
        }
        float columns = 0;
        if (Float(a.Take("columns"), columns)) g->columns = static_cast<int>(columns);
        group = g;
    } else {
        return;
    }
    if (const Attr* padding = a.Take("padding")) {
        auto v = ParseFloats(padding->value, 1, 4);
        // ParseFloats is asked for one to four numbers, but three match none of the accepted forms
        // and must be refused separately, or the last branch would read a fourth value that is not
        // there.
        if (!v || v->size() == 3) {
            Error(padding->Where(), fmt::format("'padding' is \"all\", \"across down\" or \"left right top bottom\", "
                                                "not '{}'", padding->value));
        } else if (v->size() == 1) {
            group->padding = {(*v)[0], (*v)[0], (*v)[0], (*v)[0]};
        } else if (v->size() == 2) {
            // The order is left, right, top, bottom, so "10 20" becomes 10, 10, 20, 20.
            group->padding = {(*v)[0], (*v)[0], (*v)[1], (*v)[1]};
        } else {
            group->padding = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
        }
    }
    if (const Attr* align = a.Take("align")) {
        if (auto v = ParseAlignment(align->value))
            group->childAlignment = *v;
        else
            Error(align->Where(), fmt::format("unknown alignment '{}' (upper-left ... lower-right)", align->value));
    }
}

// Does the part of a control's setup that depends on its children, so it must run after
// BuildChildren. It also still takes attributes, so it must run before the unused ones are
// reported.
void ElementBuilder::FinishControl(ElementKind kind, AttrSet& a, Object& o, const std::string& where) {
    // Buttons and toggles pass their text to the first label inside them, making
    // one that fills them when there is none.
    if (kind == ElementKind::Button || kind == ElementKind::Toggle) {
        const Attr* text = a.Take("text");
        const Attr* key = a.Take("key");
        const Attr* style = a.Take("style");
        const Attr* textColor = a.Take("textColor");
        // With none of the four given, no label is created and an existing one is left alone.
        if (text || key || style || textColor) {
            Label* label = FirstLabel(o);
            bool fresh = !label;
            if (!label) {
                Object* t = engine_.CreateUnderConstruction("Text", &o);
                auto* rt = t->AddComponent<RectTransform>();
                // Anchors at opposite corners with a zero size difference make the label follow
                // the control's rectangle exactly.
                rt->SetAnchors({0, 0}, {1, 1});
                rt->sizeDelta = {0, 0};
                label = t->AddComponent<Label>();
            }
            // The control's own color has already gone to its image, so the text's colour has a
            // separate attribute. It is handed on under the name "color", which ApplyLabelStyle
            // reads, and keeps its file and line so an error still points to where textColor was
            // written.
            Attrs styleAttrs;
            if (style) styleAttrs.push_back(*style);
            if (textColor) styleAttrs.push_back({"color", textColor->value, textColor->file, textColor->line});
            AttrSet s(styleAttrs);
            ApplyLabelStyle(s, *label, fresh);
            ApplyText(text, key, *label);
        }
    }
    // Finds a part of the control by the name in the attribute, or by the usual name when the
    // attribute is absent. Only a name given explicitly must exist; a missing default part quietly
    // gives null.
    auto childRect = [&](const char* attribute, const char* fallback) -> RectTransform* {
        const Attr* named = a.Take(attribute);
        std::string name = named ? named->value : fallback;
        Object* child = o.FindDeep(name);
        if (!child && named) Error(named->Where(), fmt::format("no element '{}' inside this {}", name, o.name));
        return child ? child->GetComponent<RectTransform>() : nullptr;
    };
    if (kind == ElementKind::InputField) FinishInputField(a, o);
    if (kind == ElementKind::Toggle) {
        auto* t = o.GetComponent<Toggle>();
        if (RectTransform* check = childRect("checkmark", "Checkmark")) t->checkmark = &check->GetObject();
        // The value was first set in ApplyControl, before the checkmark was known. Setting it
        // again lets the toggle apply it with the checkmark in place, without notifying listeners.
        t->SetIsOnWithoutNotify(t->IsOn());
    }
    if (kind == ElementKind::Slider) {
        auto* s = o.GetComponent<Slider>();
        s->fillRect = childRect("fill", "Fill");
        s->handleRect = childRect("handle", "Handle");
        // Set again for the same reason, now that the fill and handle are assigned.
        s->SetValueWithoutNotify(s->Value());
    }
}

// Runs only when no valid size was given, and after the picture and anchors have been applied,
// since both decide the result.
void ElementBuilder::DefaultSize(ElementKind kind, Object& o, RectTransform& rt) {
    // Without a size: stretched axes follow the parent exactly, labels take their
    // text's size and pictures their own.
    glm::vec2 size = rt.sizeDelta;
    auto* image = o.GetComponent<Image>();
    bool native = image && image->Sprite() && image->Sprite()->size.x > 0;
    if (native) size = image->Sprite()->size;
    if (auto* label = o.GetComponent<Label>()) label->autoSize = true;
    // On a stretched axis sizeDelta is a difference from the parent's size, so the picture's size
    // must not be kept there. A 200 by 80 picture stretched only across ends with (0, 80).
    if (rt.anchorMin.x != rt.anchorMax.x) size.x = 0;
    if (rt.anchorMin.y != rt.anchorMax.y) size.y = 0;
    rt.sizeDelta = size;
}

}  // namespace engine

namespace engine {

// A text field shows its text in the label inside it named "Text" (made to fill
// the field when there is none), an optional "Placeholder" label for an empty
// text, and a caret after the text: the "Caret" element inside the text label,
// or a thin bar of the text's colour and height.
void ElementBuilder::FinishInputField(AttrSet& a, Object& o) {
    // ApplyControl has already added the InputField component, so it is present here.
    auto* field = o.GetComponent<InputField>();
    const Attr* text = a.Take("text");
    const Attr* style = a.Take("style");
    const Attr* textColor = a.Take("textColor");
    Object* textObject = o.FindDeep("Text");
    // An element named "Text" that carries no Label does not count, and a new text object is made
    // beside it.
    Label* label = textObject ? textObject->GetComponent<Label>() : nullptr;
    bool fresh = !label;
    if (!label) {
        textObject = engine_.CreateUnderConstruction("Text", &o);
        auto* rt = textObject->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->sizeDelta = {0, 0};
        label = textObject->AddComponent<Label>();
    }
    Attrs styleAttrs;
    if (style) styleAttrs.push_back(*style);
    if (textColor) styleAttrs.push_back({"color", textColor->value, textColor->file, textColor->line});
    // These belong to the field's text although they are written on the field, so they are taken
    // from its set and passed on. The others a label knows, such as wrap, are not passed on and
    // are reported as unknown on a field.
    for (const char* name : {"align", "valign", "fontSize", "shrink"})
        if (const Attr* given = a.Take(name)) styleAttrs.push_back(*given);
    AttrSet s(styleAttrs);
    ApplyLabelStyle(s, *label, fresh);
    // What the player types is shown as typed, tags and all.
    label->style.richText = false;
    // Set after the style so that no named style can turn wrapping or tags back on.
    label->style.wrap = false;
    field->textComponent = label;
    if (Object* placeholder = o.FindDeep("Placeholder"))
        if (auto* p = placeholder->GetComponent<Label>()) field->placeholder = p;
    Object* caret = textObject->FindDeep("Caret");
    if (!caret) {
        caret = engine_.CreateUnderConstruction("Caret", textObject);
        auto* rt = caret->AddComponent<RectTransform>();
        rt->pivot = {0, 0.5f};
        // The bar is as high as the text size and a twelfth as wide, but at least 3: size 48 gives
        // a width of 4, size 24 would give 2 and is raised to 3.
        rt->sizeDelta = {std::max(3.0f, label->style.size / 12), label->style.size};
        auto* bar = caret->AddComponent<Image>();
        bar->color = label->style.color;
        // Keeps the bar from being a touch target of its own.
        bar->raycastTarget = false;
    }
    // The caret starts hidden, whether it came from the file or was made here.
    caret->SetActive(false);
    field->caret = caret;
    // Comes last, when the label, placeholder and caret are already assigned. Without a text
    // attribute the field starts empty.
    field->SetText(text ? text->value : std::string());
}

}  // namespace engine
