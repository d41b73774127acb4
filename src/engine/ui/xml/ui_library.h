#pragma once
// Views and templates from the content folder: views/*.xml (root <View>),
// templates/*.xml (<Template name="..."> elements, alone or in a <Templates>
// root) and text styles (<Styles> of <Style name="..."> in the templates folder).
// Each instantiation builds a fresh subtree; a view or template with any wrong
// element, attribute, picture, style, string or binding is logged with file and
// line and gives null.
//
// Elements: Node, Image, Label, Button, Toggle, Slider, Row, Column, Grid, and
// any template by name (its children go to the template's <Slot/>, or after its
// own; the use's attributes override the template root's). On every element:
//   id  anchor (center top bottom left right top-left ... stretch stretch-top
//   stretch-middle stretch-bottom stretch-left stretch-center stretch-right, or
//   "x0 y0 x1 y1")  at  size  pivot  scale  rotation  active  alpha
//   interactable  blocksRaycasts  class
// Image, Button, Toggle, Slider: sprite color type(simple|sliced|filled) fill
//   preserveAspect raycast.   Label: text key style color fontSize align valign
//   wrap shrink raycast.   Button: click text key style textColor.
//   Toggle: on change checkmark(id, "Checkmark") text key style.
//   Slider: value change fill(id, "Fill") handle(id, "Handle").
//   Row, Column: spacing padding align.   Grid: cell spacing columns padding align.
// View (the root): class order, and any other attribute for the caller.
// A `text` that names a string key (or looks like one, ID_...) is bound to it.
// Without a size, stretched axes follow the parent, labels fit their text and
// pictures take their own size; otherwise 100 x 100.
#include "engine/text/text.h"
#include "engine/ui/view_root.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Object;
struct LibraryData;

class UiLibrary {
public:
    explicit UiLibrary(std::string contentDir);
    ~UiLibrary();
    UiLibrary(const UiLibrary&) = delete;
    UiLibrary& operator=(const UiLibrary&) = delete;

    // A view by file name ("MessagePopup" for views/MessagePopup.xml) or by class.
    // With active false the root is built inactive: no callbacks run until it is
    // activated. The new subtree is laid out at once. Under a parent that is still
    // being built, its callbacks wait for the parent's construction to finish.
    Object* InstantiateView(const std::string& name, Object* parent, bool active = true);
    Object* InstantiateTemplate(const std::string& name, Object* parent, bool active = true);

    bool HasView(const std::string& name);
    bool HasTemplate(const std::string& name);
    // The view root's settings, read without building it (null for an unknown view).
    const ViewAttributes* ViewInfo(const std::string& name);
    std::vector<std::string> ViewNames();
    std::vector<std::string> TemplateNames();
    const TextStyle* Style(const std::string& name);

    // Builds every view and template once (inactive, then destroyed) and returns
    // every error found, file problems included. Empty means all content loads.
    std::vector<std::string> CheckAll(Engine& engine);
    // The errors of the last instantiation.
    const std::vector<std::string>& LastErrors() const { return lastErrors_; }

    // Whether picture names are checked against the sprite source.
    void SetCheckPictures(bool check);
    // Forgets the files read so far; the next use reads the folder again.
    void Reload();

private:
    void EnsureLoaded();
    Object* Finish(Object* root, bool active);

    std::unique_ptr<LibraryData> data_;
    std::map<std::string, ViewAttributes> infos_;
    std::vector<std::string> lastErrors_;
};

}  // namespace engine
