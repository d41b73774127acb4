#pragma once
// Reads comma-separated text with a header line into records that declare their
// fields with ENGINE_FIELDS. Columns are matched to fields by name, ignoring case
// and blanks; a header cell beginning with "#" is a comment column. Cells convert
// with invariant rules; a cell that cannot convert ends the load (CsvError), so the
// caller keeps what it had.
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/readers/cell_text.h"
#include "framework/utils/enum_names.h"

#include <fmt/format.h>

#include <fstream>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GFramework::Utils {

class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CsvUtil {
public:
    // Column name and position, in header order.
    using Header = std::vector<std::pair<std::string, int>>;

    template <engine::FieldRecord T> static std::vector<T> LoadObjects(const std::string& filename, bool strict) {
        std::ifstream file(filename);
        if (!file) throw CsvError("CsvUtil: cannot open '" + filename + "'");
        return LoadObjects<T>(file, strict);
    }

    template <engine::FieldRecord T> static std::vector<T> LoadObjects(std::istream& rdr, bool strict) {
        std::vector<T> objects;
        std::string line;
        if (!ReadLine(rdr, line)) return objects;
        Header header = ParseHeader(line);
        while (ReadLine(rdr, line)) {
            T record{};
            ParseLineToObject(line, header, record, strict);
            objects.push_back(std::move(record));
        }
        return objects;
    }

    // The first data line only (a default record when there is none).
    template <engine::FieldRecord T> static T LoadObject(std::istream& rdr, bool strict) {
        std::string line;
        T record{};
        if (!ReadLine(rdr, line)) return record;
        Header header = ParseHeader(line);
        if (ReadLine(rdr, line)) ParseLineToObject(line, header, record, strict);
        return record;
    }

    // Writing: a header of the field names, then one line a record, cells quoted
    // (quotes doubled) where they hold a comma, a quote or a line break.
    template <engine::FieldRecord T> static void SaveObjects(const std::vector<T>& objects, std::ostream& out) {
        WriteHeader<T>(out);
        for (const T& o : objects) WriteObjectToLine(o, out);
    }
    template <engine::FieldRecord T> static void SaveObject(const T& object, std::ostream& out) {
        SaveObjects(std::vector<T>{object}, out);
    }
    template <engine::FieldRecord T> static void SaveObjects(const std::vector<T>& objects, const std::string& filename) {
        std::ofstream file(filename);
        if (!file) throw CsvError("CsvUtil: cannot write '" + filename + "'");
        SaveObjects(objects, file);
    }
    template <engine::FieldRecord T> static void WriteHeader(std::ostream& out) {
        T probe{};
        std::string line;
        T::VisitFields(probe, [&](std::string_view name, auto&) { line += (line.empty() ? "" : ",") + std::string(name); });
        out << line << '\n';
    }
    template <engine::FieldRecord T> static void WriteObjectToLine(const T& object, std::ostream& out) {
        std::string line;
        bool first = true;
        T::VisitFields(object, [&](std::string_view, const auto& member) {
            if (!first) line += ',';
            first = false;
            line += Quote(ToText(member));
        });
        out << line << '\n';
    }

    static Header ParseHeader(std::string_view header);
    // The cells of one line: empty between two commas, a quoted cell's inner text as
    // it stands (a doubled quote stays doubled), else the run up to the next comma.
    static std::vector<std::string> EnumerateCsvLine(std::string_view line);

    template <class T> static void ParseLineToObject(std::string_view line, const Header& fieldDefs, T& destObject, bool strict) {
        engine::Log::Info("->>>>>>{} {}", line, Describe(fieldDefs));
        std::vector<std::string> cells = EnumerateCsvLine(line);
        for (auto& [name, position] : fieldDefs) {
            if (position < static_cast<int>(cells.size()))
                SetField(name, cells[static_cast<std::size_t>(position)], destObject);
            else if (strict)
                engine::Log::Warn("CsvUtil: error parsing line '{0}': not enough fields", line);
        }
    }

    // The first field whose name matches, ignoring case, takes the value.
    template <class T> static bool SetField(std::string_view fieldName, const std::string& val, T& destObject) {
        bool matched = false;
        T::VisitFields(destObject, [&](std::string_view name, auto& member) {
            if (matched || !Cells::EqualsIgnoreCase(name, fieldName)) return;
            matched = true;
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::string>)
                member = val;
            else
                member = ParseString<M>(val, name);
        });
        return matched;
    }

    template <class V> static V ParseString(std::string_view strValue, std::string_view field = {}) {
        std::optional<V> value;
        if constexpr (std::is_same_v<V, std::string>) {
            return std::string(strValue);
        } else if constexpr (std::is_same_v<V, bool>) {
            std::string_view t = Cells::Trim(strValue);
            if (Cells::EqualsIgnoreCase(t, "true")) value = true;
            if (Cells::EqualsIgnoreCase(t, "false")) value = false;
        } else if constexpr (std::is_arithmetic_v<V>) {
            value = Cells::ParseNumber<V>(strValue);
        } else if constexpr (NamedEnum<V>) {
            std::string_view t = Cells::Trim(strValue);
            value = EnumFromName<V>(t, true);
            if (!value)
                if (auto number = Cells::ParseNumber<std::underlying_type_t<V>>(t)) value = static_cast<V>(*number);
        }
        if (!value)
            throw CsvError("CsvUtil: '" + std::string(strValue) + "' is no " + std::string(Cells::TypeLabel<V>()) +
                           (field.empty() ? "" : " for '" + std::string(field) + "'"));
        return *value;
    }

    static std::string RemoveSpaces(std::string_view strValue);

private:
    template <class V> static std::string ToText(const V& value) {
        if constexpr (std::is_same_v<V, std::string>) return value;
        else if constexpr (std::is_same_v<V, bool>) return value ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<V>) return fmt::format("{}", value);
        else if constexpr (NamedEnum<V>) return std::string(EnumName(value));
        else static_assert(sizeof(V) == 0, "CsvUtil writes text, numbers, flags and named enumerations");
    }
    static std::string Quote(const std::string& cell);
    static bool ReadLine(std::istream& in, std::string& line);
    static std::string Describe(const Header& header);
};

}  // namespace GFramework::Utils
