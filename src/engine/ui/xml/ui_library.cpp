/*
 * Loads the content folder on first use and builds views and templates from it on request. Public
 * lookups go through EnsureLoaded, which fills the shared LibraryData once until Reload replaces
 * it. An instantiation clears lastErrors_, lets an ElementBuilder add to it while building, and
 * passes the result to Finish, which either destroys the subtree or completes it. CheckAll runs
 * that same path over all the content and gathers the errors.
 */
#include "engine/ui/xml/ui_library.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/element_builder.h"
#include "engine/ui/xml/library_data.h"
#include "engine/ui/xml/text_styles.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A missing folder gives an empty list. Directory iteration has no set order, so the sort is what
// makes it predictable which duplicate comes first and which style is read before another that
// uses it as a base.
std::vector<fs::path> XmlFilesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xml") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

void ReadTemplate(const XmlFile& file, pugi::xml_node el, LibraryData& data) {
    std::string where = file.Where(el);
    std::string name = el.attribute("name").value();
    if (name.empty()) {
        data.loadErrors.push_back(fmt::format("{}: a template needs a name", where));
        return;
    }
    pugi::xml_node root;
    int elements = 0;
    // The count goes up for each element but only the first becomes root. Two elements leave the
    // count at 2 and none leaves it at 0, and both are refused below.
    for (auto child : el.children())
        if (child.type() == pugi::node_element && elements++ == 0) root = child;
    if (elements != 1) {
        data.loadErrors.push_back(fmt::format("{}: the template '{}' must hold exactly one element", where, name));
        return;
    }
    // An unknown attribute is reported, but the template is still registered.
    for (auto a : el.attributes())
        if (std::strcmp(a.name(), "name") != 0)
            data.loadErrors.push_back(fmt::format("{}: <Template> has no attribute '{}'",
                                                  file.Where(file.Line(el, a.name())), a.name()));
    if (auto it = data.templates.find(name); it != data.templates.end()) {
        data.loadErrors.push_back(fmt::format("{}: the template '{}' is already defined at {}", where, name,
                                              it->second.file->Where(it->second.line)));
        return;
    }
    // The definition keeps a pointer to the file and a node handle into its document, so the
    // XmlFile must live as long as the entry; LibraryData owns both.
    data.templates[name] = TemplateDef{&file, root, file.Line(el)};
}

}  // namespace

UiLibrary::UiLibrary(std::string contentDir) : data_(std::make_unique<LibraryData>()) {
    data_->contentDir = std::move(contentDir);
}

// Defined here because LibraryData is only declared in the header, and unique_ptr needs the full
// type to delete it.
UiLibrary::~UiLibrary() = default;

void UiLibrary::SetCheckPictures(bool check) { data_->checkPictures = check; }

// The folder and the picture setting are copied out before the old data is freed. Pointers handed
// out earlier by Style or ViewInfo dangle after this.
void UiLibrary::Reload() {
    bool check = data_->checkPictures;
    std::string dir = data_->contentDir;
    data_ = std::make_unique<LibraryData>();
    data_->contentDir = dir;
    data_->checkPictures = check;
    infos_.clear();
}

void UiLibrary::EnsureLoaded() {
    if (data_->loaded) return;
    // Set before reading, so a folder with errors is not read again on each call; only Reload
    // causes another attempt.
    data_->loaded = true;
    LibraryData& d = *data_;
    Localization::Instance().EnsureLoaded(d.contentDir);
    fs::path content(d.contentDir);
    auto open = [&](const fs::path& path) -> const XmlFile* {
        auto file = std::make_unique<XmlFile>(path.string(), fs::relative(path, content).generic_string());
        if (!file->Ok()) {
            d.loadErrors.push_back(file->Error());
            return nullptr;
        }
        // Files are held by unique_ptr, so the returned pointer stays good when the vector grows.
        d.files.push_back(std::move(file));
        return d.files.back().get();
    };

    for (auto& path : XmlFilesIn(content / "templates")) {
        const XmlFile* file = open(path);
        if (!file) continue;
        pugi::xml_node root = file->Root();
        std::string kind = root.name();
        if (kind == "Template") {
            ReadTemplate(*file, root, d);
        } else if (kind == "Templates") {
            for (auto el : root.children()) {
                if (el.type() != pugi::node_element) continue;
                if (std::strcmp(el.name(), "Template") == 0)
                    ReadTemplate(*file, el, d);
                else
                    d.loadErrors.push_back(
                        fmt::format("{}: <Templates> holds <Template> elements, not <{}>", file->Where(el), el.name()));
            }
        } else if (kind == "Styles") {
            ReadStyles(*file, root, d.styles, d.loadErrors);
        } else {
            d.loadErrors.push_back(fmt::format("{}: a templates file's root is <Template>, <Templates> or <Styles>, "
                                               "not <{}>", file->Where(root), kind));
        }
    }

    for (auto& path : XmlFilesIn(content / "views")) {
        const XmlFile* file = open(path);
        if (!file) continue;
        // The subfolder plays no part in the name: views/a/Shop.xml and views/b/Shop.xml clash,
        // and the first in path order is kept.
        std::string stem = path.stem().string();
        if (d.views.count(stem)) {
            d.loadErrors.push_back(fmt::format("{}: a second view named '{}'", file->Where(file->Root()), stem));
            continue;
        }
        d.views[stem] = file;
        d.viewNames.push_back(stem);
    }
    // Views can also be asked for by class, where that names one view only.
    std::map<std::string, const XmlFile*> byClass;
    for (auto& name : d.viewNames) {
        const XmlFile* file = d.views[name];
        std::string cls = ElementBuilder::RootClass(*file);
        // A null entry marks a class shared by several views: the first view stores its file, a
        // second turns it to null, and a third leaves it null. The right side is evaluated before
        // byClass[cls] inserts, so count still sees the state before this view. A file name wins
        // over an equal class name.
        if (!cls.empty() && !d.views.count(cls)) byClass[cls] = byClass.count(cls) ? nullptr : file;
    }
    // Class names are added to views but not to viewNames, so CheckAll builds each view once.
    for (auto& [cls, file] : byClass)
        if (file) d.views[cls] = file;
}

