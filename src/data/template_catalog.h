#pragma once
// A pool template source made of builders registered by template id.
#include "data/pool_template_source.h"

#include <functional>
#include <map>
#include <string>

class TemplateCatalog final : public PoolTemplateSource {
public:
    using Builder = std::function<engine::Object*(engine::Object& parent)>;

    void Register(const std::string& templateId, Builder builder) { builders_[templateId] = std::move(builder); }
    bool HasTemplate(const std::string& templateId) const override { return builders_.count(templateId) > 0; }
    engine::Object* Instantiate(const std::string& templateId, engine::Object& parent) override {
        auto it = builders_.find(templateId);
        return it == builders_.end() ? nullptr : it->second(parent);
    }

private:
    std::map<std::string, Builder> builders_;
};
