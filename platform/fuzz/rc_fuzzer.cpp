// Fuzzes the resource compiler's script parser on in-memory scripts: any input gives either
// resources or an error "file:line: message", never a crash or a hang.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../../tools/rc/rc_compiler.cpp"
#include "../../tools/rc/rc_lexer.cpp"

namespace {
// "name:line: message" with one of the scripts or headers the fuzzer offers.
bool NamesFileAndLine(const std::string& error) {
    for (const char* name : {"fuzz.rc:", "self.rc:", "ids.h:", "x.bmp:"}) {
        std::string prefix(name);
        if (error.rfind(prefix, 0) == 0 && error.size() > prefix.size() &&
            std::isdigit(static_cast<unsigned char>(error[prefix.size()]))) {
            return true;
        }
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    labrc::Options options;
    // The script may include itself (bounded by the nesting limit) and name small files.
    options.readFile = [&](const std::string& path) -> std::optional<std::string> {
        if (path == "fuzz.rc" || path == "self.rc") {
            return script;
        }
        if (path == "ids.h") {
            return std::string("#define ID 7\n#define TEXT \"t\"\n");
        }
        if (path == "x.bmp") {
            return std::string("BM") + std::string(40, '\0');
        }
        return std::nullopt;
    };
    labrc::Result r = labrc::Compile("fuzz.rc", options);
    if (r.ok) {
        (void)labrc::GenerateTable(r.resources, "fuzz.rc");
    } else if (!NamesFileAndLine(r.error)) {
        __builtin_trap();  // every error names a file and a line
    }
    return 0;
}
