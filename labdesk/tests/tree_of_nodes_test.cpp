// Reading the topic tree: places, parents, links sharing descriptions, skipped records, and the
// pictures and names the records choose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostlink/string_helpers.h"
#include "labdesk_state.h"
#include "node_description.h"
#include "node_reference.h"
#include "navigator_test_data.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "simulation_node.h"
#include "tree_of_nodes.h"
#include "tree_record.h"

namespace {

using navtest::Link;
using navtest::Section;
using navtest::TreeFile;
using navtest::TreeRow;

// Reads the tree from memory, without a file in the start directory. The bytes are gone when this
// returns, so the tree may not keep pointers into them.
std::unique_ptr<TTreeOfNodes> TreeOf(const std::vector<TreeRow>& rows) {
    const navtest::Bytes bytes = TreeFile(rows);
    return TTreeOfNodes::FromBytes(bytes.data(), bytes.size());
}

// The names of a place's children, in order.
std::vector<std::string> ChildNames(const TNodeReference& place) {
    // Takes the names through the descriptions, so a place's links appear under their target's
    // name. The root itself has no description, but its children do.
    std::vector<std::string> names;
    for (const auto& child : place.GetChildren()) {
        names.push_back(child->GetDescription()->GetName());
    }
    return names;
}

// Titles of the program's string table as the tree shows them.
std::string Title(int id) {
    return TmpString(id, &GetLabdeskModule());
}

// A picture's pixels drawn on white.
std::vector<COLORREF> PixelsOf(const TIcon* icon) {
    // Comparing pixels shows whether two icons are the same picture even when they were loaded
    // separately. No icon gives an empty list, which cannot equal the 1024 pixels of a real one.
    std::vector<COLORREF> pixels;
    if (!icon) {
        return pixels;
    }
    TScreenDC screen;
    TMemoryDC dc(screen);
    // Made to match the screen, because a new memory DC is monochrome and a bitmap made to match
    // that would lose the colours.
    TBitmap bitmap(screen, 32, 32);
    dc.SelectObject(bitmap);
    // Gives the transparent parts of the icon a known colour; otherwise leftover bitmap content
    // would show through and equal icons could differ.
    dc.PatBlt(0, 0, 32, 32, WHITENESS);
    dc.DrawIcon(0, 0, *icon);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            pixels.push_back(dc.GetPixel(x, y));
        }
    }
    // The bitmap is destroyed before the DC, as it was declared later, so it has to be taken out
    // of the DC first.
    dc.RestoreBitmap();
    return pixels;
}

std::vector<COLORREF> ResourcePixels(int id) {
    TIcon icon(GetLabdeskModule(), TResId(id));
    return PixelsOf(&icon);
}

class TreeOfNodes : public ::testing::Test {
  protected:
    // The list of shown boxes is shared by the whole program, so boxes from an earlier test would
    // upset the counts here.
    void SetUp() override { platform::msgbox::Reset(); }

    platform::harness::Session session_;
    navtest::TempStartDir dir_;
};

TEST_F(TreeOfNodes, AMissingFileSaysSoAndGivesTheBareRoot) {
    // The fixture's directory starts without this file, and the constructor reports that and still
    // leaves a usable tree.
    TTreeOfNodes tree(dir_.Path("labdesk.hrh").c_str());
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "Can not open tree file");
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].caption, "Error");
    EXPECT_FALSE(tree.GetRoot().HasChildren());
    EXPECT_EQ(tree.GetRoot().GetDescription(), nullptr);
}

TEST_F(TreeOfNodes, ReadsTheFileOfTheStartDirectoryInRecordOrder) {
    dir_.Write("labdesk.hrh", TreeFile({Section(1, 0, 3001), Section(2, 0, 3002),
                                        Section(3, 1, 3005), Section(4, 1, 3006)}));
    TTreeOfNodes tree(dir_.Path("labdesk.hrh").c_str());
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
    EXPECT_EQ(ChildNames(tree.GetRoot()), (std::vector<std::string>{Title(3001), Title(3002)}));
    const TNodeReference& mechanics = *tree.GetRoot().GetChildren()[0];
    EXPECT_EQ(ChildNames(mechanics), (std::vector<std::string>{Title(3005), Title(3006)}));
    EXPECT_EQ(mechanics.GetParent(), &tree.GetRoot());
    EXPECT_EQ(mechanics.LastChild()->GetDescription()->GetName(), Title(3006));
    EXPECT_EQ(Title(3001), platform::Utf8ToCp1251("Механика"));
}

