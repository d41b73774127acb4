#pragma once
// Private to the view loader: builds objects and components from the elements of
// a view or template file. Template uses are expanded (the use's attributes
// override the template root's; its children go where the template has <Slot/>,
// or at the end of its root), ids are collected for the enclosing class, and
// each class element is bound once its subtree exists.
#include "engine/ui/view_root.h"
#include "engine/ui/xml/library_data.h"

#include <string>
#include <vector>

namespace engine {

class Engine;
class Image;
class Label;
class Object;
class RectTransform;

struct Attr {
    std::string name;
    std::string value;
    const XmlFile* file = nullptr;
    int line = 0;
    std::string Where() const { return file->Where(line); }
};
using Attrs = std::vector<Attr>;

// Attributes of one element, each taken at most once; what is left is unknown.
class AttrSet {
public:
    explicit AttrSet(const Attrs& attrs) : attrs_(attrs), used_(attrs.size(), false) {}
    const Attr* Take(const char* name);
    std::vector<const Attr*> Unused() const;

private:
    const Attrs& attrs_;
    std::vector<bool> used_;
};

struct SlotFill {
    std::vector<pugi::xml_node> nodes;
    const XmlFile* file = nullptr;
    const SlotFill* outer = nullptr;  // the fill in force where the use was written
    mutable bool used = false;
};

enum class ElementKind { Node, Image, Label, Button, Toggle, Slider, InputField, Row, Column, Grid, View };

class ElementBuilder {
public:
    ElementBuilder(LibraryData& data, Engine& engine, std::vector<std::string>& errors);
    ~ElementBuilder();

    Object* BuildView(const XmlFile& file, Object* parent);
    Object* BuildTemplate(const std::string& name, Object* parent);
    // A registered component written as an element (<AutoRotate rotSpeed="90"/>)
    // goes onto the element it sits in, set up from its attributes; a setting it
    // can't read throws, and is reported with the file and line.
    void AttachBehaviour(pugi::xml_node el, const XmlFile& file, Object* parent);
    // The <View> root's class, line and the attributes the UI leaves to its caller.
    static ViewAttributes RootInfo(const XmlFile& file);
    // The root's class: its own attribute, else the one its view list registered.
    static std::string RootClass(const XmlFile& file);

private:
    Object* Build(pugi::xml_node el, const XmlFile& file, Object* parent, const Attrs& overrides,
                  const SlotFill* slot, int depth, const std::string& useTag);
    Object* BuildUse(pugi::xml_node el, const XmlFile& file, Object* parent, const Attrs& overrides,
                     const SlotFill* slot, int depth, const std::string& useTag);
    Object* BuildBuiltin(ElementKind kind, pugi::xml_node el, const XmlFile& file, Object* parent,
                         const Attrs& attrs, const SlotFill* slot, int depth, const std::string& tag);
    void BuildChildren(pugi::xml_node el, const XmlFile& file, Object* obj, const SlotFill* slot, int depth);

    // Attribute groups (element_attributes.cpp).
    bool ApplyRect(AttrSet& a, Object& o, RectTransform& rt);
    void ApplyGroup(AttrSet& a, Object& o, bool selectable);
    void ApplyImage(AttrSet& a, Image& image);
    void ApplyLabelStyle(AttrSet& a, Label& label, bool fresh);
    void ApplyText(const Attr* text, const Attr* key, Label& label);
    void ApplyControl(ElementKind kind, AttrSet& a, Object& o);
    void ApplyLayout(ElementKind kind, AttrSet& a, Object& o);
    void FinishControl(ElementKind kind, AttrSet& a, Object& o, const std::string& where);
    void FinishInputField(AttrSet& a, Object& o);
    void DefaultSize(ElementKind kind, Object& o, RectTransform& rt);

    bool Float(const Attr* a, float& out);
    bool Bool(const Attr* a, bool& out);
    bool Vec2(const Attr* a, glm::vec2& out);
    bool Color(const Attr* a, glm::vec4& out);
    void Error(const std::string& where, const std::string& message);

    BindScope& Scope() { return *scopes_.back(); }
    void Register(const std::string& id, Object* o, const std::string& tag, const std::string& where);
    void Bind(BindScope& scope);

    LibraryData& data_;
    Engine& engine_;
    std::vector<std::string>& errors_;
    std::vector<std::unique_ptr<BindScope>> scopes_;
};

}  // namespace engine
