#pragma once
// Reads simple separator-delimited text (no quoting) into records that declare their
// fields with ENGINE_FIELDS. The first line names the columns; each later line fills
// one record, its n-th cell going to the n-th column. A column finds its field by the
// field's name or by a TinyName the record declares:
//
//   struct Row {
//       ENGINE_FIELDS(Row, ROW_FIELDS)
//       static constexpr TinyName TinyNames[] = {{"hp", "Hit Points"}};
//   };
//
// Parse failures warn and leave the field as it was; unknown columns are ignored.
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/readers/cell_text.h"
#include "framework/utils/enum_names.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names the column of a field in TinyReader's text.
struct TinyName {
    std::string_view field;
    std::string_view name;
};

class TinyReader {
public:
    template <engine::FieldRecord T> static std::vector<T> Load(std::string_view content, char separateChar) {
        std::vector<T> records;
        if (content.empty()) return records;
        std::vector<std::string> header;
        bool haveHeader = false;
        int lineNumber = 0;
        for (auto& cells : SplitLines(content, separateChar)) {
            if (!haveHeader) {
                for (auto& cell : cells)
                    if (!cell.empty()) header.push_back(cell);
                haveHeader = true;
                continue;
            }
            T record{};
            std::string read;
            for (std::size_t n = 0; n < cells.size(); ++n) {
                if (n >= header.size()) {
                    engine::Log::Warn("Songthing wrong, value out of attribute range");
                    continue;
                }
                SetColumn(record, header[n], cells[n]);
                read += header[n] + ": " + cells[n] + " - ";
            }
            engine::Log::Info("line[{}]: {}", ++lineNumber, read);
            records.push_back(std::move(record));
        }
        return records;
    }

    // How Load fills one field from its (trimmed) cell.
    template <class F> static void ParseField(F& field, std::string_view value) {
        if constexpr (std::is_same_v<F, std::string>) {
            field = std::string(value);
            return;
        }
        if (value.empty()) return;
        if constexpr (std::is_same_v<F, bool>) {
            if (value.size() == 1) {
                field = value == "1";
                return;
            }
        } else if constexpr (std::is_integral_v<F>) {
            if (auto v = GFramework::Utils::Cells::ParseNumber<F>(value)) field = *v;
            else engine::Log::Warn("Parse int fail: val {}", value);
            return;
        } else if constexpr (std::is_floating_point_v<F>) {
            if (auto v = GFramework::Utils::Cells::ParseNumber<F>(value)) {
                field = *v;
                return;
            }
        } else if constexpr (std::is_same_v<F, glm::vec3>) {
            VectorParse(field, value);
            return;
        } else if constexpr (GFramework::NamedEnum<F>) {
            if (auto v = GFramework::EnumFromName<F>(value)) field = *v;
            return;
        } else if constexpr (std::is_same_v<F, std::vector<int>>) {
            field.clear();
            for (auto part : GFramework::Utils::Cells::Split(value, ','))
                if (auto v = GFramework::Utils::Cells::ParseNumber<int>(part)) field.push_back(*v);
            return;
        } else if constexpr (std::is_same_v<F, std::vector<std::string>>) {
            field.clear();
            for (auto part : GFramework::Utils::Cells::Split(value, ','))
                if (!part.empty()) field.emplace_back(part);
            return;
        }
        // Unsupported types, and decimals or flags that matched no rule above.
        engine::Log::Warn("Unsupported type: {}", GFramework::Utils::Cells::TypeLabel<F>());
    }

    // The same rules for a loose value: nothing (nullopt) where they give nothing.
    template <class V> static std::optional<V> GetValue(std::string_view value) {
        if constexpr (std::is_same_v<V, std::string>) return std::string(value);
        if (value.empty()) {
            if constexpr (std::is_same_v<V, bool>) return false;
            return std::nullopt;
        }
        if constexpr (std::is_same_v<V, bool>) {
            if (value == "1") return true;
            return std::nullopt;
        } else if constexpr (std::is_integral_v<V>) {
            if (auto v = GFramework::Utils::Cells::ParseNumber<V>(value)) return v;
            engine::Log::Warn("Parse int fail: val {}", value);
            return V{0};
        } else if constexpr (std::is_floating_point_v<V>) {
            if (auto v = GFramework::Utils::Cells::ParseNumber<V>(value)) return v;
            engine::Log::Warn("Parse float fail: val {}", value);
            return V{0};
        } else if constexpr (std::is_same_v<V, glm::vec3>) {
            return GetVector3(value);
        } else if constexpr (GFramework::NamedEnum<V>) {
            return GFramework::EnumFromName<V>(value);
        } else {
            return std::nullopt;
        }
    }

    // Exactly three comma-separated numbers (a part that does not parse is 0), else zero.
    static glm::vec3 GetVector3(std::string_view val);
    // One key and value a line: the text before the first delimiter, and the rest
    // with its delimiters dropped, both trimmed. Blank lines are skipped.
    static std::vector<std::pair<std::string, std::string>> GetHorizontalData(std::string_view csv, char Delimiter);

private:
    // The lines of the text as trimmed cells; blank lines are left out.
    static std::vector<std::vector<std::string>> SplitLines(std::string_view content, char separator);
    // Three comma-separated parts fill the vector (a bad part reads 0); any other count leaves it.
    static void VectorParse(glm::vec3& field, std::string_view value);

    template <class T> static void SetColumn(T& record, std::string_view column, const std::string& cell) {
        std::string_view wanted = GFramework::Utils::Cells::Trim(column);
        bool done = false;
        T::VisitFields(record, [&](std::string_view name, auto& member) {
            if (!done && name == wanted) {
                done = true;
                ParseField(member, cell);
            }
        });
        if constexpr (requires { T::TinyNames; }) {
            for (const TinyName& alias : T::TinyNames) {
                if (done || alias.name != wanted) continue;
                T::VisitFields(record, [&](std::string_view name, auto& member) {
                    if (!done && name == alias.field) {
                        done = true;
                        ParseField(member, cell);
                    }
                });
            }
        }
    }
};
