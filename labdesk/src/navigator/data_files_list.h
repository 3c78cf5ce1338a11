// TDataFilesList: the data list, which maps 32-bit keys to file names in the start directory, and
// the reader of numbered blocks out of a data file (a count, a directory of {id, offset, size}
// and the block area).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "association_array.h"

struct TDataFileName {
    // Relative to the start directory; empty when the record named no usable file.
    std::string fileName;
};

class TDataFilesList : public TAssociationArray<TDataFileName, std::int32_t> {
  public:
    using TDataFile = TDataFileName;
    using TBlock = std::vector<std::uint8_t>;

    static constexpr std::size_t kRecordSize = 132;
    static constexpr std::size_t kNameSize = 128;
    static constexpr std::size_t kDirectoryEntrySize = 12;

    // Reads the data list file at `path`; "Can not open data list file" when it cannot be opened.
    explicit TDataFilesList(const char* path);
    // A list parsed from the bytes of a data list file (no message box).
    static TDataFilesList FromBytes(const std::uint8_t* data, std::size_t size);

    // The file name of Find(key): null on an empty list and for a record whose name was refused.
    const char* FileName(std::int32_t key) const;
    // TEnvironment::startPath + FileName(key), or empty when there is no file or when the name,
    // with its links followed, leads out of the start directory.
    std::string FilePath(std::int32_t key) const;

    // The block `id` of the data file of `key`, or nothing. "Can not find file with data" when
    // the file cannot be opened or lies outside the start directory.
    std::optional<TBlock> ReadBlock(std::int32_t key, std::int32_t id) const;
    // The block `id` of the bytes of a data file (no message box).
    static std::optional<TBlock> ParseBlock(const std::uint8_t* data, std::size_t size,
                                            std::int32_t id);

    // The name field of a record (128 bytes, up to the first NUL) when it stays inside the start
    // directory; empty for an absolute name or one that leaves it through "..".
    static std::string SafeName(const char* field, std::size_t size);

  private:
    TDataFilesList() : TAssociationArray(2) {}
    void ParseRecords(const std::uint8_t* data, std::size_t size);
};
