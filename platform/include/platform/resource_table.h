// The resource table of a module, as the resource compiler (labrc) generates it.
//
// Every program, shared library and plug-in module built with lab_add_resources() holds one
// table. The generated source keeps all its symbols local and registers the table from a
// static initialiser with the address of one of its own objects, so the platform finds the
// module holding it (and the table leaves with the module when it is unloaded).
//
// Types and names are integers (name == nullptr) or upper-case strings. Data is little-endian
// and exactly as long as `size` (no padding). The binary forms:
//
//   RT_STRING (6)       strings in blocks of 16: block id = string id / 16 + 1; each of the 16
//                       slots is a length byte and that many cp1251 bytes (no NUL).
//   RT_BITMAP (2)       the DIB: the .bmp file without its 14-byte file header.
//   RT_GROUP_ICON (14)  the whole .ico file.
//   RT_GROUP_CURSOR (12) the whole .cur file.
//   RT_MENU (4)         header (WORD version 0, WORD 0), then items. A popup: WORD flags with
//                       MF_POPUP (0x10), NUL-terminated text, its items. An item: WORD flags,
//                       WORD id, NUL-terminated text. The last item of each level has MF_END
//                       (0x80). A separator is flags 0, id 0, empty text. Other flags: MF_GRAYED
//                       0x1, MF_DISABLED 0x2, MF_CHECKED 0x8, MF_MENUBARBREAK 0x20,
//                       MF_MENUBREAK 0x40, MF_HELP 0x4000.
//   RT_DIALOG (5)       DWORD style, BYTE item count, WORD x, y, cx, cy (dialog units), menu,
//                       class, NUL-terminated caption, and with DS_SETFONT (0x40) WORD point
//                       size and NUL-terminated face. Menu and class fields: 0 for none, 0xFF
//                       and a WORD for an integer id, or a NUL-terminated string. Then per
//                       control: WORD x, y, cx, cy, WORD id, DWORD style, class (one byte 0x80
//                       button, 0x81 edit, 0x82 static, 0x83 list box, 0x84 scroll bar, 0x85
//                       combo box, or a NUL-terminated name), text (0xFF and a WORD id, or a
//                       NUL-terminated string), BYTE count of extra bytes (0).
//   RT_ACCELERATOR (9)  5-byte entries: BYTE flags (FVIRTKEY 0x01, FNOINVERT 0x02, FSHIFT
//                       0x04, FCONTROL 0x08, FALT 0x10; 0x80 on the last), WORD key, WORD cmd.
//   other types         the bytes listed: int16 numbers as 2 bytes, numbers with L as 4,
//                       strings as their cp1251 bytes without a NUL; or a file's bytes.
//
// All text is code page 1251.
#pragma once

#include <cstdint>

namespace platform::resources {

inline constexpr std::uint32_t kResourceTableFormat = 1;

struct ResourceEntry {
    const char* typeName;  // null for an integer type
    std::uint16_t typeId;
    const char* name;  // null for an integer id
    std::uint16_t id;
    const unsigned char* data;
    std::uint32_t size;
};

struct ResourceTable {
    std::uint32_t format;  // kResourceTableFormat
    const ResourceEntry* entries;
    std::uint32_t count;
};

// Called by the generated table: `anchor` is an object inside the module holding the table.
void RegisterResourceTable(const void* anchor, const ResourceTable* table);
void UnregisterResourceTable(const ResourceTable* table);

}  // namespace platform::resources
