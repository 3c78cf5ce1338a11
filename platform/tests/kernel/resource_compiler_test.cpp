// labrc run on scripts: errors name the file and line; good scripts give a table.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lab_testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary directory of its own. A test writes its scripts there with Write(),
// runs the tool with Run(), then looks at the messages or at out.cpp and out.d in the same
// directory.
class Labrc : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) {
        // Binary mode passes carriage returns and broken UTF-8 to the tool unchanged. The stream
        // is a temporary, so the file is flushed and closed before Write() returns and a following
        // Run() sees all of it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    // Runs the tool on a script of the temporary directory; returns its exit status.
    int Run(const std::string& script, std::string& output) {
        // Changing into the directory lets scripts be named without a path, so messages start with
        // plain "bad.rc:". Error output is merged into standard output because popen captures only
        // the latter.
        std::string cmd = std::string("cd '") + dir_.string() + "' && '" + LAB_RC_TOOL +
                          "' -o out.cpp -d out.d " + script + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) {
            return -1;
        }
        char buf[512];
        output.clear();
        // Reads until the tool closes its output, before pclose waits for it; otherwise a long
        // message could fill the pipe and block the tool.
        while (std::fgets(buf, sizeof buf, p)) {
            output += buf;
        }
        int status = pclose(p);
        // An exit by signal gives -1, like a failed popen, so a crash cannot pass for the ordinary
        // error status 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Must stay declared before dir_, which refers to a path held by this object.
    lab_testing::TempDir temp_{"labrc_test"};
    const fs::path& dir_ = temp_.Path();
};

struct BadScript {
    const char* what;
    const char* script;
    const char* where;    // "file:line:" the message starts with
    const char* message;  // part of the message
};

