#pragma once
// A record of tuning read from the content's configs/ folder: a JSON object whose
// keys are the record's fields. The record's own defaults stand for a missing file
// or key; a file that doesn't read is an error and leaves the defaults. Read at
// first use, and again only when the running engine's content folder changes (tests).
//
//   const MatchClocks& clocks = ContentConfig<MatchClocks>("match_clocks.json");
#include "engine/serial/record_json.h"

#include <string>

namespace content_config {
// The running engine's content folder ("" without an engine).
const std::string& ContentDir();
// The text of configs/<file> under dir; false when there is no such file.
bool ReadText(const std::string& dir, const std::string& file, std::string& text);
void Report(const std::string& file, const std::string& error);
}  // namespace content_config

template <engine::FieldRecord T> const T& ContentConfig(const std::string& file) {
    static T value;
    static std::string readFrom;
    static bool read = false;
    const std::string& dir = content_config::ContentDir();
    if (read && dir == readFrom) return value;
    read = true;
    readFrom = dir;
    value = T{};
    std::string text;
    if (!content_config::ReadText(dir, file, text)) return value;
    T fresh;
    if (auto result = engine::serial::ReadOver(text, fresh); !result)
        content_config::Report(file, result.error);
    else
        value = fresh;
    return value;
}
