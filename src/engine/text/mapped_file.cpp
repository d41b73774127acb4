/*
 * Opens a file, maps all of it read-only and unmaps it on destruction; the size taken from fstat
 * is kept because munmap needs it.
 */
#include "engine/text/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("Couldn't open " + path + ": " + std::strerror(errno));
    struct stat st {};
    // mmap refuses a length of zero, so an empty file is turned away here.
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
        ::close(fd);
        throw std::runtime_error("Couldn't read " + path + ": empty or unreadable");
    }
    void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved before close, which may overwrite errno.
    int error = errno;
    ::close(fd);  // the mapping keeps the file
    if (map == MAP_FAILED) throw std::runtime_error("Couldn't map " + path + ": " + std::strerror(error));
    data_ = static_cast<const std::uint8_t*>(map);
    size_ = static_cast<std::size_t>(st.st_size);
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

MappedFile::MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_) {
    // A null pointer stops the moved-from object from unmapping the same range again.
    other.data_ = nullptr;
    other.size_ = 0;
}

}  // namespace engine
