// Modules: LoadLibrary over the dynamic loader, handles, procedures and per-module resources.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "lab_testing/temp_dir.h"
#include "test_ids.h"
#include "owl/module.h"
#include "win/windows.h"

namespace {

// Exercises module handles through the Win16-style calls and through the TModule wrapper, using
// the test module named by LAB_TEST_MODULE. A load result below 32 is an error code, not a handle,
// and must not be freed. Loads are counted, so tests pair a successful LoadLibrary with a
// FreeLibrary; one left over would keep the module alive and upset later tests that expect a dead
// handle. The TestModule fixture holds one load for the length of a test, while the other tests
// manage their own.
bool IsError(HINSTANCE h) {
    return reinterpret_cast<std::uintptr_t>(h) < 32;
}
// The handle as a number, so that it can be compared with codes such as 2 and 11 and printed on
// failure.
std::uintptr_t Code(HINSTANCE h) {
    return reinterpret_cast<std::uintptr_t>(h);
}

// Resolves links and dot parts so that paths can be compared as text. It throws if the file does
// not exist.
std::string Canonical(const std::string& p) {
    return std::filesystem::canonical(p).string();
}

// Loads the test module for one test.
class TestModule : public ::testing::Test {
  protected:
    void SetUp() override {
        module_ = LoadLibrary(LAB_TEST_MODULE);
        ASSERT_FALSE(IsError(module_)) << Code(module_);
    }
    void TearDown() override {
        // TearDown runs even when the assertion in SetUp failed, and then module_ holds an error
        // code.
        if (!IsError(module_)) {
            EXPECT_TRUE(FreeLibrary(module_));
        }
    }
    // Null counts as an error in IsError, so a fixture that never loaded anything frees nothing.
    HINSTANCE module_ = nullptr;
};

TEST_F(TestModule, ExportsItsProceduresOnly) {
    // GetProcAddress returns an untyped procedure; the cast has to match the signature the module
    // defines.
    auto answer = reinterpret_cast<int (*)()>(GetProcAddress(module_, "RestestAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(module_, "NoSuchProcedure"), nullptr);
    // The module uses the platform but does not export it.
    EXPECT_EQ(GetProcAddress(module_, "LoadString"), nullptr);
    EXPECT_EQ(GetProcAddress(module_, nullptr), nullptr);
    // MAKEINTRESOURCE(1) is the number 1 in a pointer, so it must be recognised before anyone
    // reads it as a string.
    EXPECT_EQ(GetProcAddress(module_, MAKEINTRESOURCE(1)), nullptr);
}

TEST_F(TestModule, HandleIsFoundByNameAndFromInside) {
    // The lookup ignores case and accepts the name without its extension.
    EXPECT_EQ(GetModuleHandle("RESTEST.SIM"), module_);
    EXPECT_EQ(GetModuleHandle("restest.sim"), module_);
    EXPECT_EQ(GetModuleHandle("RESTEST"), module_);
    // The module reports its own handle, which must be the very value the loader gave the program.
    auto inside = reinterpret_cast<HINSTANCE (*)()>(GetProcAddress(module_, "RestestInstance"));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside(), module_);
    // Null stands for the program itself, which has a handle of its own.
    EXPECT_NE(GetModuleHandle(nullptr), module_);
    EXPECT_EQ(GetModuleHandle("NOSUCHMODULE.DLL"), nullptr);
}

TEST_F(TestModule, FileNameIsTheFullPath) {
    char buf[PATH_MAX];
    int n = GetModuleFileName(module_, buf, sizeof buf);
    std::string expected = Canonical(LAB_TEST_MODULE);
    EXPECT_EQ(std::string(buf), expected);
    // The returned length leaves out the terminating null.
    EXPECT_EQ(n, static_cast<int>(expected.size()));
    char small[5];
    // Five bytes hold four characters and the null, so the path is cut and 4 is returned. The next
    // check relies on that null being written.
    EXPECT_EQ(GetModuleFileName(module_, small, sizeof small), 4);
    EXPECT_EQ(std::string(small), expected.substr(0, 4));
}

TEST_F(TestModule, LoadingAgainGivesTheSameHandle) {
    HINSTANCE again = LoadLibrary(LAB_TEST_MODULE);
    EXPECT_EQ(again, module_);
    // Gives back only the second load; the fixture's load keeps the count above zero.
    EXPECT_TRUE(FreeLibrary(again));
    // Still loaded: the first load holds it.
    char buf[8];
    EXPECT_EQ(LoadString(module_, IDS_HELLO, buf, sizeof buf), 5);
}

TEST_F(TestModule, PathsWithBackslashesAndOtherCaseLoadIt) {
    std::string path = LAB_TEST_MODULE;
    auto slash = path.rfind('/');
    // Turns a path like "/x/RESTEST.SIM" into "/x\restest.sim", so the separator and the case both
    // have to be resolved against the real file.
    std::string winPath = path.substr(0, slash) + "\\restest.sim";
    HINSTANCE h = LoadLibrary(winPath.c_str());
    // The same handle shows that the other spelling reached the loaded module instead of making a
    // second one.
    EXPECT_EQ(h, module_);
    if (!IsError(h)) {
        FreeLibrary(h);
    }
}

TEST_F(TestModule, ResourcesBelongToTheirModule) {
    // Both carry the shared script; each has one resource of its own.
    char buf[32];
    // Six bytes, a comma, a space and three more bytes make 11; the length is counted in bytes
    // without the null.
    EXPECT_EQ(LoadString(module_, IDS_CYRILLIC, buf, sizeof buf), 11);
    EXPECT_STREQ(buf, "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0");
    EXPECT_EQ(LoadString(module_, IDS_MODULE_ONLY, buf, sizeof buf), 6);
    EXPECT_STREQ(buf, "module");
    // An id missing from the module gives 0; there is no fallback to the program's resources, nor
    // the other way round on the next line.
    EXPECT_EQ(LoadString(module_, IDS_PROGRAM_ONLY, buf, sizeof buf), 0);
    EXPECT_EQ(LoadString(GetModuleHandle(nullptr), IDS_MODULE_ONLY, buf, sizeof buf), 0);

    EXPECT_NE(FindResource(module_, "ModuleOnly", RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(module_, "ProgramOnly", RT_RCDATA), nullptr);
    EXPECT_NE(FindResource(GetModuleHandle(nullptr), "ProgramOnly", RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(GetModuleHandle(nullptr), "ModuleOnly", RT_RCDATA), nullptr);

    // Type and id are the same in both modules, so only the module handle can tell the two
    // resources apart.
    HRSRC mine = FindResource(module_, MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_TRIPLE));
    HRSRC program =
        FindResource(GetModuleHandle(nullptr), MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_TRIPLE));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(mine, program);
    EXPECT_EQ(SizeofResource(module_, mine), 6u);
    // The data must differ in address too, not just the resource handles. Null again means the
    // program.
    EXPECT_NE(LockResource(LoadResource(module_, mine)),
              LockResource(LoadResource(nullptr, program)));
}

TEST(Modules, ProgramHasAHandleAndItsFileName) {
    HINSTANCE program = GetModuleHandle(nullptr);
    EXPECT_FALSE(IsError(program));
    char buf[PATH_MAX];
    ASSERT_GT(GetModuleFileName(nullptr, buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), Canonical("/proc/self/exe"));
    GetModuleFileName(program, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), Canonical("/proc/self/exe"));
    // A buffer of size 0 has no room even for the null, so the result is 0.
    EXPECT_EQ(GetModuleFileName(program, buf, 0), 0);
}

// A path that must not load, with the error code LoadLibrary has to return for it.
struct LoadFailure {
    const char* what;
    std::string path;
    std::uintptr_t code;
};

TEST(Modules, LoadLibraryFailuresReturnWin16ErrorCodes) {
    // Code 2 is "file not found" and 11 is "bad format". A directory counts as not found, while a
    // readable file that is no library is a bad format.
    const LoadFailure cases[] = {
        {"missing file", "/nonexistent/dir/MISSING.SIM", 2},
        {"missing bare name", "NOSUCHLIB.DLL", 2},
        {"empty name", "", 2},
        {"a directory", LAB_RC_DATA_DIR, 2},
        {"not a library", std::string(LAB_RC_DATA_DIR) + "/blob.bin", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Code(LoadLibrary(c.path.c_str())), c.code);
    }
    // Kept out of the table because a std::string cannot hold a null pointer.
    EXPECT_EQ(Code(LoadLibrary(nullptr)), 2u);
}

// A bare name is the file of the program's directory, never one of the current directory.
TEST(Modules, BareNamesLoadFromTheProgramsDirectoryOnly) {
    namespace fs = std::filesystem;
    const lab_testing::TempDir temp("lab_bare");
    const fs::path& cwdDir = temp.Path();
    const fs::path programDir = fs::canonical("/proc/self/exe").parent_path();
    const fs::path beside = programDir / "LAB_BARE_BESIDE.SIM";
    fs::copy_file(LAB_TEST_MODULE, cwdDir / "LAB_BARE_CWD.SIM");
    // This name exists in both directories, so the path reported later shows which copy was
    // loaded. The other name exists only in the current directory and must not be found.
    fs::copy_file(LAB_TEST_MODULE, cwdDir / "LAB_BARE_BESIDE.SIM");
    // A copy left by an interrupted run would otherwise make copy_file throw.
    fs::copy_file(LAB_TEST_MODULE, beside, fs::copy_options::overwrite_existing);
    const fs::path old = fs::current_path();
    // The current directory belongs to the whole process. The checks below use EXPECT, not ASSERT,
    // so that a failure still reaches the lines that restore it and remove the copy.
    fs::current_path(cwdDir);

    EXPECT_EQ(Code(LoadLibrary("LAB_BARE_CWD.SIM")), 2u) << "loaded from the current directory";
    HINSTANCE h = LoadLibrary("lab_bare_beside.sim");
    EXPECT_FALSE(IsError(h));
    // Starts empty so that the comparison reads a valid string even if the load failed and nothing
    // was written.
    char buf[PATH_MAX] = "";
    GetModuleFileName(h, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), beside.string());
    if (!IsError(h)) {
        FreeLibrary(h);
    }
    // A name with a directory is still taken relative to the current directory.
    h = LoadLibrary("./LAB_BARE_CWD.SIM");
    EXPECT_FALSE(IsError(h));
    if (!IsError(h)) {
        FreeLibrary(h);
    }

