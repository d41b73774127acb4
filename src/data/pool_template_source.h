#pragma once
// Where pooled objects come from: a template id (the model template named by a
// visual record) made into a new engine object under a given parent. Fish bodies,
// heads, blades and effects register their builders as they are written.
#include <string>

namespace engine {
class Object;
}

class PoolTemplateSource {
public:
    virtual ~PoolTemplateSource() = default;
    virtual bool HasTemplate(const std::string& templateId) const = 0;
    // A new object made from the template under parent, or null when it cannot be made.
    virtual engine::Object* Instantiate(const std::string& templateId, engine::Object& parent) = 0;
};
