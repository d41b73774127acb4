#pragma once
// A view's template as the view manager sees it: a name, the settings written on
// the view file's root element (handler id, back-key name, animation kinds and
// curves, hide action) and a way to build a fresh copy under a parent.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace GFramework::GUI {

struct ViewPrefab {
    std::string name;  // the view file, e.g. "MessagePopup"
    std::map<std::string, std::string> attributes;
    // Builds the view's subtree under `parent`; null on failure (already logged).
    std::function<engine::Object*(engine::Object* parent)> instantiate;

    std::string Attribute(const std::string& key, const std::string& fallback = "") const {
        auto it = attributes.find(key);
        return it == attributes.end() ? fallback : it->second;
    }
};

// All view templates known to the game, filled once at start from the views folder.
class ViewCatalog {
public:
    static ViewCatalog& Get();
    void Add(std::shared_ptr<ViewPrefab> prefab) { prefabs_.push_back(std::move(prefab)); }
    void Clear() { prefabs_.clear(); }
    const std::vector<std::shared_ptr<ViewPrefab>>& All() const { return prefabs_; }
    std::shared_ptr<ViewPrefab> Find(const std::string& name) const;

private:
    std::vector<std::shared_ptr<ViewPrefab>> prefabs_;
};

}  // namespace GFramework::GUI