TEST_F(TreeOfNodes, AParentThatComesLaterOrNeverAttachesToTheRoot) {
    // Record 1 names parent 2, which has not been read yet, and record 3 names 99, which never
    // comes, so both go to the root. Record 4 also names 2, but by then it is known and the place
    // goes below it.
    auto tree = TreeOf(
        {Section(1, 2, 3001), Section(2, 0, 3002), Section(3, 99, 3003), Section(4, 2, 3004)});
    EXPECT_EQ(ChildNames(tree->GetRoot()),
              (std::vector<std::string>{Title(3001), Title(3002), Title(3003)}));
    EXPECT_EQ(ChildNames(*tree->GetRoot().GetChildren()[1]),
              (std::vector<std::string>{Title(3004)}));
}

TEST_F(TreeOfNodes, ALaterRecordWithTheSameIdHidesTheEarlierOne) {
    // Both records with id 1 get a place of their own. The id then leads to the later one, so
    // record 5 becomes a child of the second place.
    auto tree = TreeOf({Section(1, 0, 3001), Section(1, 0, 3002), Section(5, 1, 3003)});
    const auto& top = tree->GetRoot().GetChildren();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_FALSE(top[0]->HasChildren());
    EXPECT_EQ(ChildNames(*top[1]), (std::vector<std::string>{Title(3003)}));
}

TEST_F(TreeOfNodes, LinksShareTheDescriptionWhichGoesWithTheLastPlace) {
    // Watches the description without keeping it alive, so the test can tell when the last place
    // has let go of it.
    std::weak_ptr<TNodeDescription> shared;
    {
        // The three links reach section 1 in different ways: directly, through link 3, and from a
        // record that carries an icon and a name of its own.
        auto tree = TreeOf({Section(1, 0, 3001), Section(2, 0, 3002), Link(3, 2, 1), Link(4, 2, 3),
                            TreeRow{6, 5, 2, 1, 31006, 3003, 0, 1}});
        const TNodeReference& first = *tree->GetRoot().GetChildren()[0];
        const auto& links = tree->GetRoot().GetChildren()[1]->GetChildren();
        ASSERT_EQ(links.size(), 3u);
        for (const auto& link : links) {
            EXPECT_EQ(link->GetDescription(), first.GetDescription());
            EXPECT_EQ(link->GetKind(), nkLink);
        }
        // A link keeps the target's name and picture, not its own record's.
        EXPECT_EQ(links[2]->GetDescription()->GetName(), Title(3001));
        // Visibility belongs to the place and not to the shared description, so the link's own
        // value counts here.
        EXPECT_EQ(links[2]->GetVisibility(), nvHidden);
        // Five records but two descriptions: one for each section, and none for the links.
        EXPECT_EQ(tree->GetDescriptions().size(), 2u);
        shared = first.SharedDescription();
        // One share for the first place and one for each of the three links. The weak pointer does
        // not count, and the temporary returned above is already gone.
        EXPECT_EQ(shared.use_count(), 4);
    }
    EXPECT_TRUE(shared.expired());
}

TEST_F(TreeOfNodes, ManyLinksToOnePlaceDoNotWrapTheirCount) {
    std::vector<TreeRow> rows{Section(1, 0, 3001)};
    // More links than a 16-bit counter can hold: 70001 would wrap to 4465, and the description
    // would be freed while places still used it.
    for (int i = 0; i < 70000; ++i) {
        // The ids begin at 100 so that no link takes over id 1, which the later links still have
        // to find.
        rows.push_back(Link(100 + i, 0, 1));
    }
    std::weak_ptr<TNodeDescription> shared;
    {
        auto tree = TreeOf(rows);
        shared = tree->GetRoot().GetChildren()[0]->SharedDescription();
        EXPECT_EQ(shared.use_count(), 70001);
        EXPECT_EQ(tree->GetRoot().GetChildren().back()->GetDescription()->GetName(), Title(3001));
    }
    EXPECT_TRUE(shared.expired());
}

