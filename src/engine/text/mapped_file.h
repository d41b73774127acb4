#pragma once
// A file mapped read-only into memory. Fonts are megabytes each, of which text
// reads a few tables and the glyphs it draws: mapped, only those pages are ever
// loaded, and the system may drop them again, where a copy in the heap stays whole.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class MappedFile {
public:
    // Throws std::runtime_error if the file can't be opened or mapped.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&&) = delete;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine
