// Menu objects: menus from resources, items added, changed, deleted and removed by command and
// by position, states, strings, and bad handles.
#include <gtest/gtest.h>

#include <string>

#include "kernel/resource_access.h"
#include "platform/cp1251.h"
#include "win/windows.h"

namespace {

// kExit is written in hexadecimal and equals 259, not 103.
constexpr UINT kOpen = 101, kSave = 102, kExit = 0x103;

HINSTANCE Program() {
    return GetModuleHandle(nullptr);
}

// The buffer starts zeroed, so an item that is not found reads as an empty string. Texts over 63
// characters would be cut.
std::string Text(HMENU m, UINT item, UINT flags) {
    char buf[64] = {};
    GetMenuString(m, item, buf, sizeof buf, flags);
    return buf;
}

// Lists the ids in position order. A popup item has no id and shows as UINT(-1), a separator as 0,
// so the expected lists below also check the menu's structure.
std::vector<UINT> Ids(HMENU m) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
        ids.push_back(GetMenuItemID(m, i));
    }
    return ids;
}

TEST(MenuObjects, LoadMenuBuildsTheMenuOfTheTemplate) {
    HMENU bar = LoadMenu(Program(), "MainMenu");
    ASSERT_TRUE(IsMenu(bar));
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_TRUE(IsMenu(file));
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
    EXPECT_EQ(Ids(bar), (std::vector<UINT>{UINT(-1), kExit}));
    EXPECT_EQ(Ids(file), (std::vector<UINT>{kOpen, 0, kSave}));
    EXPECT_EQ(Text(bar, 0, MF_BYPOSITION), platform::Utf8ToCp1251("&Файл"));
    // Open lives in the popup but is asked of the bar: a search by command goes down into
    // submenus, while one by position stays in the given menu.
    EXPECT_EQ(Text(bar, kOpen, MF_BYCOMMAND), "&Open\tCtrl+O");
    // For a popup item the state carries the number of its items in the second byte: three items
    // give 3 << 8, added to MF_POPUP.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), UINT(MF_POPUP | (3 << 8)));
    EXPECT_EQ(GetMenuState(bar, kSave, MF_BYCOMMAND), UINT(MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), UINT(MF_SEPARATOR));
    // MF_STRING and MF_ENABLED are both zero, so a plain enabled item has state 0. A missing item
    // would give UINT(-1) instead.
    EXPECT_EQ(GetMenuState(bar, kExit, MF_BYCOMMAND), 0u);

    // Destroying the menu destroys its popups and releases the template.
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));
    EXPECT_TRUE(platform::kernel::MenuTemplate(bar).empty());
    // The handle died with the first call, so destroying it again fails instead of succeeding
    // twice.
    EXPECT_FALSE(DestroyMenu(bar));
}

TEST(MenuObjects, LoadMenuIndirectAndBadTemplates) {
    // Header, popup "&A" {item 7 "x"}, last item 8 "y".
    const std::uint8_t good[] = {0, 0, 0,   0, 0x10, 0, '&', 'A', 0,   0x80, 0,
                                 7, 0, 'x', 0, 0x80, 0, 8,   0,   'y', 0};
    HMENU m = LoadMenuIndirect(good);
    ASSERT_TRUE(IsMenu(m));
    EXPECT_EQ(Ids(m), (std::vector<UINT>{UINT(-1), 8}));
    // Item 7 belongs to the popup, so it is missing from the bar's own list and found one level
    // down.
    EXPECT_EQ(Ids(GetSubMenu(m, 0)), std::vector<UINT>{7});
    DestroyMenu(m);
    EXPECT_EQ(LoadMenu(Program(), "NoSuchMenu"), nullptr);
    EXPECT_EQ(LoadMenuIndirect(nullptr), nullptr);
}

struct DeleteCase {
    const char* what;
    // A command id or a zero-based position, as the flags say.
    UINT position;
    UINT flags;
    bool remove;  // RemoveMenu instead of DeleteMenu
    bool ok;
    std::vector<UINT> barIds;
    std::vector<UINT> fileIds;
    // Whether the popup's handle is still valid after the call. When it is false, fileIds is not
    // compared.
    bool popupAlive;
};