    // Leaves the temporary directory before temp goes out of scope.
    fs::current_path(old);
    // This copy lies in the program's directory, outside the temporary one, so it is removed by
    // hand.
    fs::remove(beside);
}

TEST(Modules, FreedModuleHandleIsDead) {
    // This has to be the only load of the module; with another one outstanding, the single
    // FreeLibrary below would not unload it.
    HINSTANCE h = LoadLibrary(LAB_TEST_MODULE);
    ASSERT_FALSE(IsError(h));
    EXPECT_TRUE(FreeLibrary(h));
    // A dead handle must be refused, not followed: this and the calls below report failure by
    // false, 0 or null.
    EXPECT_FALSE(FreeLibrary(h));
    char buf[16] = "x";
    EXPECT_EQ(GetModuleFileName(h, buf, sizeof buf), 0);
    EXPECT_EQ(FindResource(h, "ModuleOnly", RT_RCDATA), nullptr);
    EXPECT_EQ(GetProcAddress(h, "RestestAnswer"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
    // The program's own handle is valid for lookups but cannot be freed.
    EXPECT_FALSE(FreeLibrary(GetModuleHandle(nullptr)));
}

TEST(TModule, LoadsAFileAndFreesItWithTheObject) {
    // Declared outside the block so that the handle's value can still be tested after the
    // destructor has run.
    HINSTANCE h;
    {
        TModule m(LAB_TEST_MODULE);
        h = m.GetInstance();
        ASSERT_FALSE(IsError(h));
        EXPECT_EQ(static_cast<HINSTANCE>(m), h);
        // An object made from a path keeps the path as given; one made from a handle takes the
        // file name instead, as the next test shows.
        EXPECT_STREQ(m.GetName(), LAB_TEST_MODULE);
        EXPECT_TRUE(m.IsLoaded());
        EXPECT_EQ(m.LoadString(IDS_MODULE_ONLY), "module");
        char buf[4];
        // Four bytes leave room for three characters and the null, so "Hel" and 3 come back.
        EXPECT_EQ(m.LoadString(IDS_HELLO, buf, sizeof buf), 3);
        EXPECT_STREQ(buf, "Hel");
        HRSRC r = m.FindResource(MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_TEXT));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(m.SizeofResource(r), 5u);
        // Compared by length because raw resource data need not end in a null.
        EXPECT_EQ(std::memcmp(LockResource(m.LoadResource(r)), "hello", 5), 0);
        EXPECT_EQ(m.GetModuleFileName(), Canonical(LAB_TEST_MODULE));
        EXPECT_NE(m.GetProcAddress("RestestAnswer"), nullptr);
        EXPECT_NE(m.LoadAccelerators("MainKeys"), nullptr);
        EXPECT_NE(m.LoadMenu(TResId("MainMenu")), nullptr);
    }
    char buf[8];
    // Length 0 means the destructor released the only load.
    EXPECT_EQ(GetModuleFileName(h, buf, sizeof buf), 0);
}

TEST(TModule, WrapsAHandleWithoutOwningIt) {
    HINSTANCE h = LoadLibrary(LAB_TEST_MODULE);
    ASSERT_FALSE(IsError(h));
    {
        TModule m(h);
        EXPECT_STREQ(m.GetName(), "RESTEST.SIM");
        EXPECT_EQ(m.LoadString(IDS_MODULE_ONLY), "module");
    }
    char buf[8];
    // The path does not fit in eight bytes, but a cut result is still above 0, which is enough to
    // show that the handle lives.
    EXPECT_GT(GetModuleFileName(h, buf, sizeof buf), 0);  // still loaded
    FreeLibrary(h);
    // With both a name and a handle, the object wraps the running program, so its strings come
    // from there.
    TModule program("labtest", GetModuleHandle(nullptr));
    EXPECT_EQ(program.LoadString(IDS_PROGRAM_ONLY), "program");
}

TEST(TModule, MissingFileThrows) {
    // The constructor reports failure by throwing, so no object is left holding an error code as
    // its handle.
    EXPECT_THROW(TModule("/nonexistent/MISSING.SIM"), TXInvalidModule);
}

TEST(TResId, HoldsIntegersAndNames) {
    TResId i(42);
    EXPECT_FALSE(i.IsString());
    EXPECT_EQ(i.GetInt(), 42);
    // The integer is carried in the pointer value itself. The pointers are compared here, since 42
    // is no address to read text from.
    EXPECT_EQ(static_cast<LPCSTR>(i), MAKEINTRESOURCE(42));
    TResId s("Name");
    EXPECT_TRUE(s.IsString());
    // A name has no integer form and gives 0, so IsString has to be asked first.
    EXPECT_EQ(s.GetInt(), 0);
    EXPECT_STREQ(static_cast<LPCSTR>(s), "Name");
}

}  // namespace
