#pragma once
// A pool template source made of builders registered by template id, and of
// families of ids that share a prefix ("fish_", "blade_"), whose builder reads the
// whole id. An exact id wins over a family; the longest prefix wins among families.
#include "data/pool_template_source.h"

#include <functional>
#include <map>
#include <string>

class TemplateCatalog final : public PoolTemplateSource {
public:
    using Builder = std::function<engine::Object*(engine::Object& parent)>;
    using FamilyBuilder = std::function<engine::Object*(const std::string& templateId, engine::Object& parent)>;

    void Register(const std::string& templateId, Builder builder) { builders_[templateId] = std::move(builder); }
    void RegisterFamily(const std::string& prefix, FamilyBuilder builder) { families_[prefix] = std::move(builder); }
    bool HasTemplate(const std::string& templateId) const override {
        return builders_.count(templateId) > 0 || Family(templateId) != nullptr;
    }
    engine::Object* Instantiate(const std::string& templateId, engine::Object& parent) override {
        if (auto it = builders_.find(templateId); it != builders_.end()) return it->second(parent);
        if (const FamilyBuilder* family = Family(templateId)) return (*family)(templateId, parent);
        return nullptr;
    }

private:
    const FamilyBuilder* Family(const std::string& templateId) const {
        const FamilyBuilder* best = nullptr;
        std::size_t bestLength = 0;
        for (const auto& [prefix, builder] : families_)
            if (templateId.size() > prefix.size() && templateId.compare(0, prefix.size(), prefix) == 0 &&
                prefix.size() >= bestLength) {
                best = &builder;
                bestLength = prefix.size();
            }
        return best;
    }

    std::map<std::string, Builder> builders_;
    std::map<std::string, FamilyBuilder> families_;
};
