// A temporary directory of a test's own: made unique under the system's temporary directory
// (TMPDIR) and removed with everything in it when the object goes. Free of any test framework,
// so that benchmarks and fuzz targets use it too.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace lab_testing {

// Bytes that are no text: a vector or an array of char or std::uint8_t.
template <class T>
concept ByteRange = std::ranges::contiguous_range<T> &&
                        sizeof(std::ranges::range_value_t<T>) == 1 &&
                    !std::is_convertible_v<const T&, std::string_view>;

class TempDir {
  public:
    // The directory is named PREFIX-XXXXXX, mode 0700; throws std::system_error when it cannot be
    // made.
    explicit TempDir(std::string_view prefix = "lab-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // NAME, a path relative to the directory, inside it.
    std::filesystem::path Path(std::string_view name) const { return path_ / name; }

    // Writes BYTES to the file NAME, making the folders on the way; returns the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        return WriteBytes(name, bytes.data(), bytes.size());
    }
    // The same for a vector or an array of bytes.
    template <ByteRange Bytes>
    std::filesystem::path Write(std::string_view name, const Bytes& bytes) const {
        return WriteBytes(name, reinterpret_cast<const char*>(std::ranges::data(bytes)),
                          std::ranges::size(bytes));
    }

  private:
    std::filesystem::path WriteBytes(std::string_view name, const char* data,
                                     std::size_t size) const {
        std::filesystem::path file = Path(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(data, std::streamsize(size));
        return file;
    }

    std::filesystem::path path_;
};

}  // namespace lab_testing
