// Resources compiled into the test program by labrc: lookup, exact sizes and binary forms.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_ids.h"
#include "kernel/resource_access.h"
#include "win/windows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a file in LAB_RC_DATA_DIR, read in binary mode so that none are altered. A file
// that cannot be opened gives an empty vector and no error, so a caller that indexes into the
// result has to check its size first.
Bytes ReadDataFile(const std::string& name) {
    std::ifstream in(std::string(LAB_RC_DATA_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes the full path to a resource's data: find, load, lock, then copy SizeofResource bytes. A
// resource that is not found gives an empty vector, so a comparison with non-empty expected bytes
// fails instead of reading through a null pointer.
Bytes ResourceData(HINSTANCE module, LPCSTR name, LPCSTR type) {
    HRSRC r = FindResource(module, name, type);
    if (!r) {
        return {};
    }
    auto* p = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, r)));
    return Bytes(p, p + SizeofResource(module, r));
}

HINSTANCE Program() {
    return GetModuleHandle(nullptr);
}

// One lookup and the size it must report. The name and type are either real strings or integers
// packed into a pointer by MAKEINTRESOURCE, so they must not be printed as text; what labels a
// failure instead.
struct SizeCase {
    const char* what;
    LPCSTR name;
    LPCSTR type;
    DWORD size;
};

TEST(ResourceLookup, EveryResourceHasItsExactSize) {
    // The sizes are exact sums without padding: three int16s are 6 bytes, and the mixed entry is 2
    // + 2 + 4 + 2 = 10. The DIB entries are 78 - 14 = 64 because a bitmap resource lacks the
    // 14-byte file header. Names and types given as "#1" and "#300" must reach the same 6 bytes as
    // the integer forms, and letter case in names must not matter.
    const SizeCase cases[] = {
        {"three int16s", MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_TRIPLE), 6},
        {"type as #number", MAKEINTRESOURCE(1), "#300", 6},
        {"name as #number", "#1", MAKEINTRESOURCE(RT_TRIPLE), 6},
        {"quoted string without NUL", MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_TEXT), 5},
        {"string with \\0", MAKEINTRESOURCE(2), MAKEINTRESOURCE(RT_TEXT), 5},
        {"file contents", MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_FILE), 7},
        {"int16, string, long, int16", MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_MIXED), 10},
        {"RCDATA by name", "LabData", RT_RCDATA, 2},
        {"name in other case", "LABDATA", RT_RCDATA, 2},
        {"string type and name", "settings", "GEOMETRY", 4},
        {"monochrome DIB", MAKEINTRESOURCE(IDB_MONO), RT_BITMAP, 78 - 14},
        {"colour DIB", MAKEINTRESOURCE(IDB_COLOR), RT_BITMAP, 78 - 14},
        {"icon file", MAKEINTRESOURCE(IDI_TEST), RT_GROUP_ICON, 4150},
        {"icon file by name", "namedicon", RT_GROUP_ICON, 4150},
        {"cursor file", MAKEINTRESOURCE(IDC_TEST), RT_GROUP_CURSOR, 3262},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HRSRC r = FindResource(Program(), c.name, c.type);
        // A failed ASSERT ends the whole test, not just this round, because the size and the data
        // cannot be asked of a null handle.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(SizeofResource(Program(), r), c.size);
        EXPECT_NE(LockResource(LoadResource(Program(), r)), nullptr);
    }
}

TEST(ResourceLookup, MissingResourcesAndBadHandlesGiveNothing) {
    EXPECT_EQ(FindResource(Program(), MAKEINTRESOURCE(99), MAKEINTRESOURCE(RT_TRIPLE)), nullptr);
    EXPECT_EQ(FindResource(Program(), MAKEINTRESOURCE(1), MAKEINTRESOURCE(999)), nullptr);
    // A number sign needs digits after it, and the number must fit in 16 bits: 70000 is above
    // 65535, so it must not wrap round to a smaller id.
    EXPECT_EQ(FindResource(Program(), "#", RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(Program(), "#70000", RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(Program(), nullptr, RT_RCDATA), nullptr);
    // A bitmap is not found under another type.
    EXPECT_EQ(FindResource(Program(), MAKEINTRESOURCE(IDB_MONO), RT_RCDATA), nullptr);
    // An arbitrary value that is no module handle, paired with a name and type that do exist in
    // the program, so only the handle can make the lookup fail.
    auto bogus = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x12345670});
    EXPECT_EQ(FindResource(bogus, "LabData", RT_RCDATA), nullptr);
    int local = 0;
    // A readable address that no FindResource call returned. Size and load must recognise it as
    // foreign and answer 0 and null rather than interpret the int as a resource entry.
    auto fake = reinterpret_cast<HRSRC>(&local);
    EXPECT_EQ(SizeofResource(Program(), fake), 0u);
    EXPECT_EQ(LoadResource(Program(), fake), nullptr);
    EXPECT_EQ(LoadResource(Program(), nullptr), nullptr);
}