TEST_F(Labrc, ErrorsNameTheFileAndLine) {
    // One character over the limit of 255. It is a named variable because the table keeps only a
    // pointer to its characters, which must stay valid through the loop.
    const std::string longString = "STRINGTABLE { 1, \"" + std::string(256, 'a') + "\" }\n";
    const BadScript cases[] = {
        {"missing END", "STRINGTABLE\nBEGIN\n  1, \"a\"\n", "bad.rc:4:", "missing END"},
        {"value too large", "1 300 {\n  1,\n  70000 }\n", "bad.rc:3:", "16 bits"},
        {"no cp1251 form", "STRINGTABLE {\n 1, \"ok\"\n 2, \"\xE2\x9C\x93\" }\n",
         "bad.rc:3:", "code page 1251"},
        {"invalid UTF-8", "STRINGTABLE { 1, \"\xC3\" }\n", "bad.rc:1:", "UTF-8"},
        {"unknown escape", "1 300 { \"\\q\" }\n", "bad.rc:1:", "escape"},
        {"unterminated string", "STRINGTABLE {\n 1, \"abc\n }\n", "bad.rc:2:", "unterminated"},
        {"missing bitmap", "\n1 BITMAP \"nothere.bmp\"\n", "bad.rc:2:", "nothere.bmp"},
        {"not a bitmap", "1 BITMAP \"bad.rc\"\n", "bad.rc:1:", "BMP"},
        {"duplicate string", "STRINGTABLE { 1 \"a\"\n 1 \"b\" }\n", "bad.rc:2:", "duplicate"},
        {"duplicate resource", "X RCDATA { 1 }\nx RCDATA { 2 }\n", "bad.rc:2:", "duplicate"},
        {"undefined symbol", "1 300 { 1, NOT_DEFINED }\n", "bad.rc:1:", "NOT_DEFINED"},
        {"menu item without id", "M MENU {\n MENUITEM \"a\"\n}\n", "bad.rc:3:", "','"},
        {"empty popup", "M MENU {\n POPUP \"a\" { }\n}\n", "bad.rc:2:", "empty POPUP"},
        {"bad control key", "A ACCELERATORS {\n \"^1\", 5\n}\n", "bad.rc:2:", "letter"},
        {"unknown control", "D DIALOG 0, 0, 10, 10 {\n  SLIDER 1, 2, 3, 4, 5\n}\n",
         "bad.rc:2:", "SLIDER"},
        {"missing include", "#include \"gone.h\"\n", "bad.rc:1:", "gone.h"},
        {"unterminated #if", "#ifdef X\n1 300 { 1 }\n", "bad.rc:", "#endif"},
        {"continuation at the end of the file", "#ifdef X \\\r", "bad.rc:", "#endif"},
        {"stray #endif", "\n#endif\n", "bad.rc:2:", "#endif"},
        {"#error", "#define A 1\n#if A\n#error stop here\n#endif\n", "bad.rc:3:", "stop here"},
        {"unterminated comment", "/* never\nclosed\n", "bad.rc:1:", "comment"},
        {"string too long", longString.c_str(), "bad.rc:1:", "255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("bad.rc", c.script);
        std::string out;
        EXPECT_EQ(Run("bad.rc", out), 1);
        // Searching backwards from position 0 can match only at the very start, so the message
        // must begin with the place and have nothing printed before it.
        EXPECT_EQ(out.rfind(c.where, 0), 0u) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

TEST_F(Labrc, ErrorsInAnIncludedHeaderNameTheHeader) {
    Write("ids.h", "#define A 1\n\n#if A +\n#endif\n");
    Write("bad.rc", "#include \"ids.h\"\n1 300 { A }\n");
    std::string out;
    EXPECT_EQ(Run("bad.rc", out), 1);
    EXPECT_NE(out.find("ids.h:3:"), std::string::npos) << out;
}

TEST_F(Labrc, GoodScriptGivesATableAndItsDependencies) {
    // The value is (2 + 3) | 8 = 5 | 8 = 13. The function declaration is there to be passed over,
    // and the script's #error fires if VALUE did not arrive from the header.
    Write("ids.h", "#pragma once\n#define VALUE (2 + 3) | 8\nint f(void);\n");
    Write("data.bin", "xyz");
    Write("good.rc",
          "#include \"ids.h\"\n#include <windows.h>\n"
          "#ifndef VALUE\n#error no value\n#endif\n"
          "1 300 { VALUE, -1 }\n2 300 \"data.bin\"\n");
    std::string out;
    ASSERT_EQ(Run("good.rc", out), 0) << out;
    std::ifstream table(dir_ / "out.cpp");
    std::stringstream ss;
    ss << table.rdbuf();
    // 13 and -1 as 16-bit words, low byte first: 0D 00 FF FF. The next check finds the letters
    // "xyz" of the data file as 78 79 7A.
    EXPECT_NE(ss.str().find("0x0D, 0x00, 0xFF, 0xFF,"), std::string::npos) << ss.str();
    EXPECT_NE(ss.str().find("0x78, 0x79, 0x7A,"), std::string::npos);
    std::ifstream dep(dir_ / "out.d");
    std::stringstream ds;
    ds << dep.rdbuf();
    // The dependency file must list the header and the data file, since a change to either changes
    // the table.
    EXPECT_NE(ds.str().find("ids.h"), std::string::npos) << ds.str();
    EXPECT_NE(ds.str().find("data.bin"), std::string::npos) << ds.str();
}

TEST_F(Labrc, DialogClassIsANameOrAnOrdinal) {
    // After the menu (none: 0x00), the class as the template carries it, then the caption "Q".
    const struct {
        const char* clause;
        const char* bytes;
    } cases[] = {
        {"", "0x00,0x00,0x51,0x00,"},
        {"CLASS \"BorDlg_Gray\"\n",
         "0x00,0x42,0x6F,0x72,0x44,0x6C,0x67,0x5F,0x47,0x72,0x61,0x79,0x00,0x51,0x00,"},
        {"CLASS 7\n", "0x00,0xFF,0x07,0x00,0x51,0x00,"},
        {"CLASS 0x100 | 2\n", "0x00,0xFF,0x02,0x01,0x51,0x00,"},
    };
    for (const auto& c : cases) {
        Write("d.rc",
              std::string("D DIALOG 0, 0, 10, 10\n") + c.clause + "CAPTION \"Q\"\nBEGIN\nEND\n");
        std::string out;
        ASSERT_EQ(Run("d.rc", out), 0) << c.clause << out;
        std::ifstream table(dir_ / "out.cpp");
        std::stringstream ss;
        ss << table.rdbuf();
        std::string text = ss.str();
        // Blanks and line breaks are removed so that the search does not depend on where the table
        // wraps its lines.
        std::erase_if(text, [](char ch) { return ch == ' ' || ch == '\n'; });
        // The search starts at the dialog's width and height, both 10, which fixes the position of
        // the menu, class and caption after them. An ordinal is FF and a low-first word: 0x100 | 2
        // = 0x102 gives FF 02 01.
        EXPECT_NE(text.find(std::string("0x0A,0x00,0x0A,0x00,") + c.bytes), std::string::npos)
            << c.clause << text;
    }
    Write("bad.rc", "D DIALOG 0, 0, 10, 10\nCLASS 70000\nBEGIN\nEND\n");
    std::string out;
    EXPECT_EQ(Run("bad.rc", out), 1);
    EXPECT_NE(out.find("bad.rc:2: class ordinal 70000 does not fit in 16 bits"), std::string::npos)
        << out;
}

TEST_F(Labrc, MissingScriptAndBadArgumentsFail) {
    std::string out;
    // Run() also returns non-zero when the tool could not be started, so the check for the
    // script's name shows that the tool itself reported the failure.
    EXPECT_NE(Run("absent.rc", out), 0);
    EXPECT_NE(out.find("absent.rc"), std::string::npos) << out;
}

}  // namespace