TEST_F(TreeOfNodes, LinksToNothingAndUnknownKindsAreSkipped) {
    auto tree = TreeOf({
        Section(1, 0, 3001),
        Link(2, 0, 0),   // the root cannot be shared
        Link(3, 0, 77),  // never seen
        Link(4, 0, 5),   // seen only later
        Section(5, 0, 3002),
        TreeRow{7, 6, 0, 0, 0, 3003, 0, 0},  // unknown kinds
        TreeRow{-1, 7, 0, 0, 0, 3003, 0, 0},
        Section(10, 2, 3004),  // parents that were skipped: the root
        Section(11, 3, 3005),
        Section(12, 6, 3006),
    });
    // Of the ten records five are skipped. Sections 10 to 12 name skipped records as parents and
    // still appear, under the root and in record order.
    EXPECT_EQ(ChildNames(tree->GetRoot()),
              (std::vector<std::string>{Title(3001), Title(3002), Title(3004), Title(3005),
                                        Title(3006)}));
}

TEST_F(TreeOfNodes, ATruncatedLastRecordEndsTheFile) {
    navtest::Bytes bytes = TreeFile({Section(1, 0, 3001), Section(2, 0, 3002)});
    // One byte short is enough to drop the second record as a whole; the first, which is complete,
    // is kept.
    bytes.resize(bytes.size() - 1);
    auto tree = TTreeOfNodes::FromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(ChildNames(tree->GetRoot()), (std::vector<std::string>{Title(3001)}));
}

TEST_F(TreeOfNodes, IconIdsChooseThePictureOrTheKindsDefault) {
    struct Case {
        std::int32_t icon;
        int shown;
    } cases[] = {
        {0, IDI_NODE_SECTION},
        {IDI_NODE_EXPLANATION, IDI_NODE_EXPLANATION},
        {12345, IDI_NODE_SECTION},                   // no such icon
        {0x10000 | IDI_NODE_MOVIE, IDI_NODE_MOVIE},  // the low 16 bits
        {0x10000, IDI_NODE_SECTION},                 // low 16 bits 0: no such icon
        {IDI_NODE_EXPANDED, IDI_NODE_EXPANDED},
    };
    // Each case is a tree with one section, so a fallback shows the section picture. For example,
    // 0x10000 has low bits 0 and falls back, while the same bit added to a valid id changes
    // nothing.
    for (const Case& c : cases) {
        auto tree = TreeOf({TreeRow{0, 1, 0, 0, c.icon, 0, 0, 0}});
        const TNodeDescription* d = tree->GetRoot().GetChildren()[0]->GetDescription();
        ASSERT_NE(d->GetIcon(), nullptr) << c.icon;
        EXPECT_EQ(PixelsOf(d->GetIcon()), ResourcePixels(c.shown)) << c.icon;
    }
    // Guards the comparisons above: if every icon were drawn blank, they would all pass.
    EXPECT_NE(ResourcePixels(IDI_NODE_SECTION), ResourcePixels(IDI_NODE_MOVIE));
}