TEST(ResourceLookup, NullInstanceMeansTheProgram) {
    // The handles themselves are compared, so two lookups of one resource must also give the same
    // HRSRC value.
    EXPECT_EQ(FindResource(nullptr, "LabData", RT_RCDATA),
              FindResource(Program(), "LabData", RT_RCDATA));
}

struct BytesCase {
    const char* what;
    LPCSTR name;
    LPCSTR type;
    Bytes bytes;
};

TEST(ResourceData, CustomDataIsLittleEndianWithoutPadding) {
    // Each int16 is stored low byte first: 1 is 01 00, -2 is FE FF and 32767 is FF 7F. In the
    // mixed entry the two letters take exactly two bytes with no terminator, so the 32-bit 16
    // starts at offset 4 and the final -1 at offset 8.
    const BytesCase cases[] = {
        {"int16 list",
         MAKEINTRESOURCE(1),
         MAKEINTRESOURCE(RT_TRIPLE),
         {0x01, 0x00, 0xFE, 0xFF, 0xFF, 0x7F}},
        {"string", MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_TEXT), {'h', 'e', 'l', 'l', 'o'}},
        {"string with NUL", MAKEINTRESOURCE(2), MAKEINTRESOURCE(RT_TEXT), {'t', 'e', 'x', 't', 0}},
        {"mixed",
         MAKEINTRESOURCE(1),
         MAKEINTRESOURCE(RT_MIXED),
         {0x01, 0x00, 'a', 'b', 0x10, 0x00, 0x00, 0x00, 0xFF, 0xFF}},
        {"string type", "SETTINGS", "GEOMETRY", {100, 0, 200, 0}},
        {"file", MAKEINTRESOURCE(1), MAKEINTRESOURCE(RT_FILE), ReadDataFile("blob.bin")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ResourceData(Program(), c.name, c.type), c.bytes);
    }
}

TEST(ResourceData, PicturesAreStoredAsTheirFiles) {
    Bytes bmp = ReadDataFile("mono.bmp");
    // Stops the test when the file is missing or too short, since begin() + 14 would otherwise
    // point past the end of the vector.
    ASSERT_GT(bmp.size(), 14u);
    EXPECT_EQ(ResourceData(Program(), MAKEINTRESOURCE(IDB_MONO), RT_BITMAP),
              Bytes(bmp.begin() + 14, bmp.end()));
    // Icons and cursors are kept as the complete file, directory included, under the group type;
    // only the bitmap above loses its file header.
    EXPECT_EQ(ResourceData(Program(), MAKEINTRESOURCE(IDI_TEST), RT_GROUP_ICON),
              ReadDataFile("test.ico"));
    EXPECT_EQ(ResourceData(Program(), MAKEINTRESOURCE(IDC_TEST), RT_GROUP_CURSOR),
              ReadDataFile("test.cur"));
}

struct StringCase {
    UINT id;
    const char* text;
};

// Lengths count code page bytes, not UTF-8 ones: the Cyrillic greeting is 6 + 2 + 3 = 11 bytes,
// where UTF-8 would need 20. The escapes case is 8 bytes, as the tab, the backslash and the
// newline are one byte each.
TEST(LoadString, ReadsEachStringInCodePage1251) {
    const StringCase cases[] = {
        {IDS_HELLO, "Hello"},
        {IDS_CYRILLIC, "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"},  // "Привет, мир"
        {IDS_SEVENTEEN, "Seventeen"},
        {IDS_QUOTES, "say \"hi\""},
        {IDS_ESCAPES, "a\tb\\cAA\n"},
        {IDS_PROGRAM_ONLY, "program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        char buf[64];
        // Filling the buffer with a non-zero letter means the terminator found by the comparison
        // below must have been written by LoadString.
        std::memset(buf, 'Z', sizeof buf);
        int n = LoadString(Program(), c.id, buf, sizeof buf);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.text)));
        EXPECT_STREQ(buf, c.text);
    }
}

