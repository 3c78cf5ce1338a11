// The data list (keys to file names in the start directory) and the block reader of data files.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data_files_list.h"
#include "navigator_test_data.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"

namespace {

using navtest::Bytes;
using navtest::DataFileBuilder;
using navtest::DataListBuilder;

// Turns a null name into a visible text, so a missing file can be compared as a string and is
// readable in a failure.
std::string NameOf(const TDataFilesList& list, std::int32_t key) {
    const char* name = list.FileName(key);
    return name ? name : "<none>";
}

// Callers pass temporaries and use the list afterwards, so the list may not depend on the bytes
// once this returns.
TDataFilesList ListOf(const Bytes& bytes) {
    return TDataFilesList::FromBytes(bytes.data(), bytes.size());
}

TEST(DataList, FindAnswersTheLastEntryOfAKeyAndEntryZeroOtherwise) {
    // Key 7 occurs twice and the later record answers. Keys 42 and 0 are not in the list, so they
    // get entry zero, "first.dat", although asking for that entry's own key gives "later.dat".
    const TDataFilesList list = ListOf(DataListBuilder()
                                           .Add(7, "first.dat")
                                           .Add(9, "nine.dat")
                                           .Add(7, "later.dat")
                                           .Add(-3, "minus.dat")
                                           .Build());
    struct Case {
        std::int32_t key;
        const char* name;
    } cases[] = {
        {7, "later.dat"}, {9, "nine.dat"}, {-3, "minus.dat"}, {42, "first.dat"}, {0, "first.dat"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(list, c.key), c.name) << "key " << c.key;
    }
}

TEST(DataList, OnlyCompleteRecordsCount) {
    const Bytes two = DataListBuilder().Add(1, "a.dat").Add(2, "b.dat").Build();
    struct Case {
        std::size_t size;
        std::size_t records;
    } cases[] = {{0, 0}, {131, 0}, {132, 1}, {132 + 100, 1}, {264, 2}};
    // A record takes 132 bytes, a 4-byte key and a 128-byte name, and a remainder is ignored: 131
    // bytes hold no record, 232 hold one and 264 hold two.
    for (const Case& c : cases) {
        const TDataFilesList list = TDataFilesList::FromBytes(two.data(), c.size);
        EXPECT_EQ(list.GetItemsInContainer(), c.records) << c.size << " bytes";
    }
}

TEST(DataList, AnEmptyListHasNoFileForAnyKey) {
    // Without an entry zero there is nothing to fall back to, so every key gives a null name and
    // an empty path.
    const TDataFilesList list = ListOf({});
    EXPECT_EQ(list.FileName(0), nullptr);
    EXPECT_EQ(list.FileName(5), nullptr);
    EXPECT_EQ(list.FilePath(5), "");
}

TEST(DataList, NamesStayInsideTheStartDirectory) {
    struct Case {
        std::string field;
        std::string name;  // empty: refused
    } cases[] = {
        {"movie.avi", "movie.avi"},
        {"sub\\problems.dat", "sub\\problems.dat"},
        {"sub/../other.dat", "sub/../other.dat"},
        {"./here.dat", "./here.dat"},
        {"/etc/passwd", ""},
        {"\\windows\\win.ini", ""},
        {"C:\\autoexec.bat", ""},
        {"..\\outside.dat", ""},
        {"sub/../../outside.dat", ""},
        {"..", ""},
        {"sub/..", ""},
        {"", ""},
        {std::string(128, 'x'), std::string(128, 'x')},  // no NUL: all 128 bytes
    };
    for (const Case& c : cases) {
        std::string field = c.field;
        // Pads the name with NULs to the width of the record's field. The name of 128 characters
        // already fills it and stays without a terminator.
        field.resize(128, '\0');
        // What counts is where the path leads, not whether it has "..": "sub/../other.dat" goes
        // down, back and to a file inside, while "sub/../../outside.dat" climbs above the start.
        // "sub/.." ends at the start directory itself and names no file.
        EXPECT_EQ(TDataFilesList::SafeName(field.data(), field.size()), c.name) << c.field;
    }
    // A refused record still holds its key: it does not fall back to another file.
    const TDataFilesList list =
        ListOf(DataListBuilder().Add(1, "good.dat").Add(2, "../bad.dat").Build());
    // Falling back to entry zero is for keys that are not in the list, such as 3 below. Key 2 is
    // there with a refused name, so it gives null.
    EXPECT_EQ(list.FileName(2), nullptr);
    EXPECT_EQ(NameOf(list, 3), "good.dat");
}

TEST(DataList, ANameFillingAllOfItsBytesEndsAtTheRecord) {
    // The first name has no NUL and the next record's key follows it directly, so a reader that
    // looked for a terminator would run on into that record.
    Bytes bytes = DataListBuilder().Add(1, std::string(128, 'n')).Add(2, "next.dat").Build();
    const TDataFilesList list = ListOf(bytes);
    EXPECT_EQ(NameOf(list, 1), std::string(128, 'n'));
    EXPECT_EQ(NameOf(list, 2), "next.dat");
}

class DataFiles : public ::testing::Test {
  protected:
    void SetUp() override { platform::msgbox::Reset(); }

