// labrc: compiles a resource script into the C++ source of a module's resource table.
//   labrc [-I dir]... -o table.cpp [-d table.d] script.rc
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "rc_compiler.h"

namespace {

// Runs the command line of the compiler: it parses the options, has labrc::Compile read the
// script, and writes the generated table and, on request, a make rule that lists the files read.
// Bad usage returns 2, and a failed compile or write returns 1. Nothing is written unless the
// script compiles, and the table is written before the dependency file.
int Usage() {
    std::cerr << "usage: labrc [-I dir]... -o output.cpp [-d depfile] script.rc\n";
    return 2;
}

// Escapes a path for a make rule: a backslash goes before a space, # or backslash, and $ is
// doubled, so a$b.rc becomes a$$b.rc.
std::string DepEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') {
            out += '\\';
        } else if (c == '$') {
            out += '$';
        }
        out += c;
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // returned below.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    labrc::Options options;
    std::string output, depfile, script;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes an option's value from the same argument (-Idir) or from the next one (-I dir), in
        // which case i moves past it. False means that no argument is left.
        auto value = [&](std::string& into) {
            if (a.size() > 2) {
                into = a.substr(2);
                return true;
            }
            if (i + 1 >= argc) {
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a.rfind("-I", 0) == 0) {
            if (!value(v))
                return Usage();
            options.includeDirs.push_back(v);
        } else if (a.rfind("-o", 0) == 0) {
            if (!value(output))
                return Usage();
        } else if (a.rfind("-d", 0) == 0) {
            if (!value(depfile))
                return Usage();
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else if (script.empty()) {
            script = a;
        } else {
            return Usage();
        }
    }
    if (script.empty() || output.empty()) {
        return Usage();
    }
    labrc::Result result = labrc::Compile(script, options);
    if (!result.ok) {
        std::cerr << result.error << "\n";
        return 1;
    }
    if (!WriteFile(output, labrc::GenerateTable(result.resources, script))) {
        std::cerr << output << ": cannot write\n";
        return 1;
    }
    if (!depfile.empty()) {
        std::string d = DepEscape(output) + ":";
        for (const auto& dep : result.dependencies) {
            d += " \\\n  " + DepEscape(dep);
        }
        d += "\n";
        if (!WriteFile(depfile, d)) {
            std::cerr << depfile << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
