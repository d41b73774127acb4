#pragma once
// Builds compact JSON text (no whitespace between tokens) token by token, keeping
// keys in the order they are given. The record walker of record_json.h drives it;
// the JSON library stays inside the source file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::serial {

class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Names the next value inside an object.
    void Key(std::string_view key);

    void Bool(bool value);
    void Int(std::int64_t value);
    // Written with the fewest digits that read back as the same float, always with
    // a decimal point or an exponent. JSON has no infinities or NaN: those are
    // written as 0.0 with a warning.
    void Float(float value);
    void Double(double value);
    void Text(std::string_view value);
    void Null();

    std::string Finish() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::serial