    // A data list of key 1 = "data.dat" holding `file`.
    TDataFilesList ListWith(const Bytes& file) {
        // Both files are written anew on each call, so a loop can go through many data files under
        // the same key.
        dir_.Write("data.dat", file);
        dir_.Write("labdesk.dfl", DataListBuilder().Add(1, "data.dat").Build());
        return TDataFilesList(dir_.Path("labdesk.dfl").c_str());
    }

    platform::harness::Session session_;
    navtest::TempStartDir dir_;
};

TEST_F(DataFiles, AMissingListSaysSoAndHasNoFiles) {
    const TDataFilesList list(dir_.Path("missing.dfl").c_str());
    // The constructor itself reports the missing file. The list can still be used afterwards and
    // behaves as an empty one.
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "Can not open data list file");
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].caption, "Error");
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].owner, nullptr);
    EXPECT_EQ(list.FileName(1), nullptr);
}

TEST_F(DataFiles, ReadBlockFindsTheBlockOfAnId) {
    const Bytes a{1, 2, 3}, b{4, 5, 6, 7, 8};
    const TDataFilesList list = ListWith(DataFileBuilder().Block(10, a).Block(20, b).Build());
    // Asked in the opposite order to the file, so a read must not depend on where the previous one
    // ended.
    EXPECT_EQ(list.ReadBlock(1, 20), b);
    EXPECT_EQ(list.ReadBlock(1, 10), a);
    EXPECT_EQ(list.FilePath(1), TEnvironment::startPath + "data.dat");
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(DataFiles, NamesAreFoundWithBackslashesAndInAnyLetterCase) {
    const Bytes block{9, 8, 7};
    dir_.Write("Sub/Problems.Dat", DataFileBuilder().Block(3, block).Build());
    // The letter case differs in the directory, in the file name and in the name of the list
    // itself, and the separator is a backslash.
    dir_.Write("labdesk.dfl", DataListBuilder().Add(1, "SUB\\PROBLEMS.DAT").Build());
    const TDataFilesList list(dir_.Path("LABDESK.DFL").c_str());
    EXPECT_EQ(list.ReadBlock(1, 3), block);
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(DataFiles, ReadBlockEdgeCases) {
    // Each byte equals its offset, so a block shows where it was taken from.
    const Bytes area{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // `found` tells an empty block from none: a size of 65536 gives a block of no bytes, an
    // unknown id gives no block.
    struct Case {
        const char* what;
        Bytes file;
        std::int32_t id;
        bool found;
        Bytes block;
    } cases[] = {
        {"count 0", DataFileBuilder().Entry(1, 0, 2).Area(area).Count(0).Build(), 1, false, {}},
        {"negative count",
         DataFileBuilder().Entry(1, 0, 2).Area(area).Count(-5).Build(),
         1,
         false,
         {}},
        {"only the count's first bytes", Bytes{1, 0}, 1, false, {}},
        {"no such id", DataFileBuilder().Entry(1, 0, 2).Area(area).Build(), 2, false, {}},
        {"size 65540 is 4 bytes", DataFileBuilder().Entry(1, 2, 65540).Area(area).Build(), 1, true,
         Bytes{2, 3, 4, 5}},
        {"size 65536 is empty",
         DataFileBuilder().Entry(1, 2, 65536).Area(area).Build(),
         1,
         true,
         {}},
        {"the earlier of two equal ids",
         DataFileBuilder().Entry(1, 0, 2).Entry(1, 5, 2).Area(area).Build(), 1, true, Bytes{0, 1}},
        {"a block shorter than declared",
         DataFileBuilder().Entry(1, 8, 4).Area(area).Build(),
         1,
         false,
         {}},
        {"an offset past the end",
         DataFileBuilder().Entry(1, 0xFFFFFFF0u, 2).Area(area).Build(),
         1,
         false,
         {}},
        {"a count larger than the directory",
         DataFileBuilder().Entry(1, 0, 2).Area(area).Count(1000).Build(),
         7,
         false,
         {}},
        {"a count that overflows 32-bit offsets",
         DataFileBuilder().Entry(1, 0, 2).Area(area).Count(0x7FFFFFFF).Build(),
         1,
         false,
         {}},
    };
    for (const Case& c : cases) {
        // Only the low 16 bits of a size count: 65540 - 65536 = 4, so offset 2 gives the bytes 2
        // to 5. A block must lie wholly inside the area: offset 8 with size 4 has two bytes left
        // and is refused, not shortened.
        const auto parsed = TDataFilesList::ParseBlock(c.file.data(), c.file.size(), c.id);
        EXPECT_EQ(parsed.has_value(), c.found) << c.what;
        if (parsed && c.found) {
            EXPECT_EQ(*parsed, c.block) << c.what;
        }
        // The file reader agrees with the bytes reader, and neither says anything.
        const TDataFilesList list = ListWith(c.file);
        const auto read = list.ReadBlock(1, c.id);
        EXPECT_EQ(read, parsed) << c.what;
    }
    // A damaged directory or an unknown id is answered in silence; the message box is kept for a
    // file that cannot be found.
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(DataFiles, OnlyTheFirst32767EntriesAreSearched) {
    DataFileBuilder builder;
    // The ids start at 1, so id 32767 is the last entry searched and id 32768 the first one beyond
    // the limit. All entries share the same single byte.
    for (int i = 0; i < 32768; ++i) {
        builder.Entry(i + 1, 0, 1);
    }
    const Bytes file = builder.Area(Bytes{42}).Build();
    EXPECT_TRUE(TDataFilesList::ParseBlock(file.data(), file.size(), 32767).has_value());
    EXPECT_FALSE(TDataFilesList::ParseBlock(file.data(), file.size(), 32768).has_value());
}

TEST_F(DataFiles, AMissingDataFileOrNoFileSaysSoEachTime) {
    dir_.Write("labdesk.dfl", DataListBuilder().Add(1, "absent.dat").Add(2, "../up.dat").Build());
    const TDataFilesList list(dir_.Path("labdesk.dfl").c_str());
    const TDataFilesList empty = TDataFilesList::FromBytes(nullptr, 0);
    // Asked twice to show that the message is repeated for each read and not given once per file.
    EXPECT_FALSE(list.ReadBlock(1, 1));
    EXPECT_FALSE(list.ReadBlock(1, 1));
    // A refused name and, below, a list without entries count as a missing file too, which makes
    // four boxes for four reads.
    EXPECT_FALSE(list.ReadBlock(2, 1));
    EXPECT_FALSE(empty.ReadBlock(1, 1));
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 4u);
    for (const auto& box : platform::msgbox::ShownBoxes()) {
        EXPECT_EQ(box.text, "Can not find file with data");
        EXPECT_EQ(box.caption, "Error");
    }
}

// A name that stays inside by its text but reaches out through a link is refused like "..":
// no path for the nodes, no block read.
TEST_F(DataFiles, LinksOutOfTheStartDirectoryAreNotFollowed) {
    // A second temporary directory, so the links have a real, readable target and a refusal cannot
    // come from a missing file.
    const lab_testing::TempDir outsideDir("navtest-outside");
    const std::filesystem::path& outside = outsideDir.Path();
    outsideDir.Write("secret.dat", DataFileBuilder().Block(1, Bytes{6, 6, 6}).Build());
    const Bytes inside{1, 2};
    dir_.Write("sub/inner.dat", DataFileBuilder().Block(1, inside).Build());
    std::filesystem::create_directory_symlink(outside, dir_.Path("lnk"));
    std::filesystem::create_symlink(outside / "secret.dat", dir_.Path("secret.dat"));
    // A relative link whose target is inside the start directory, the counterpart to the two that
    // lead out.
    std::filesystem::create_directory_symlink("sub", dir_.Path("same"));
    dir_.Write("labdesk.dfl", DataListBuilder()
                                  .Add(1, "lnk/secret.dat")
                                  .Add(2, "secret.dat")
                                  .Add(3, "LNK\\SECRET.DAT")
                                  .Add(4, "same/inner.dat")
                                  .Add(5, "lnk/absent.dat")
                                  .Build());
    const TDataFilesList list(dir_.Path("labdesk.dfl").c_str());
    // Key 1 goes through a linked directory and key 2 is itself a link. Key 3 reaches the first by
    // another spelling, so the lookup that ignores letter case must not get round the check. Key 5
    // names nothing behind the link.
    for (std::int32_t key : {1, 2, 3, 5}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(list.FilePath(key), "");
        EXPECT_FALSE(list.ReadBlock(key, 1));
    }
    // One box for each of the four reads; asking for a path shows none.
    EXPECT_EQ(platform::msgbox::ShownBoxes().size(), 4u);
    // A link that stays inside is followed.
    EXPECT_EQ(list.FilePath(4), TEnvironment::startPath + "same/inner.dat");
    // The path above keeps the link's own name, "same", and the read through it gives the block
    // stored under "sub".
    EXPECT_EQ(list.ReadBlock(4, 1), inside);
}

}  // namespace
