#pragma once
// A cursor over a parsed JSON text: the record walker of record_json.h steps into
// keys and array elements and reads the values it finds. The first failure is kept
// with the path to the value ("xmas.listUnlockedItem[2]: expected a text"). The
// JSON library stays inside the source file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine::serial {

enum class JsonKind { Null, Bool, Integer, Float, Text, Array, Object };

class JsonReader {
public:
    JsonReader();
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Parses the text and puts the cursor on its top value.
    bool Parse(std::string_view text);

    JsonKind Kind() const;
    // Into a key of the current object: false when the key is absent.
    bool Enter(std::string_view key);
    // Into an element of the current array (index below Size()).
    void EnterIndex(std::size_t index);
    void Leave();
    std::size_t Size() const;

    bool GetBool() const;
    // Integer kind only: false when the number does not fit 64 bits.
    bool GetInt(std::int64_t& out) const;
    // Integer or Float kind.
    double GetNumber() const;
    std::string GetText() const;

    // Records a failure at the current path (the first one is kept) and returns false.
    bool Fail(std::string_view message);
    const std::string& Error() const { return error_; }
    // Hands the kept failure over and forgets it, so the next one is kept too.
    std::string TakeError() { return std::exchange(error_, std::string()); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace engine::serial
