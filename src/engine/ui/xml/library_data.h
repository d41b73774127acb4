#pragma once
// Private to the view loader: the files of a content folder, the templates and
// text styles they define, and the binding scope of a class element being built.
#include "engine/text/text.h"
#include "engine/ui/xml/view_registry.h"
#include "engine/ui/xml/xml_file.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TemplateDef {
    const XmlFile* file = nullptr;
    pugi::xml_node root;  // the template's one element
    int line = 0;
};

struct StyleDef {
    TextStyle style;
    std::string where;
};

struct LibraryData {
    std::string contentDir;
    bool loaded = false;
    bool checkPictures = true;
    std::vector<std::unique_ptr<XmlFile>> files;
    std::map<std::string, const XmlFile*> views;  // by file name and by class
    std::vector<std::string> viewNames;           // file names, sorted
    std::map<std::string, TemplateDef> templates;
    std::map<std::string, StyleDef> styles;
    std::vector<std::string> loadErrors;  // unreadable files, duplicate names, bad styles
};

// An element a class may bind, and an element whose click or change names an action.
struct BoundElement {
    Object* object = nullptr;
    std::string tag;  // as written: a built-in name or a template's
    std::string where;
};

enum class ActionKind { Click, Toggle, Slide, Text };

struct ActionUse {
    Object* object = nullptr;
    std::string action;
    ActionKind kind = ActionKind::Click;
    std::string where;
};

struct BoundAction {
    ActionKind kind = ActionKind::Click;
    std::function<void()> click;
    std::function<void(bool)> toggle;
    std::function<void(float)> slide;
    std::function<void(const std::string&)> text;
};

// The elements under one class element (a view's root, or a template root
// with a class), which its Bind sees.
struct BindScope {
    Component* owner = nullptr;  // null: no class, nothing binds
    std::string className;
    std::string where;
    std::map<std::string, std::vector<BoundElement>> elements;
    std::vector<ActionUse> uses;
    std::map<std::string, BoundAction> actions;
};

}  // namespace engine
