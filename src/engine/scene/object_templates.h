#pragma once
// World object templates: the pooled pickups, remains and effects of a match,
// written as in scene files. Each `objects/*.xml` of the content folder holds an
// <Objects> root of <Object name="..."> elements; each element is a template by
// its name, built afresh (with its children and components) under a parent.
//
//   <Objects>
//     <Object name="sharkBone"><SpriteRenderer sprite="arena_common/shark_bone"/></Object>
//   </Objects>
//
// Files are read once and kept parsed; a wrong element or setting is logged with
// the file and line when the template is built.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Object;
struct ObjectTemplateFile;

class ObjectTemplates {
public:
    // The templates of a content folder, read at first use; one shared set per folder.
    static ObjectTemplates& Of(const std::string& contentDir);

    explicit ObjectTemplates(std::string objectsFolder);
    ~ObjectTemplates();
    ObjectTemplates(const ObjectTemplates&) = delete;
    ObjectTemplates& operator=(const ObjectTemplates&) = delete;

    bool Has(const std::string& name);
    std::vector<std::string> Names();
    // A new copy under parent (a scene root when null) with its callbacks run; null
    // for an unknown name. `ok` tells whether it was built without a mistake.
    Object* Instantiate(Engine& engine, const std::string& name, Object* parent, bool* ok = nullptr);
    // Problems met reading the folder (unreadable files, duplicate names).
    const std::vector<std::string>& LoadErrors();

private:
    void EnsureLoaded();

    std::string folder_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<ObjectTemplateFile>> files_;
    std::map<std::string, std::pair<ObjectTemplateFile*, std::size_t>> index_;  // name -> file, element
    std::vector<std::string> loadErrors_;
};

}  // namespace engine
