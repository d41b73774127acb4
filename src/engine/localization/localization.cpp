/*
 * Holds one text table per locale and answers look-ups from them. Loading gathers the files into
 * fresh tables before putting them in place; the selected locale then decides which table is read
 * first, with the default locale's text and finally the key itself as fallbacks. Formatting fills
 * arguments into whatever the look-up returned. Changes to the tables or the selected locale raise
 * version_, so a holder of resolved text can compare numbers to see that it is stale.
 */
#include "engine/localization/localization.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace engine {

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

bool Localization::LoadFolder(const std::string& stringsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code passed in, a missing folder ends in false here instead of an exception.
    if (!fs::is_directory(stringsDir, ec)) {
        Log::Error("No string tables: {} is not a folder", stringsDir);
        return false;
    }
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(stringsDir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // The locales' own tables first, then the parts that join them.
    auto isPart = [](const fs::path& p) { return p.stem().string().find('.') != std::string::npos; };
    // Sorting makes the load order independent of the folder's listing: en.json, fr.json, then
    // items.en.json.
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        return isPart(a) != isPart(b) ? isPart(b) : a < b;
    });
    bool ok = true;
    std::map<std::string, std::map<std::string, std::string>> loaded;
    for (auto& path : files) {
        std::ifstream in(path);
        // With exceptions turned off, malformed JSON comes back as a discarded value, so one bad
        // file is logged and the others still load.
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            Log::Error("{}: a string table must be one JSON object of key to text", path.string());
            ok = false;
            continue;
        }
        // "<locale>.json" or "<part>.<locale>.json": parts (item names, say) join
        // their locale's table.
        std::string stem = path.stem().string();
        // The locale is what follows the last dot: "items.en" gives "en". Without a dot, rfind
        // returns npos, npos + 1 wraps to 0, and the whole stem is taken.
        std::string locale = stem.substr(stem.rfind('.') + 1);
        std::map<std::string, std::string>& entries = loaded[locale];
        for (auto& [key, value] : doc.items()) {
            if (!value.is_string()) {
                Log::Error("{}: the value of '{}' is not text", path.string(), key);
                ok = false;
                continue;
            }
            // emplace leaves an existing entry alone, so the text from the earlier file wins.
            if (!entries.emplace(key, value.get<std::string>()).second) {
                Log::Error("{}: '{}' is already in the {} table", path.string(), key, locale);
                ok = false;
            }
        }
    }
    // Each locale found replaces its old table whole, while locales without files here keep
    // theirs. Good entries go in even when ok is false.
    for (auto& [locale, entries] : loaded) tables_[locale] = std::move(entries);
    ++version_;
    return ok;
}

void Localization::EnsureLoaded(const std::string& contentDir) {
    if (tables_.empty()) LoadFolder(contentDir + "/strings");
}

void Localization::SetTable(const std::string& locale, std::map<std::string, std::string> entries) {
    tables_[locale] = std::move(entries);
    ++version_;
}

void Localization::Clear() {
    tables_.clear();
    reported_.clear();
    changed_.Clear();
    locale_ = DefaultLocale;
    // The count goes on instead of returning to 1, so a holder of an old number still notices the
    // change.
    ++version_;
}

std::vector<std::string> Localization::Locales() const {
    std::vector<std::string> out;
    for (auto& [locale, table] : tables_) out.push_back(locale);
    return out;
}

bool Localization::SetLocale(const std::string& raw) {
    std::string locale = raw;
    for (auto& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!tables_.count(locale)) {
        Log::Error("No string table for the locale '{}'", raw);
        return false;
    }
    // Choosing the current locale again succeeds without raising the version or calling listeners.
    if (locale == locale_) return true;
    locale_ = locale;
    ++version_;
    // Listeners run last, so one that calls Get or Version already sees the new locale.
    Guard("locale changed", [&] { changed_.Invoke(locale_); });
    return true;
}

std::string Localization::Get(const std::string& key) const {
    auto table = tables_.find(locale_);
    if (table != tables_.end()) {
        auto it = table->second.find(key);
        if (it != table->second.end()) return it->second;
    }
    // The insert succeeds only for a new pair, which keeps a label that asks every frame from
    // flooding the log. The set is mutable because this look-up is const.
    if (reported_.insert({locale_, key}).second)
        Log::Error("The string '{}' is missing from the table {} for '{}'", key, TableName, locale_);
    auto english = tables_.find(DefaultLocale);
    if (english != tables_.end()) {
        auto it = english->second.find(key);
        if (it != english->second.end()) return it->second;
    }
    return key;
}

std::string Localization::Get(const std::string& table, const std::string& key) const {
    if (table != TableName) {
        Log::Error("No string table named '{}' (looking up '{}')", table, key);
        return key;
    }
    return Get(key);
}

std::string Localization::Format(const std::string& key, const std::vector<std::string>& args) const {
    return Substitute(Get(key), args);
}

// Looks in the selected locale only and logs nothing; when this is false, Get may still find a
// text in the default locale.
bool Localization::Has(const std::string& key) const {
    auto table = tables_.find(locale_);
    return table != tables_.end() && table->second.count(key) > 0;
}

std::vector<std::string> Localization::LocalesMissing(const std::string& key) const {
    std::vector<std::string> out;
    for (auto& [locale, table] : tables_)
        if (!table.count(key)) out.push_back(locale);
    // Without tables the loop adds nothing, which would read as "missing nowhere", so the selected
    // locale is reported.
    if (tables_.empty()) out.push_back(locale_);
    return out;
}

std::string Localization::Substitute(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            // At least one digit is required, so "{}" stays as written. For "{12}" at i = 0, j
            // stops at 3 and the digits are the two characters from index 1.
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                std::size_t n = std::stoul(text.substr(i + 1, j - i - 1));
                // A number without an argument leaves its placeholder in the text: "{2}" with two
                // arguments stays "{2}".
                if (n < args.size()) {
                    out += args[n];
                    // Moves to the closing brace, which the loop's ++i then passes. Inserted text
                    // is not scanned again, so an argument containing "{0}" appears literally.
                    i = j;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> Localization::Keys(const std::string& locale) const {
    std::vector<std::string> out;
    auto it = tables_.find(locale);
    if (it != tables_.end())
        for (auto& [key, text] : it->second) out.push_back(key);
    return out;
}

}  // namespace engine
