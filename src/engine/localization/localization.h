#pragma once
// The game's string tables: one flat table of key to text per locale, read from
// content/strings/<locale>.json (and <part>.<locale>.json files that join it), the selected locale, look-ups with "{0}"-style
// arguments, and a notice when the locale changes (labels bound to a key
// re-resolve on their own, through Version()).
#include "engine/core/event.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Localization {
public:
    // The one string table of the game, named as the views know it.
    static constexpr const char* TableName = "Localizatiion";
    static constexpr const char* DefaultLocale = "en";

    static Localization& Instance();

    // Reads every <locale>.json and <part>.<locale>.json of `stringsDir`; returns
    // false and logs on a bad file or a key that two files of one locale define.
    bool LoadFolder(const std::string& stringsDir);
    // Loads the content folder's strings unless some table is already loaded.
    void EnsureLoaded(const std::string& contentDir);
    void SetTable(const std::string& locale, std::map<std::string, std::string> entries);
    // Forgets tables, locale and listeners (tests start from nothing).
    void Clear();

    std::vector<std::string> Locales() const;
    // The keys of one locale's table, in order.
    std::vector<std::string> Keys(const std::string& locale) const;
    bool HasLocale(const std::string& locale) const { return tables_.count(locale) > 0; }
    const std::string& Locale() const { return locale_; }
    // Selects a locale by its lower-case code; unknown codes are logged and ignored.
    bool SetLocale(const std::string& locale);

    // The text of `key` in the selected locale. A missing key is logged (once per
    // locale and key) and falls back to English, then to the key itself.
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& table, const std::string& key) const;
    std::string Format(const std::string& key, const std::vector<std::string>& args) const;
    bool Has(const std::string& key) const;
    // Locales whose table lacks `key` (empty when every locale has it).
    std::vector<std::string> LocalesMissing(const std::string& key) const;

    // Bumped whenever the selected locale or a table changes.
    std::uint64_t Version() const { return version_; }
    Event<const std::string&>& Changed() { return changed_; }

    // Replaces "{0}", "{1}"... by the arguments; other braces stay as written.
    static std::string Substitute(const std::string& text, const std::vector<std::string>& args);

private:
    std::map<std::string, std::map<std::string, std::string>> tables_;
    std::string locale_ = DefaultLocale;
    std::uint64_t version_ = 1;
    Event<const std::string&> changed_;
    mutable std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace engine