TEST(LoadString, TruncatesToTheBuffer) {
    char buf[8];
    std::memset(buf, 'Z', sizeof buf);
    // The size includes the terminator, so 4 leaves room for three characters, and the result
    // counts only those three.
    EXPECT_EQ(LoadString(Program(), IDS_HELLO, buf, 4), 3);
    EXPECT_STREQ(buf, "Hel");
    EXPECT_EQ(buf[4], 'Z');  // nothing written past the given size
    // A size of 1 holds just the terminator: the text becomes empty and the count is 0.
    EXPECT_EQ(LoadString(Program(), IDS_HELLO, buf, 1), 0);
    EXPECT_STREQ(buf, "");
    // With no room at all, or no buffer, the answer is 0; nothing is checked in the buffer here
    // because not even a terminator fits.
    EXPECT_EQ(LoadString(Program(), IDS_HELLO, buf, 0), 0);
    EXPECT_EQ(LoadString(Program(), IDS_HELLO, nullptr, 8), 0);
}

TEST(LoadString, MissingStringsGiveZeroAndAnEmptyBuffer) {
    // 3: a free slot of a used block; 16: an empty first slot of a block; 500: no block.
    for (UINT id : {3u, 16u, 500u, UINT{IDS_MODULE_ONLY}, 0x10000u}) {
        SCOPED_TRACE(id);
        // Starts as non-empty text, so the empty string expected below shows that a failed load
        // clears the buffer. The last id, 0x10000, is one more than 16 bits can hold and must not
        // be cut down to 0.
        char buf[8] = "xxxxxxx";
        EXPECT_EQ(LoadString(Program(), id, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "");
    }
}

// The menu template: header, popup "&Файл" with three items, then "E&xit".
const Bytes kMenuBytes = {
    0,    0,    0,    0,                          // header
    0x10, 0x00, '&',  0xD4, 0xE0, 0xE9, 0xEB, 0,  // POPUP
    0x00, 0x00, 101,  0,    '&',  'O',  'p',  'e',  'n', '\t', 'C',
    't',  'r',  'l',  '+',  'O',  0,    0x00, 0x00, 0,   0,    0,  // SEPARATOR
    0x89, 0x00, 102,  0,    '&',  'S',  'a',  'v',  'e', 0,        // END|CHECKED|GRAYED
    0x80, 0x00, 0x03, 0x01, 'E',  '&',  'x',  'i',  't', 0,        // END
};

TEST(Menu, TemplateIsTheWin16Form) {
    // A popup has flags and text but no id, while an item has flags, a 16-bit id and text. Flag
    // 0x80 marks the last entry of its level: 0x89 on "&Save" closes the popup, and 0x80 on
    // "E&xit" closes the menu bar. The last id, 03 01, is 0x0103 = 259.
    EXPECT_EQ(ResourceData(Program(), "MainMenu", RT_MENU), kMenuBytes);
}

TEST(Menu, LoadMenuGivesAHandleOnTheTemplate) {
    HMENU m = LoadMenu(Program(), "mainmenu");
    ASSERT_NE(m, nullptr);
    auto t = platform::kernel::MenuTemplate(m);
    EXPECT_EQ(Bytes(t.begin(), t.end()), kMenuBytes);
    // The first release succeeds and drops the template; after it the same handle gives an empty
    // template, and a second release reports false instead of freeing twice.
    EXPECT_TRUE(platform::kernel::ReleaseMenuTemplate(m));
    EXPECT_TRUE(platform::kernel::MenuTemplate(m).empty());
    EXPECT_FALSE(platform::kernel::ReleaseMenuTemplate(m));
    EXPECT_EQ(LoadMenu(Program(), "NoSuchMenu"), nullptr);
}

TEST(Menu, LoadMenuIndirectFindsTheTemplatesEnd) {
    Bytes padded = kMenuBytes;
    padded.insert(padded.end(), {0xEE, 0xEE, 0xEE});  // what follows is not part of it
    // The call receives no length, so the end has to be found by walking the entries and their end
    // flags. The three extra bytes would show up in the comparison if the walk went too far.
    HMENU m = LoadMenuIndirect(padded.data());
    ASSERT_NE(m, nullptr);
    auto t = platform::kernel::MenuTemplate(m);
    EXPECT_EQ(Bytes(t.begin(), t.end()), kMenuBytes);
    platform::kernel::ReleaseMenuTemplate(m);
    EXPECT_EQ(LoadMenuIndirect(nullptr), nullptr);
}

TEST(Menu, TemplateSizeRejectsTruncatedTemplates) {
    EXPECT_EQ(platform::kernel::MenuTemplateSize(kMenuBytes.data(), kMenuBytes.size()),
              kMenuBytes.size());
    // Cuts the template at every length from 0 to one byte short of the whole. Each must give 0,
    // the value that stands for an invalid template, so a cut inside a text, an id or a flag word
    // is never taken for an end.
    for (std::size_t n = 0; n < kMenuBytes.size(); ++n) {
        EXPECT_EQ(platform::kernel::MenuTemplateSize(kMenuBytes.data(), n), 0u) << n;
    }
}

TEST(Accelerators, TableIsFiveByteEntriesWithTheLastFlagged) {
    const Bytes expected = {
        0x00, 0x0F, 0x00, 101,  0x00,  // "^O"
        0x00, 's',  0x00, 102,  0x00,  // "s", ASCII
        0x13, 0x73, 0x00, 0x03, 0x01,  // VK_F4, VIRTKEY | NOINVERT | ALT
        0x8D, 'X',  0x00, 0x03, 0x01,  // "x", VIRTKEY | SHIFT | CONTROL, last
    };
    // An entry is one flag byte, a 16-bit key and a 16-bit id. "^O" becomes the control code 0x4F
    // - 0x40 = 0x0F. The flags of the last entry are 0x80 | 0x08 | 0x04 | 0x01 = 0x8D, where 0x80
    // ends the table.
    EXPECT_EQ(ResourceData(Program(), "MainKeys", RT_ACCELERATOR), expected);
    HACCEL a = LoadAccelerators(Program(), "MAINKEYS");
    ASSERT_NE(a, nullptr);
    auto t = platform::kernel::AcceleratorTable(a);
    EXPECT_EQ(Bytes(t.begin(), t.end()), expected);
    // Loading the same table again gives the same handle, whatever the letter case of the name.
    EXPECT_EQ(LoadAccelerators(Program(), "MainKeys"), a);
    EXPECT_EQ(LoadAccelerators(Program(), "Missing"), nullptr);
    EXPECT_TRUE(platform::kernel::AcceleratorTable(nullptr).empty());
}

// A reader of the dialog template as the windowing layer will read it.
struct DialogReader {
    // A view, not a copy: the template must outlive the reader.
    std::span<const std::uint8_t> d;
    std::size_t pos = 0;
    // Cleared by the first read past the end and never set again, so a caller can read a whole
    // template and check once afterwards.
    bool ok = true;

    unsigned Byte() {
        if (pos >= d.size()) {
            ok = false;
            return 0;
        }
        return d[pos++];
    }
    unsigned Word() {
        // The low byte is read in a statement of its own because the operands of | have no fixed
        // order of evaluation; two Byte() calls in one expression could swap the halves. Dword()
        // does the same with its words.
        unsigned lo = Byte();
        return lo | (Byte() << 8);
    }
    std::uint32_t Dword() {
        std::uint32_t lo = Word();
        return lo | (std::uint32_t(Word()) << 16);
    }
    std::string Sz() {
        std::string s;
        // Byte() returns 0 past the end as well, so an unterminated string ends the loop too and
        // leaves ok false.
        while (unsigned c = Byte()) {
            s += static_cast<char>(c);
        }
        return s;
    }
    // A name field: "#n" for an integer.
    std::string Name() {
        // Looks at the byte without consuming it, so that a plain string still starts at pos. FF
        // 14 00 gives "#20"; a single 0 gives an empty name.
        if (pos < d.size() && d[pos] == 0xFF) {
            ++pos;
            return "#" + std::to_string(Word());
        }
        return Sz();
    }
};

// The expected fields of one control, in the order the template stores them.
struct ControlCase {
    unsigned x, y, cx, cy, id;
    std::uint32_t style;
    std::string cls;  // "#128" for the predefined class bytes
    std::string text;
};

TEST(Dialog, TemplateHoldsTheHeaderAndEveryControl) {
    auto t = platform::kernel::DialogTemplate(Program(), MAKEINTRESOURCE(IDD_ABOUT));
    ASSERT_FALSE(t.empty());
    // The template given out must be as long as the raw resource.
    EXPECT_EQ(ResourceData(Program(), MAKEINTRESOURCE(IDD_ABOUT), RT_DIALOG).size(), t.size());
    DialogReader r{t};
    // Fields are consumed strictly in template order, so each read below depends on the ones
    // before it. The font size and face name further down are present only because DS_SETFONT is
    // among these style bits.
    EXPECT_EQ(r.Dword(),
              0x80C80080u | 0x40u);  // DS_MODALFRAME|WS_POPUP|WS_CAPTION|WS_SYSMENU|DS_SETFONT
    unsigned count = r.Byte();
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(r.Word(), 10u);
    EXPECT_EQ(r.Word(), 20u);
    EXPECT_EQ(r.Word(), 180u);
    EXPECT_EQ(r.Word(), 90u);
    EXPECT_EQ(r.Name(), "MAINMENU");
    EXPECT_EQ(r.Name(), "");                                         // default class
    EXPECT_EQ(r.Sz(), "\xCE \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE5");  // "О программе"
    EXPECT_EQ(r.Word(), 8u);
    EXPECT_EQ(r.Sz(), "MS Sans Serif");
    const ControlCase controls[] = {
        {8, 8, 0, 0, 0xFFFF, 0x50000003, "#130", "#20"},          // ICON: SS_ICON
        {8, 30, 40, 10, 0xFFFF, 0x50020000, "#130", "Name:"},     // LTEXT: WS_GROUP
        {50, 28, 100, 12, IDC_NAME, 0x50810080, "#129", ""},      // EDITTEXT
        {8, 45, 50, 12, 302, 0x50010004, "LabCustom", "Custom"},  // CONTROL
        {60, 70, 50, 14, 1, 0x50010001, "#128", "OK"},            // DEFPUSHBUTTON
        {120, 70, 50, 14, 2, 0x50000000, "#128", "Cancel"},       // NOT WS_TABSTOP
    };
    // The count byte from the header must match the table before the loop, or the reads would run
    // out of step with the data.
    ASSERT_EQ(count, std::size(controls));
    for (const auto& c : controls) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(r.Word(), c.x);
        EXPECT_EQ(r.Word(), c.y);
        EXPECT_EQ(r.Word(), c.cx);
        EXPECT_EQ(r.Word(), c.cy);
        EXPECT_EQ(r.Word(), c.id);
        EXPECT_EQ(r.Dword(), c.style);
        // A predefined class is one byte of 0x80 or more, for example 0x82 = 130 for "#130";
        // anything lower starts a zero-terminated class name. Name() cannot be used here, since
        // its marker is 0xFF followed by a word.
        if (r.pos < t.size() && t[r.pos] >= 0x80) {
            EXPECT_EQ("#" + std::to_string(r.Byte()), c.cls);
        } else {
            EXPECT_EQ(r.Sz(), c.cls);
        }
        EXPECT_EQ(r.Name(), c.text);
        EXPECT_EQ(r.Byte(), 0u);  // no extra data
    }
    EXPECT_TRUE(r.ok);
    // Ending exactly at the size shows that no bytes were left over, and ok shows that none were
    // missing.
    EXPECT_EQ(r.pos, t.size());
}

TEST(Dialog, MissingDialogGivesNoTemplate) {
    EXPECT_TRUE(platform::kernel::DialogTemplate(Program(), MAKEINTRESOURCE(999)).empty());
    // The name exists in the program, but as a menu, so the type must take part in the lookup.
    EXPECT_TRUE(platform::kernel::DialogTemplate(Program(), "MainMenu").empty());
}

}  // namespace