bool UiLibrary::HasView(const std::string& name) {
    EnsureLoaded();
    return data_->views.count(name) > 0;
}

bool UiLibrary::HasTemplate(const std::string& name) {
    EnsureLoaded();
    return data_->templates.count(name) > 0;
}

std::vector<std::string> UiLibrary::ViewNames() {
    EnsureLoaded();
    return data_->viewNames;
}

std::vector<std::string> UiLibrary::TemplateNames() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& [name, def] : data_->templates) out.push_back(name);
    return out;
}

const TextStyle* UiLibrary::Style(const std::string& name) {
    EnsureLoaded();
    auto it = data_->styles.find(name);
    return it == data_->styles.end() ? nullptr : &it->second.style;
}

// Root settings are read once per name asked for, so a view's file name and its class get separate
// cache entries.
const ViewAttributes* UiLibrary::ViewInfo(const std::string& name) {
    EnsureLoaded();
    auto it = data_->views.find(name);
    if (it == data_->views.end()) return nullptr;
    auto info = infos_.find(name);
    if (info == infos_.end()) info = infos_.emplace(name, ElementBuilder::RootInfo(*it->second)).first;
    return &info->second;
}

// Any error discards the whole subtree, even if a root was built.
Object* UiLibrary::Finish(Object* root, bool active) {
    for (auto& e : lastErrors_) Log::Error("{}", e);
    if (!root) return nullptr;
    Engine& engine = root->GetEngine();
    if (!lastErrors_.empty()) {
        engine.Destroy(root);
        return nullptr;
    }
    // Must come before FinishConstruction, so that callbacks find the root already inactive.
    if (!active) root->SetActive(false);
    // Built into an object that is itself still being built (a scene file's):
    // its callbacks run with the rest of that object, once it is finished.
    Object* parent = root->Parent();
    if (!parent || !parent->Constructing()) engine.FinishConstruction(root);
    // Callbacks run by FinishConstruction may destroy the root, hence the check here and again
    // after layout.
    if (root->IsAlive()) UiSystem::Get(engine).LayoutSubtree(root);
    return root->IsAlive() ? root : nullptr;
}

Object* UiLibrary::InstantiateView(const std::string& name, Object* parent, bool active) {
    EnsureLoaded();
    lastErrors_.clear();
    auto it = data_->views.find(name);
    if (it == data_->views.end()) {
        lastErrors_.push_back(fmt::format("views: no view named '{}'", name));
        return Finish(nullptr, active);
    }
    // Without a parent there is no object to take the engine from, so the current one is used.
    Engine& engine = parent ? parent->GetEngine() : Engine::Current();
    // The builder writes into lastErrors_ by reference, so Finish sees everything BuildView
    // reported.
    ElementBuilder builder(*data_, engine, lastErrors_);
    return Finish(builder.BuildView(*it->second, parent), active);
}

Object* UiLibrary::InstantiateTemplate(const std::string& name, Object* parent, bool active) {
    EnsureLoaded();
    lastErrors_.clear();
    Engine& engine = parent ? parent->GetEngine() : Engine::Current();
    ElementBuilder builder(*data_, engine, lastErrors_);
    return Finish(builder.BuildTemplate(name, parent), active);
}

std::vector<std::string> UiLibrary::CheckAll(Engine& engine) {
    EnsureLoaded();
    // A copy, so errors added below don't pile up in loadErrors over repeated checks.
    std::vector<std::string> errors = data_->loadErrors;
    for (auto& e : errors) Log::Error("{}", e);
    Object* holder = engine.CreateObject("[content check]");
    // The inactive holder gives the builds a parent, and with it the engine passed in.
    holder->SetActive(false);
    // Has to run right after each instantiation, as the next one clears lastErrors_. Finish has
    // already logged these errors, so they are only copied.
    auto collect = [&](Object* built) {
        errors.insert(errors.end(), lastErrors_.begin(), lastErrors_.end());
        if (built) engine.Destroy(built);
    };
    for (auto& name : data_->viewNames) collect(InstantiateView(name, holder, false));
    for (auto& name : TemplateNames()) collect(InstantiateTemplate(name, holder, false));
    engine.Destroy(holder);
    return errors;
}

}  // namespace engine
