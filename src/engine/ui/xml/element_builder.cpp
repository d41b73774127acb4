/*
 * Turns the XML of views and templates into objects, walking the tree recursively. Build sends
 * each element to BuildBuiltin, BuildUse or AttachBehaviour by its tag; a template use merges its
 * attributes into the template's root and fills its slot with the children written at the use. Ids
 * and action uses collect in the innermost entry of a stack of scopes, opened for an element with
 * a registered class and bound when its subtree is complete. Most mistakes in a file are added to
 * the shared error list while building continues, so a returned object does not mean success.
 */
#include "engine/ui/xml/element_builder.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view_root.h"
#include "engine/ui/xml/value_parsing.h"
#include "engine/scene/component_registry.h"

#include <cstring>
#include <map>

namespace engine {
namespace {

// Counts nested template uses, not nested elements: only BuildUse raises the depth. It ends the
// recursion of a template that uses itself.
constexpr int MaxDepth = 32;

const std::map<std::string, ElementKind>& Kinds() {
    static const std::map<std::string, ElementKind> kinds = {
        {"Node", ElementKind::Node},     {"Image", ElementKind::Image}, {"Label", ElementKind::Label},
        {"Button", ElementKind::Button}, {"Toggle", ElementKind::Toggle}, {"Slider", ElementKind::Slider},
        {"InputField", ElementKind::InputField},
        {"Row", ElementKind::Row},       {"Column", ElementKind::Column}, {"Grid", ElementKind::Grid},
        {"View", ElementKind::View},
    };
    return kinds;
}

// The attributes of a view root that the UI reads itself; the rest are the caller's.
bool RootOwnAttribute(const std::string& name) {
    static const char* own[] = {"class", "order", "id", "alpha", "active", "interactable", "blocksRaycasts"};
    for (auto* o : own)
        if (name == o) return true;
    return false;
}

Attrs OwnAttrs(pugi::xml_node el, const XmlFile& file) {
    Attrs out;
    // Each attribute remembers its file by address, because a merged set can mix attributes of
    // several files. The XmlFile must outlive the set.
    for (auto a : el.attributes()) out.push_back({a.name(), a.value(), &file, file.Line(el, a.name())});
    return out;
}

// The element's attributes, replaced or extended by those of the use.
Attrs Merge(Attrs base, const Attrs& overrides) {
    for (auto& o : overrides) {
        bool replaced = false;
        for (auto& b : base) {
            if (b.name == o.name) {
                b = o;
                replaced = true;
            }
        }
        if (!replaced) base.push_back(o);
    }
    return base;
}

}  // namespace

// Marks the attribute as known even if its value later proves malformed, so a bad value is
// reported once and not again as unknown. Returns null when it was not given.
const Attr* AttrSet::Take(const char* name) {
    for (std::size_t i = 0; i < attrs_.size(); ++i) {
        if (attrs_[i].name == name) {
            used_[i] = true;
            return &attrs_[i];
        }
    }
    return nullptr;
}

std::vector<const Attr*> AttrSet::Unused() const {
    std::vector<const Attr*> out;
    for (std::size_t i = 0; i < attrs_.size(); ++i)
        if (!used_[i]) out.push_back(&attrs_[i]);
    return out;
}

ElementBuilder::ElementBuilder(LibraryData& data, Engine& engine, std::vector<std::string>& errors)
    : data_(data), engine_(engine), errors_(errors) {
    // A bottom scope without an owner, so ids and actions outside any class have a place to go.
    // BuildBuiltin binds only the scopes it pushes itself.
    scopes_.push_back(std::make_unique<BindScope>());
}

ElementBuilder::~ElementBuilder() = default;

void ElementBuilder::Error(const std::string& where, const std::string& message) {
    errors_.push_back(fmt::format("{}: {}", where, message));
}

// The root's class attribute wins. Without one, the file name decides: "views/MessagePopup.xml" is
// cut to "MessagePopup", and the registry is asked for the class of that name.
std::string ElementBuilder::RootClass(const XmlFile& file) {
    std::string own = file.Root().attribute("class").value();
    if (!own.empty()) return own;
    std::string stem = file.Path();
    if (auto slash = stem.rfind('/'); slash != std::string::npos) stem.erase(0, slash + 1);
    if (auto dot = stem.rfind('.'); dot != std::string::npos) stem.erase(dot);
    return ViewRegistry::ViewClass(stem);
}

ViewAttributes ElementBuilder::RootInfo(const XmlFile& file) {
    ViewAttributes info;
    pugi::xml_node root = file.Root();
    info.file = file.Path();
    info.line = file.Line(root);
    info.className = RootClass(file);
    // What is left out here is read by the builder. The rest goes to the view's handlers, which is
    // why BuildBuiltin does not report unused attributes on a View.
    for (auto a : root.attributes())
        if (!RootOwnAttribute(a.name())) info.attributes.push_back({a.name(), a.value(), file.Line(root, a.name())});
    return info;
}

Object* ElementBuilder::BuildView(const XmlFile& file, Object* parent) {
    pugi::xml_node root = file.Root();
    if (std::strcmp(root.name(), "View") != 0) {
        Error(file.Where(root), fmt::format("a view file's root is <View>, not <{}>", root.name()));
        return nullptr;
    }
    Scope().where = file.Where(root);
    // The null slot means that a <Slot/> in a view file has nothing to fill it and ends as an
    // error in BuildUse.
    return BuildBuiltin(ElementKind::View, root, file, parent, OwnAttrs(root, file), nullptr, 0, "View");
}

Object* ElementBuilder::BuildTemplate(const std::string& name, Object* parent) {
    auto it = data_.templates.find(name);
    if (it == data_.templates.end()) {
        errors_.push_back(fmt::format("templates: no template named '{}'", name));
        return nullptr;
    }
    const TemplateDef& def = it->second;
    Scope().where = def.file->Where(def.line);
    // An empty fill differs from none: with it BuildChildren accepts the template's <Slot/> and
    // simply adds nothing.
    SlotFill empty;  // built on its own, its slot stays empty
    empty.file = def.file;
    return Build(def.root, *def.file, parent, {}, &empty, 1, name);
}

// Built-in tags come first, then templates, then registered components, so a template hides a
// component of the same name. Null is returned on errors but also for a component, which creates
// no object of its own.
Object* ElementBuilder::Build(pugi::xml_node el, const XmlFile& file, Object* parent, const Attrs& overrides,
                              const SlotFill* slot, int depth, const std::string& useTag) {
    std::string tag = el.name();
    if (depth > MaxDepth) {
        Error(file.Where(el), fmt::format("templates nest too deep at <{}> (does a template use itself?)", tag));
        return nullptr;
    }
    auto kind = Kinds().find(tag);
    if (kind == Kinds().end() && !data_.templates.count(tag) && ComponentRegistry::Get().Has(tag)) {
        AttachBehaviour(el, file, parent);
        return nullptr;
    }
    if (kind == Kinds().end()) return BuildUse(el, file, parent, overrides, slot, depth, useTag);
    if (kind->second == ElementKind::View) {
        Error(file.Where(el), "<View> is only the root of a view file");
        return nullptr;
    }
    Attrs attrs = Merge(OwnAttrs(el, file), overrides);
    // Names both tags for messages, such as "GreenButton (a Button)". It is also the object's name
    // when there is no id.
    std::string shown = useTag.empty() || useTag == tag ? tag : fmt::format("{} (a {})", useTag, tag);
    return BuildBuiltin(kind->second, el, file, parent, attrs, slot, depth, shown);
}

// Attaches the component to the object being built around it. Elements written after it do not
// exist yet when it is created.
void ElementBuilder::AttachBehaviour(pugi::xml_node el, const XmlFile& file, Object* parent) {
    if (!parent) {
        Error(file.Where(el), fmt::format("<{}> belongs inside the element it acts on", el.name()));
        return;
    }
    Attributes attrs;
    for (auto a : el.attributes()) attrs[a.name()] = a.value();
    // An exception from creating the component becomes an error at this element, and the rest of
    // the file is still built.
    try {
        ComponentRegistry::Get().Create(el.name(), *parent, attrs);
    } catch (const std::exception& e) {
        Error(file.Where(el), fmt::format("<{}>: {}", el.name(), e.what()));
    }
}

Object* ElementBuilder::BuildUse(pugi::xml_node el, const XmlFile& file, Object* parent, const Attrs& overrides,
                                 const SlotFill* slot, int depth, const std::string& useTag) {
    std::string tag = el.name();
    if (tag == "Slot") {
        Error(file.Where(el), "<Slot/> belongs directly inside a template's elements");
        return nullptr;
    }
    auto it = data_.templates.find(tag);
    if (it == data_.templates.end()) {
        Error(file.Where(el), fmt::format("unknown element <{}>: neither a built-in element nor a template", tag));
        return nullptr;
    }
    const TemplateDef& def = it->second;
    SlotFill fill;
    fill.file = &file;
    // The children are kept as nodes and built later, where the template has its slot. They may
    // themselves contain a <Slot/> that belongs to the template in which this use is written, so
    // that template's fill is kept as the outer one.
    fill.outer = slot;
    for (auto child : el.children())
        if (child.type() == pugi::node_element) fill.nodes.push_back(child);
    Attrs attrs = Merge(OwnAttrs(el, file), overrides);
    // The outermost use names the element (a GreenButton stays a GreenButton
    // even when its template is built from another template).
    Object* o = Build(def.root, *def.file, parent, attrs, &fill, depth + 1, useTag.empty() ? tag : useTag);
    // A template without a slot gets the children at the end of its root. By then the root's
    // control is finished and its class bound, so their ids go to the surrounding scope, and they
    // are read with the file and slot of the use.
    if (o && !fill.used)
        for (auto node : fill.nodes) Build(node, file, o, {}, slot, depth, "");
    return o;
}

void ElementBuilder::BuildChildren(pugi::xml_node el, const XmlFile& file, Object* obj, const SlotFill* slot,
                                   int depth) {
    for (auto child : el.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "Slot") == 0 && slot) {
            if (slot->used) {
                Error(file.Where(child), "a template has one <Slot/>");
                continue;
            }
            // The flag lives in the fill, shared by the whole template, so a second <Slot/> at any
            // level is caught and BuildUse knows the children were placed.
            slot->used = true;
            // The nodes come from the place of use, so they are built with that file and with the
            // outer slot, not with the template's own.
            for (auto node : slot->nodes) Build(node, *slot->file, obj, {}, slot->outer, depth, "");
            continue;
        }
        Build(child, file, obj, {}, slot, depth, "");
    }
}