TEST(MenuObjects, DeleteAndRemoveByCommandAndByPosition) {
    const UINT popup = UINT(-1);
    const std::vector<DeleteCase> cases = {
        {"command in a popup", kSave, MF_BYCOMMAND, false, true, {popup, kExit}, {kOpen, 0}, true},
        {"command on the bar", kExit, MF_BYCOMMAND, false, true, {popup}, {kOpen, 0, kSave}, true},
        {"separator by position",
         1,
         MF_BYPOSITION,
         false,
         true,
         {popup, kExit},
         {kOpen, kSave},
         true},
        {"popup by position", 0, MF_BYPOSITION, false, true, {kExit}, {}, false},
        {"popup removed", 0, MF_BYPOSITION, true, true, {kExit}, {kOpen, 0, kSave}, true},
        {"no such command",
         999,
         MF_BYCOMMAND,
         false,
         false,
         {popup, kExit},
         {kOpen, 0, kSave},
         true},
        {"position past the end",
         2,
         MF_BYPOSITION,
         false,
         false,
         {popup, kExit},
         {kOpen, 0, kSave},
         true},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        HMENU bar = LoadMenu(Program(), "MainMenu");
        HMENU file = GetSubMenu(bar, 0);
        // Position 1 by position is the separator of the popup, so that case works on the popup
        // itself. The others start from the bar: Save is then found inside the popup, and position
        // 2 lies past the bar's two items, 0 and 1.
        HMENU target = c.position == 1 && c.flags == MF_BYPOSITION ? file : bar;
        // Both take the item out, but DeleteMenu also destroys a popup hanging on it, while
        // RemoveMenu leaves the popup alive without a parent.
        BOOL ok = c.remove ? RemoveMenu(target, c.position, c.flags)
                           : DeleteMenu(target, c.position, c.flags);
        EXPECT_EQ(ok != FALSE, c.ok);
        EXPECT_EQ(Ids(bar), c.barIds);
        EXPECT_EQ(IsMenu(file) != FALSE, c.popupAlive);
        if (c.popupAlive) {
            EXPECT_EQ(Ids(file), c.fileIds);
        }
        // Destroys the popup too if it is still attached. A removed one is out of reach of this
        // call and has to be destroyed separately below.
        DestroyMenu(bar);
        if (c.remove) {
            EXPECT_TRUE(IsMenu(file));  // a removed popup belongs to the caller
            EXPECT_TRUE(DestroyMenu(file));
        }
    }
}

TEST(MenuObjects, InsertAppendAndModify) {
    HMENU bar = LoadMenu(Program(), "MainMenu");
    HMENU file = GetSubMenu(bar, 0);
    // Before an item found by command, wherever it is.
    ASSERT_TRUE(InsertMenu(bar, kSave, MF_BYCOMMAND | MF_STRING, 200, "Save &as"));
    // The bar was given, but the new item lands in the popup, right before Save.
    EXPECT_EQ(Ids(file), (std::vector<UINT>{kOpen, 0, 200, kSave}));
    // By position; past the end and -1 append.
    ASSERT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    // The popup holds five items here (separator, Open, separator, 200, Save), so position 99 is
    // past the end and the item goes last.
    ASSERT_TRUE(InsertMenu(file, 99, MF_BYPOSITION | MF_STRING, 201, "end"));
    ASSERT_TRUE(InsertMenu(file, UINT(-1), MF_BYPOSITION | MF_STRING | MF_CHECKED, 202, "last"));
    EXPECT_EQ(Ids(file), (std::vector<UINT>{0, kOpen, 0, 200, kSave, 201, 202}));
    EXPECT_EQ(GetMenuState(file, 202, MF_BYCOMMAND), UINT(MF_CHECKED));
    // A command that is not found makes the insertion fail; it does not append, unlike a position
    // past the end.
    EXPECT_FALSE(InsertMenu(bar, 999, MF_BYCOMMAND, 203, "nowhere"));

    // A popup item replaced by a plain one destroys the popup.
    ASSERT_TRUE(ModifyMenu(bar, 0, MF_BYPOSITION | MF_STRING, 300, "&Plain"));
    // The popup's handle is dead from here on; the rest of the test works with the bar and a new
    // popup.
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(Ids(bar), (std::vector<UINT>{300, kExit}));
    EXPECT_EQ(Text(bar, 300, MF_BYCOMMAND), "&Plain");

    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 400, "in");
    // Attaching hands the popup over to the bar, so the single DestroyMenu(bar) at the end ends
    // both.
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, UINT_PTR(sub), "&Sub"));
    EXPECT_EQ(GetSubMenu(bar, 2), sub);
    // No menu may contain itself, directly or through a popup.
    EXPECT_FALSE(AppendMenu(sub, MF_POPUP, UINT_PTR(sub), "self"));
    // The bar already contains sub. Putting the bar into sub would close a loop that a walk
    // through the submenus, such as a search by command, could not leave.
    EXPECT_FALSE(AppendMenu(sub, MF_POPUP, UINT_PTR(bar), "cycle"));
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, UINT_PTR(0x12345), "bad"));
    DestroyMenu(bar);
    EXPECT_FALSE(IsMenu(sub));
}

