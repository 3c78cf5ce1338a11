// Module files checked against their own program headers before they are mapped.
#include "kernel/module_image.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::kernel {

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);

// Class and byte order of this build, so 8-byte pointers call for ELFCLASS64; a file for another
// word size or byte order is refused.
constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeData =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

class File {
  public:
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the file type is
    // checked only afterwards.
    explicit File(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~File() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int fd() const { return fd_; }

    // True only when all n bytes were read: pread may deliver fewer than asked, so the loop goes
    // on from where it stopped, and end of file or an error fails.
    bool ReadAt(std::uint64_t offset, void* out, std::size_t n) const {
        auto* p = static_cast<char*>(out);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, p, n, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            p += got;
            n -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    }

  private:
    int fd_;
};

// [offset, offset + length) inside a file of size bytes, without overflow.
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // The first test keeps size - offset from wrapping. With size 100, offset 90 and length 20, 20
    // <= 10 fails.
    return offset <= size && length <= size - offset;
}

}  // namespace

bool IsLoadableImage(const std::string& path) {
    const File file(path);
    if (file.fd() < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        return false;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);

    Ehdr header{};
    if (size < sizeof header || !file.ReadAt(0, &header, sizeof header)) {
        return false;
    }
    // The table is read straight into an array of Phdr, so the entry size must match exactly.
    // PN_XNUM means the real count is stored elsewhere, and such a file is refused.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != kNativeClass || header.e_ident[EI_DATA] != kNativeData ||
        header.e_type != ET_DYN || header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM) {
        return false;
    }
    const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(Phdr);
    if (!Inside(header.e_phoff, tableSize, size)) {
        return false;
    }
    std::vector<Phdr> segments(header.e_phnum);
    if (!file.ReadAt(header.e_phoff, segments.data(), tableSize)) {
        return false;
    }
    bool loads = false;
    for (const Phdr& s : segments) {
        // A segment without file bytes, such as pure zero-filled data, takes nothing from the
        // file, so its offset does not matter.
        if (s.p_filesz != 0 && !Inside(s.p_offset, s.p_filesz, size)) {
            return false;
        }
        if (s.p_type == PT_LOAD) {
            loads = true;
            if (s.p_filesz > s.p_memsz) {
                return false;
            }
        }
    }
    // A file without a PT_LOAD segment has nothing to map.
    return loads;
}

}  // namespace platform::kernel