// Elements sharing an id are kept side by side, so FindElement can list each place. A repeated id
// is an error only when a class binds it.
void ElementBuilder::Register(const std::string& id, Object* o, const std::string& tag, const std::string& where) {
    Scope().elements[id].push_back({o, tag, where});
}

// The order of steps matters: components first, then the scope, then the children, then what
// depends on the children, then the check for unused attributes, and binding last.
Object* ElementBuilder::BuildBuiltin(ElementKind kind, pugi::xml_node el, const XmlFile& file, Object* parent,
                                     const Attrs& attrs, const SlotFill* slot, int depth, const std::string& tag) {
    AttrSet a(attrs);
    std::string where = file.Where(el);
    const Attr* id = a.Take("id");
    if (id) where = id->Where();
    std::string name = id ? id->value : kind == ElementKind::View ? RootClass(file) : tag;
    if (name.empty()) name = tag;
    Object* o = engine_.CreateUnderConstruction(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    bool sized = ApplyRect(a, *o, *rt);

    bool selectable = kind == ElementKind::Button || kind == ElementKind::Toggle || kind == ElementKind::Slider ||
                      kind == ElementKind::InputField;
    switch (kind) {
    case ElementKind::View: {
        // A view fills its parent, whatever anchor or size ApplyRect has just read from the root.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->sizeDelta = {0, 0};
        auto* canvas = o->AddComponent<Canvas>();
        if (const Attr* order = a.Take("order")) {
            if (auto v = ParseInt(order->value))
                canvas->sortingOrder = *v;
            else
                Error(order->Where(), fmt::format("'order' must be a whole number, not '{}'", order->value));
        }
        o->AddComponent<CanvasGroup>();
        auto* root = o->AddComponent<ViewRoot>();
        root->info = RootInfo(file);
        break;
    }
    case ElementKind::Image:
    case ElementKind::Button:
    case ElementKind::Toggle:
    case ElementKind::Slider:
    case ElementKind::InputField:
        ApplyImage(a, *o->AddComponent<Image>());
        break;
    case ElementKind::Label: {
        auto* label = o->AddComponent<Label>();
        ApplyLabelStyle(a, *label, true);
        ApplyText(a.Take("text"), a.Take("key"), *label);
        break;
    }
    default:
        break;
    }
    ApplyGroup(a, *o, selectable);
    ApplyControl(kind, a, *o);
    ApplyLayout(kind, a, *o);

    // Registered before the element's own scope opens, so its id belongs to the class around it.
    if (id) Register(id->value, o, tag, where);
    bool scoped = false;
    std::string className, classWhere;
    if (const Attr* cls = a.Take("class"); cls && !cls->value.empty()) {
        className = cls->value;
        classWhere = cls->Where();
    } else if (kind == ElementKind::View) {
        className = RootClass(file);
        classWhere = where;
    }
    if (!className.empty()) {
        const ViewRegistry::Entry* entry = ViewRegistry::Find(className);
        if (!entry) {
            Error(classWhere, fmt::format("no class named '{}' is registered", className));
        } else {
            auto scope = std::make_unique<BindScope>();
            // The class's component is created before the children, so it cannot look for them
            // yet; it meets them in Bind.
            scope->owner = entry->create(*o);
            scope->className = className;
            scope->where = classWhere;
            scopes_.push_back(std::move(scope));
            scoped = true;
        }
    }

    // The children register their ids and actions in the scope just pushed. FinishControl then
    // looks among them for labels and parts.
    BuildChildren(el, file, o, slot, depth);
    FinishControl(kind, a, *o, where);
    if (!sized) DefaultSize(kind, *o, *rt);

    // FinishControl takes text, key and the like, so checking any earlier would report them as
    // unknown.
    if (kind != ElementKind::View)
        for (const Attr* u : a.Unused()) Error(u->Where(), fmt::format("<{}> has no attribute '{}'", tag, u->name));

    if (scoped) {
        // Taken off the stack before binding. Since the children are complete, a nested class is
        // bound before the one that contains it.
        auto scope = std::move(scopes_.back());
        scopes_.pop_back();
        Bind(*scope);
    }
    return o;
}

// First lets the class fill its fields and declare its actions, then connects each recorded use to
// the action it names. An exception from the class is recorded, and the uses are still matched
// against the actions declared before it.
void ElementBuilder::Bind(BindScope& scope) {
    const ViewRegistry::Entry* entry = ViewRegistry::Find(scope.className);
    if (entry && entry->bind) {
        Binder binder(scope, errors_);
        try {
            entry->bind(*scope.owner, binder);
        } catch (const std::exception& e) {
            Error(scope.where, fmt::format("{}::Bind failed: {}", scope.className, e.what()));
        }
    }
    Component* owner = scope.owner;
    for (const ActionUse& use : scope.uses) {
        auto it = scope.actions.find(use.action);
        if (it == scope.actions.end()) {
            Error(use.where, fmt::format("{} has no action '{}'", scope.className, use.action));
            continue;
        }
        const BoundAction& action = it->second;
        if (action.kind != use.kind) {
            // Indexed by ActionKind, so the texts must stay in the order of that enum: click,
            // toggle, slide, text.
            static const char* kinds[] = {"a button's click (no argument)", "a toggle's change (bool)",
                                          "a slider's change (float)", "a text field's end of edit (text)"};
            Error(use.where, fmt::format("action '{}' of {} is for {}, but this element gives {}", use.action,
                                         scope.className, kinds[static_cast<int>(action.kind)],
                                         kinds[static_cast<int>(use.kind)]));
            continue;
        }
        // ApplyControl recorded the use together with the matching control, so the component for
        // this kind is present on the object.
        switch (use.kind) {
        case ActionKind::Click:
            use.object->GetComponent<Button>()->onClick.Add(owner, action.click);
            break;
        case ActionKind::Toggle:
            use.object->GetComponent<Toggle>()->onValueChanged.Add(owner, action.toggle);
            break;
        case ActionKind::Slide:
            use.object->GetComponent<Slider>()->onValueChanged.Add(owner, action.slide);
            break;
        case ActionKind::Text:
            use.object->GetComponent<InputField>()->onEndEdit.Add(owner, action.text);
            break;
        }
    }
}

}  // namespace engine
