// Module files that the loader could not map whole are refused before they are loaded: a cut
// or damaged copy of a module gives ERROR_BAD_FORMAT (11), never a fault inside the loader.
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "win/windows.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Reads the test module into memory, spoils a copy of its ELF bytes, writes that copy to a
// temporary directory and passes it to LoadLibrary. The helpers return references straight into
// the byte vector, so assigning through them edits the image, and resizing the vector makes them
// dangle. Results come back as numbers: below 32 is an error code, 32 and up was a handle. Two
// harmless copies must load, so that a refusal can be put down to the damage.
Bytes ReadModule() {
    std::ifstream in(LAB_TEST_MODULE, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The vector must hold at least a whole ELF header, because nothing here checks its size.
ElfW(Ehdr) & Header(Bytes& b) {
    return *reinterpret_cast<ElfW(Ehdr)*>(b.data());
}

// The program header of the first segment of that type.
ElfW(Phdr) & Segment(Bytes& b, std::uint32_t type) {
    auto* table = reinterpret_cast<ElfW(Phdr)*>(b.data() + Header(b).e_phoff);
    for (int i = 0; i < Header(b).e_phnum; ++i) {
        if (table[i].p_type == type) {
            return table[i];
        }
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so some entry still
    // has to be returned.
    ADD_FAILURE() << "no segment of type " << type;
    return table[0];
}

// The last PT_LOAD segment: the one that ends nearest the end of the file.
ElfW(Phdr) & LastLoad(Bytes& b) {
    auto* table = reinterpret_cast<ElfW(Phdr)*>(b.data() + Header(b).e_phoff);
    // Later matches overwrite earlier ones. ELF lists PT_LOAD entries by rising address, and the
    // module must have at least one.
    ElfW(Phdr)* last = nullptr;
    for (int i = 0; i < Header(b).e_phnum; ++i) {
        if (table[i].p_type == PT_LOAD) {
            last = &table[i];
        }
    }
    return *last;
}

// Where the last byte that the loader maps lies.
std::size_t SegmentsEnd(Bytes& b) {
    const auto& s = LastLoad(b);
    // The result is one past the last mapped byte: offset 0x2000 with 0x300 file bytes gives
    // 0x2300. p_filesz is used, not p_memsz, since zero-filled memory takes no room in the file.
    return s.p_offset + s.p_filesz;
}

// One way to spoil an image. The text names the case in failure output; the function edits the
// bytes in place and may shorten or empty them.
struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
};

class ModuleImage : public ::testing::Test {
  protected:
    void SetUp() override {
        module_ = ReadModule();
        // An unreadable module gives an empty vector; stopping here keeps the helpers from reading
        // a header that is not there.
        ASSERT_GT(module_.size(), 16384u);
    }

    std::uintptr_t LoadCopy(const Bytes& bytes, const std::string& name) {
        const std::string path = dir_ + "/" + name;
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before LoadLibrary opens it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        HINSTANCE h = LoadLibrary(path.c_str());
        const auto code = reinterpret_cast<std::uintptr_t>(h);
        if (code >= 32) {
            FreeLibrary(h);
        }
        // After FreeLibrary this is only a number to compare, no longer a usable handle.
        return code;
    }

    lab_testing::TempDir temp_{"lab_image"};
    // Built from temp_, so it must stay declared after it.
    const std::string dir_ = temp_.Path().string();
    Bytes module_;
};

TEST_F(ModuleImage, CutOrDamagedCopiesAreRefused) {
    // The wrapping offset is 2^64 - 17 on a 64-bit build: adding a p_filesz of 100 gives 83, which
    // a plain "offset + size <= file size" test would accept.
    const Damage cases[] = {
        {"mapped part cut in half", [](Bytes& b) { b.resize(SegmentsEnd(b) / 2); }},
        {"cut a page before the mapped end", [](Bytes& b) { b.resize(SegmentsEnd(b) - 4096); }},
        {"cut by one byte of the mapped end", [](Bytes& b) { b.resize(SegmentsEnd(b) - 1); }},
        {"only the file header", [](Bytes& b) { b.resize(sizeof(ElfW(Ehdr))); }},
        {"cut inside the program headers",
         [](Bytes& b) { b.resize(Header(b).e_phoff + sizeof(ElfW(Phdr)) / 2); }},
        {"program headers past the end",
         [](Bytes& b) { Header(b).e_phoff = b.size() - sizeof(ElfW(Phdr)); }},
        {"a header count past the end", [](Bytes& b) { Header(b).e_phnum = 0xFFFE; }},
        {"no program headers", [](Bytes& b) { Header(b).e_phnum = 0; }},
        {"odd program header size", [](Bytes& b) { Header(b).e_phentsize -= 1; }},
        {"a segment past the end", [](Bytes& b) { LastLoad(b).p_filesz += 3 * 4096; }},
        {"a segment offset that wraps",
         [](Bytes& b) { LastLoad(b).p_offset = ~ElfW(Off)(0) - 16; }},
        {"the dynamic section past the end",
         [](Bytes& b) { Segment(b, PT_DYNAMIC).p_offset = b.size(); }},
        {"another word size",
         [](Bytes& b) { b[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64; }},
        {"another byte order", [](Bytes& b) { b[EI_DATA] ^= ELFDATA2LSB ^ ELFDATA2MSB; }},
        {"a program, not a library", [](Bytes& b) { Header(b).e_type = ET_EXEC; }},
        {"empty", [](Bytes& b) { b.clear(); }},
    };
    EXPECT_GE(LoadCopy(module_, "INTACT.SIM"), 32u) << "an intact copy loads";
    Bytes unmapped = module_;
    // Drops what follows the last mapped segment, such as section headers, which the loader does
    // not need. The size check must not refuse this.
    unmapped.resize(SegmentsEnd(unmapped));
    EXPECT_GE(LoadCopy(unmapped, "NODEBUG.SIM"), 32u) << "only what is not mapped was cut";
    int n = 0;
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes damaged = module_;
        c.apply(damaged);
        // The counter gives each case its own file name, so no case loads a file written for
        // another.
        EXPECT_EQ(LoadCopy(damaged, "CUT" + std::to_string(n++) + ".SIM"), 11u);
    }
}

}  // namespace