TEST_F(TreeOfNodes, NameIdsChooseTheNameOrTheKindsDefault) {
    struct Case {
        TreeRow row;
        std::string name;
    } cases[] = {
        {Section(1, 0, 0), "Секция"},
        {Section(1, 0, 3002), "Термодинамика и молекулярная физика"},
        {Section(1, 0, 3003), "Механические колебания и волны"},
        {Section(1, 0, 0x10000 | 3000), "Lumetra"},
        {Section(1, 0, 29999), "Секция"},  // no such string
        {TreeRow{4, 1, 0, 0, 0, 0, 1, 1}, "Задача"},
        {TreeRow{5, 1, 0, 0, 0, 0, 1, 1}, "Объяснение"},
        {TreeRow{3, 1, 0, 0, 0, 0, 1, 1}, "Звук"},
        {TreeRow{1, 1, 0, 0, 0, 0, 0, 3023}, "ph.mh.acceleration"},  // no simulation list
        {TreeRow{1, 1, 0, 0, 0, 3005, 0, 3023}, "Оптика"},
    };
    // An id of 0 or one without a string gives the kind's default name, and 0x10000 | 3000 is
    // looked up as 3000. For a simulation the identifier from string 3023 stands in, unless the
    // record has a name id such as 3005.
    for (const Case& c : cases) {
        auto tree = TreeOf({c.row});
        // This source is in UTF-8 while the tree's names are in code page 1251, so the expected
        // text is converted before comparing.
        EXPECT_EQ(tree->GetRoot().GetChildren()[0]->GetDescription()->GetName(),
                  platform::Utf8ToCp1251(c.name))
            << c.name;
    }
}

TEST_F(TreeOfNodes, KindAndVisibilityKeepTheirLow16Bits) {
    // 0x10002 keeps 2, which is nvClosed. -65535 is 0xFFFF0001 in 32 bits and keeps 1, which is
    // nvHidden.
    auto tree = TreeOf({Section(1, 0, 0, 0x10002), Section(2, 0, 0, -65535)});
    EXPECT_EQ(tree->GetRoot().GetChildren()[0]->GetVisibility(), nvClosed);
    EXPECT_EQ(tree->GetRoot().GetChildren()[1]->GetVisibility(), nvHidden);
    EXPECT_EQ(tree->GetRoot().GetChildren()[1]->GetKind(), nkSection);
}

TEST_F(TreeOfNodes, FindChildMatchesTheKindFieldSoLinksAreNeverFoundAsTheirTarget) {
    // Section 1 holds an explanation and a sound; section 4 holds nothing but links to those two.
    auto tree =
        TreeOf({Section(1, 0), TreeRow{5, 2, 1, 0, 0, 0, 1, 10}, TreeRow{3, 3, 1, 0, 0, 0, 1, 11},
                Section(4, 0), Link(5, 4, 2), Link(6, 4, 3)});
    const TNodeReference& owner = *tree->GetRoot().GetChildren()[0];
    const TNodeReference& linked = *tree->GetRoot().GetChildren()[1];
    EXPECT_EQ(owner.FindChild(nkExplanation), owner.GetChildren()[0].get());
    EXPECT_EQ(owner.FindChild(nkSound), owner.GetChildren()[1].get());
    EXPECT_EQ(owner.FindChild(nkProblem), nullptr);
    // The link shares the explanation's description, but the search looks at the kind of the
    // place, which is nkLink.
    EXPECT_EQ(linked.FindChild(nkExplanation), nullptr);
    EXPECT_EQ(linked.FindChild(nkSound), nullptr);
    // With two links present, the first in order is returned.
    EXPECT_EQ(linked.FindChild(nkLink), linked.GetChildren()[0].get());
}

TEST_F(TreeOfNodes, ASimulationWithoutEntryShowsItsIdentifierAndSaysSoWhenActivated) {
    auto tree = TreeOf({TreeRow{1, 1, 0, 0, 0, 0, 0, 3023}});
    TNodeReference* place = tree->GetRoot().GetChildren()[0].get();
    // The cast proves that a record of the simulation kind gets its own description class even
    // though no entry was found for it.
    auto* node = dynamic_cast<TSimulationNode*>(place->GetDescription());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetEntry(), nullptr);
    EXPECT_EQ(node->GetIdentifier(), "ph.mh.acceleration");
    EXPECT_EQ(PixelsOf(node->GetIcon()), ResourcePixels(IDI_NODE_SIMULATION));
    // Activating returns 0 and shows a message box, so a simulation without an entry is harmless
    // in the tree until the user opens it.
    EXPECT_EQ(node->Activate(place), 0);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "No simulation for this node");
}

}  // namespace
