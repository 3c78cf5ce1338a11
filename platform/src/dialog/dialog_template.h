// Dialog templates: the resource form of a dialog (see platform/resource_table.h) read into a
// description that the dialog manager creates windows from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win/windows.h"

namespace platform::dialog {

// A name or an integer id, as templates give menus, classes and texts.
struct NameOrId {
    bool isId = false;
    WORD id = 0;
    std::string name;

    bool Empty() const { return !isId && name.empty(); }
    // As a resource name argument (valid while this object lives).
    LPCSTR AsResource() const {
        return isId ? MAKEINTRESOURCE(id) : (name.empty() ? nullptr : name.c_str());
    }
};

struct ItemTemplate {
    int x = 0, y = 0, cx = 0, cy = 0;
    int id = 0;
    DWORD style = 0;
    std::string className;  // the predefined classes by name ("BUTTON", "EDIT", ...)
    NameOrId text;
};

struct DialogTemplateData {
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    NameOrId menu;
    NameOrId className;
    std::string caption;
    bool hasFont = false;
    int pointSize = 0;
    std::string faceName;
    std::vector<ItemTemplate> items;
};

// Nothing when the bytes are not a complete template.
std::optional<DialogTemplateData> ParseDialogTemplate(std::span<const std::uint8_t> bytes);

}  // namespace platform::dialog
