// The resource compiler: reads a resource script and produces the module's resources in their
// binary forms (see platform/resource_table.h), and the C++ source of the resource table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace labrc {

// A resource type or name: an integer id or an upper-case string.
struct NameOrId {
    bool isId = true;
    std::uint16_t id = 0;
    std::string name;

    bool operator==(const NameOrId&) const = default;
};

struct Resource {
    NameOrId type;
    NameOrId name;
    std::vector<std::uint8_t> data;
};

// Reads a whole file; nullopt when it cannot be read. Replaceable so the parser can run on
// in-memory files.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct Options {
    std::vector<std::string> includeDirs;
    FileReader readFile;  // the file system when empty
};

struct Result {
    bool ok = false;
    std::string error;  // "file:line: message"
    std::vector<Resource> resources;
    std::vector<std::string> dependencies;  // every file read, the script first
};

Result Compile(const std::string& scriptPath, const Options& options);

// The C++ source of the resource table of the resources.
std::string GenerateTable(const std::vector<Resource>& resources, const std::string& scriptPath);

}  // namespace labrc
