// Test data for the navigator's files: a temporary start directory, and builders of data lists,
// data files, problem blocks and topic trees as the bytes of their files.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"
#include "labdesk_state.h"

namespace navtest {

using Bytes = std::vector<std::uint8_t>;

inline void PutInt32(Bytes& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    }
}

// A fresh directory that is TEnvironment::startPath while the object lives; the program-wide
// lists are released afterwards.
class TempStartDir {
  public:
    TempStartDir() : savedStart_(TEnvironment::startPath) {
        TEnvironment::startPath = dir_.Path().string() + "/";
    }
    ~TempStartDir() {
        ReleaseRetiredState();
        TEnvironment::startPath = savedStart_;
    }
    TempStartDir(const TempStartDir&) = delete;
    TempStartDir& operator=(const TempStartDir&) = delete;

    std::string Path(const std::string& name) const { return dir_.Path(name).string(); }
    void Write(const std::string& name, const Bytes& bytes) const { dir_.Write(name, bytes); }

  private:
    std::string savedStart_;
    lab_testing::TempDir dir_{"navtest"};
};

// Records of a data list: {key, 128-byte name}.
class DataListBuilder {
  public:
    DataListBuilder& Add(std::int32_t key, const std::string& name) {
        PutInt32(bytes_, key);
        std::string field = name.substr(0, 128);
        field.resize(128, '\0');
        bytes_.insert(bytes_.end(), field.begin(), field.end());
        return *this;
    }
    const Bytes& Build() const { return bytes_; }

  private:
    Bytes bytes_;
};

// A data file: its count, the directory and the block area. Blocks are laid out one after the
// other; Entry adds a directory entry of its own making.
class DataFileBuilder {
  public:
    DataFileBuilder& Block(std::int32_t id, const Bytes& data) {
        entries_.push_back({id, std::uint32_t(area_.size()), std::uint32_t(data.size())});
        area_.insert(area_.end(), data.begin(), data.end());
        return *this;
    }
    DataFileBuilder& Entry(std::int32_t id, std::uint32_t offset, std::uint32_t size) {
        entries_.push_back({id, offset, size});
        return *this;
    }
    DataFileBuilder& Area(const Bytes& data) {
        area_.insert(area_.end(), data.begin(), data.end());
        return *this;
    }
    // The count written; the number of entries unless given.
    DataFileBuilder& Count(std::int32_t count) {
        count_ = count;
        hasCount_ = true;
        return *this;
    }
    Bytes Build() const {
        Bytes out;
        PutInt32(out, hasCount_ ? count_ : std::int32_t(entries_.size()));
        for (const auto& e : entries_) {
            PutInt32(out, e.id);
            PutInt32(out, std::int32_t(e.offset));
            PutInt32(out, std::int32_t(e.size));
        }
        out.insert(out.end(), area_.begin(), area_.end());
        return out;
    }

  private:
    struct E {
        std::int32_t id;
        std::uint32_t offset;
        std::uint32_t size;
    };
    std::vector<E> entries_;
    Bytes area_;
    std::int32_t count_ = 0;
    bool hasCount_ = false;
};

inline Bytes ProblemBlock(std::int32_t kind, std::int32_t p1, std::int32_t p2, std::int32_t p3,
                          double r1, double r2, std::int16_t p4) {
    Bytes out;
    PutInt32(out, kind);
    PutInt32(out, p1);
    PutInt32(out, p2);
    PutInt32(out, p3);
    for (double d : {r1, r2}) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        PutInt32(out, std::int32_t(std::uint32_t(bits)));
        PutInt32(out, std::int32_t(std::uint32_t(bits >> 32)));
    }
    out.push_back(std::uint8_t(p4));
    out.push_back(std::uint8_t(std::uint16_t(p4) >> 8));
    return out;
}

struct TreeRow {
    std::int32_t kind = 0;
    std::int32_t id = 0;
    std::int32_t parent = 0;
    std::int32_t visibility = 0;
    std::int32_t icon = 0;
    std::int32_t name = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
};

inline Bytes TreeFile(const std::vector<TreeRow>& rows) {
    Bytes out;
    for (const TreeRow& r : rows) {
        for (std::int32_t v :
             {r.kind, r.id, r.parent, r.visibility, r.icon, r.name, r.param1, r.param2}) {
            PutInt32(out, v);
        }
    }
    return out;
}

// A section record (kind 0) with a name string id.
inline TreeRow Section(std::int32_t id, std::int32_t parent, std::int32_t name = 0,
                       std::int32_t visibility = 0) {
    return TreeRow{0, id, parent, visibility, 0, name, 0, 0};
}
inline TreeRow Link(std::int32_t id, std::int32_t parent, std::int32_t target) {
    return TreeRow{6, id, parent, 0, 0, 0, 0, target};
}

}  // namespace navtest
