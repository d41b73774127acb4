#pragma once
// Sets the fields of an ENGINE_FIELDS record from a scene or view element's
// attributes (text, numbers with invariant rules, "true"/"false", enumeration
// names, and vectors as "x y [z]" or "x,y[,z]"). A name that matches no field, or a
// value that does not read, is skipped and described in the returned text.
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "framework/readers/csv_util.h"

#include <glm/glm.hpp>

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace GFramework {

template <class T> std::string ApplyFieldAttributes(T& record, const engine::Attributes& attributes, std::string_view type) {
    std::string problems;
    auto note = [&](const std::string& p) { problems += problems.empty() ? p : "; " + p; };
    for (auto& [key, text] : attributes) {
        bool matched = false;
        T::VisitFields(record, [&](std::string_view name, auto& member) {
            if (matched || name != key) return;
            matched = true;
            using M = std::remove_cvref_t<decltype(member)>;
            try {
                if constexpr (std::is_same_v<M, glm::vec3> || std::is_same_v<M, glm::vec2>) {
                    std::string spaced = text;
                    for (char& c : spaced)
                        if (c == ',') c = ' ';
                    M v(0);
                    std::size_t at = 0;
                    for (int i = 0; i < M::length(); ++i) {
                        while (at < spaced.size() && spaced[at] == ' ') ++at;
                        std::size_t end = spaced.find(' ', at);
                        v[i] = Utils::CsvUtil::ParseString<float>(std::string_view(spaced).substr(at, end - at), name);
                        at = end == std::string::npos ? spaced.size() : end;
                    }
                    if (!Utils::Cells::Trim(std::string_view(spaced).substr(at)).empty())
                        throw Utils::CsvError("too many numbers");
                    member = v;
                } else {
                    member = Utils::CsvUtil::ParseString<M>(text, name);
                }
            } catch (const Utils::CsvError& e) {
                note(fmt::format("'{}' is not a value for {}", text, key));
            }
        });
        if (!matched) note(fmt::format("{} has no setting '{}'", type, key));
    }
    return problems;
}

// Registers a component whose settings are its field list. A setting that can't
// be read is an error the loader reports with its file and line.
template <class T> void RegisterWithFields(engine::ComponentRegistry& registry, const std::string& name) {
    registry.Register<T>(name, [name](T& c, const engine::Attributes& a) {
        std::string problems = ApplyFieldAttributes(c, a, name);
        if (!problems.empty()) throw std::invalid_argument(problems);
    });
}

}  // namespace GFramework