TEST(MenuObjects, EnableAndCheckAnswerThePreviousState) {
    HMENU bar = LoadMenu(Program(), "MainMenu");
    // The calls build on each other, so their order matters: each answer is the state left by the
    // call before. Save starts grayed and checked, then becomes enabled, then disabled.
    EXPECT_EQ(EnableMenuItem(bar, kSave, MF_BYCOMMAND | MF_ENABLED), UINT(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(bar, kSave, MF_BYCOMMAND | MF_DISABLED), UINT(MF_ENABLED));
    // Enabling and disabling leave the check mark as it was.
    EXPECT_EQ(GetMenuState(bar, kSave, MF_BYCOMMAND), UINT(MF_DISABLED | MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(bar, kSave, MF_BYCOMMAND | MF_UNCHECKED), DWORD(MF_CHECKED));
    // Position 1 of the bar is Exit, which is why its state is read by command on the next line.
    EXPECT_EQ(CheckMenuItem(bar, 1, MF_BYPOSITION | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(bar, kExit, MF_BYCOMMAND), UINT(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(bar, 0, MF_BYPOSITION | MF_GRAYED), UINT(MF_ENABLED));
    // The mask drops the item count that a popup item carries in the second byte.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & 0xFF, UINT(MF_POPUP | MF_GRAYED));
    // A missing item answers -1, which cannot be confused with MF_ENABLED or MF_UNCHECKED, since
    // both are 0.
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND), UINT(-1));
    EXPECT_EQ(CheckMenuItem(bar, 9, MF_BYPOSITION), DWORD(-1));
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), UINT(-1));
    DestroyMenu(bar);
}

TEST(MenuObjects, StringsAreTruncatedToTheBuffer) {
    HMENU m = CreateMenu();
    AppendMenu(m, MF_STRING, 1, "&Open file");
    char buf[5];
    // Five bytes hold four characters and the terminating null, and the answer counts the
    // characters copied.
    EXPECT_EQ(GetMenuString(m, 1, buf, sizeof buf, MF_BYCOMMAND), 4);
    EXPECT_STREQ(buf, "&Ope");
    // Without a buffer the answer is the length of the whole text: "&Open file" has 10 characters,
    // the ampersand included.
    EXPECT_EQ(GetMenuString(m, 1, nullptr, 0, MF_BYCOMMAND), 10);
    // A missing item also empties the buffer, which still held "&Ope" from the first call.
    EXPECT_EQ(GetMenuString(m, 2, buf, sizeof buf, MF_BYCOMMAND), 0);
    EXPECT_STREQ(buf, "");
    DestroyMenu(m);
}

TEST(MenuObjects, BadHandlesFailCleanly) {
    HMENU m = CreateMenu();
    DestroyMenu(m);
    // A null handle, one that was valid until it was destroyed, and two numbers that were not
    // returned by any call here.
    for (HMENU bad : {HMENU(nullptr), m, reinterpret_cast<HMENU>(std::uintptr_t(0x10007)),
                      reinterpret_cast<HMENU>(std::uintptr_t(12345))}) {
        EXPECT_FALSE(IsMenu(bad));
        // -1 and not 0, because 0 is the answer for a valid menu without items.
        EXPECT_EQ(GetMenuItemCount(bad), -1);
        EXPECT_EQ(GetMenuItemID(bad, 0), UINT(-1));
        EXPECT_EQ(GetSubMenu(bad, 0), nullptr);
        EXPECT_FALSE(AppendMenu(bad, MF_STRING, 1, "x"));
        EXPECT_FALSE(DeleteMenu(bad, 0, MF_BYPOSITION));
        EXPECT_EQ(EnableMenuItem(bad, 0, MF_BYPOSITION), UINT(-1));
        EXPECT_FALSE(DestroyMenu(bad));
    }
    HMENU ok = CreatePopupMenu();
    // A valid but empty menu gives the same answer for a position below the range and for one just
    // past its end.
    EXPECT_EQ(GetMenuItemID(ok, -1), UINT(-1));
    EXPECT_EQ(GetMenuItemID(ok, 0), UINT(-1));
    DestroyMenu(ok);
}

}  // namespace
