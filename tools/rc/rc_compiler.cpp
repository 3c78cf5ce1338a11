// Resource statements and their binary forms.
#include "rc_compiler.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "rc_expr.h"
#include "rc_lexer.h"
#include "win/windows.h"

namespace labrc {

namespace {

// Resource types.
constexpr std::uint16_t kRtBitmap = 2;
constexpr std::uint16_t kRtMenu = 4;
constexpr std::uint16_t kRtDialog = 5;
constexpr std::uint16_t kRtString = 6;
constexpr std::uint16_t kRtAccelerator = 9;
constexpr std::uint16_t kRtRcdata = 10;
constexpr std::uint16_t kRtGroupCursor = 12;
constexpr std::uint16_t kRtGroupIcon = 14;

// Styles and keys the scripts name without including a header: the platform's own values, by
// name, so the two can never differ.
#define LAB_RC_WINDOWS(name) \
    { #name, static_cast < std::int64_t>(name) }
const std::map<std::string, std::int64_t>& Builtins() {
    static const std::map<std::string, std::int64_t> table = [] {
        std::map<std::string, std::int64_t> m = {
            LAB_RC_WINDOWS(WS_OVERLAPPED),
            LAB_RC_WINDOWS(WS_TILED),
            LAB_RC_WINDOWS(WS_POPUP),
            LAB_RC_WINDOWS(WS_CHILD),
            LAB_RC_WINDOWS(WS_CHILDWINDOW),
            LAB_RC_WINDOWS(WS_MINIMIZE),
            LAB_RC_WINDOWS(WS_ICONIC),
            LAB_RC_WINDOWS(WS_VISIBLE),
            LAB_RC_WINDOWS(WS_DISABLED),
            LAB_RC_WINDOWS(WS_CLIPSIBLINGS),
            LAB_RC_WINDOWS(WS_CLIPCHILDREN),
            LAB_RC_WINDOWS(WS_MAXIMIZE),
            LAB_RC_WINDOWS(WS_CAPTION),
            LAB_RC_WINDOWS(WS_BORDER),
            LAB_RC_WINDOWS(WS_DLGFRAME),
            LAB_RC_WINDOWS(WS_VSCROLL),
            LAB_RC_WINDOWS(WS_HSCROLL),
            LAB_RC_WINDOWS(WS_SYSMENU),
            LAB_RC_WINDOWS(WS_THICKFRAME),
            LAB_RC_WINDOWS(WS_SIZEBOX),
            LAB_RC_WINDOWS(WS_GROUP),
            LAB_RC_WINDOWS(WS_TABSTOP),
            LAB_RC_WINDOWS(WS_MINIMIZEBOX),
            LAB_RC_WINDOWS(WS_MAXIMIZEBOX),
            LAB_RC_WINDOWS(WS_OVERLAPPEDWINDOW),
            LAB_RC_WINDOWS(WS_TILEDWINDOW),
            LAB_RC_WINDOWS(WS_POPUPWINDOW),
            LAB_RC_WINDOWS(WS_EX_DLGMODALFRAME),
            LAB_RC_WINDOWS(WS_EX_NOPARENTNOTIFY),
            LAB_RC_WINDOWS(WS_EX_TOPMOST),
            LAB_RC_WINDOWS(WS_EX_ACCEPTFILES),
            LAB_RC_WINDOWS(WS_EX_TRANSPARENT),
            LAB_RC_WINDOWS(BS_PUSHBUTTON),
            LAB_RC_WINDOWS(BS_DEFPUSHBUTTON),
            LAB_RC_WINDOWS(BS_CHECKBOX),
            LAB_RC_WINDOWS(BS_AUTOCHECKBOX),
            LAB_RC_WINDOWS(BS_RADIOBUTTON),
            LAB_RC_WINDOWS(BS_3STATE),
            LAB_RC_WINDOWS(BS_AUTO3STATE),
            LAB_RC_WINDOWS(BS_GROUPBOX),
            LAB_RC_WINDOWS(BS_USERBUTTON),
            LAB_RC_WINDOWS(BS_AUTORADIOBUTTON),
            LAB_RC_WINDOWS(BS_OWNERDRAW),
            LAB_RC_WINDOWS(BS_LEFTTEXT),
            LAB_RC_WINDOWS(ES_LEFT),
            LAB_RC_WINDOWS(ES_CENTER),
            LAB_RC_WINDOWS(ES_RIGHT),
            LAB_RC_WINDOWS(ES_MULTILINE),
            LAB_RC_WINDOWS(ES_UPPERCASE),
            LAB_RC_WINDOWS(ES_LOWERCASE),
            LAB_RC_WINDOWS(ES_PASSWORD),
            LAB_RC_WINDOWS(ES_AUTOVSCROLL),
            LAB_RC_WINDOWS(ES_AUTOHSCROLL),
            LAB_RC_WINDOWS(ES_NOHIDESEL),
            LAB_RC_WINDOWS(ES_OEMCONVERT),
            LAB_RC_WINDOWS(ES_READONLY),
            LAB_RC_WINDOWS(ES_WANTRETURN),
            LAB_RC_WINDOWS(SS_LEFT),
            LAB_RC_WINDOWS(SS_CENTER),
            LAB_RC_WINDOWS(SS_RIGHT),
            LAB_RC_WINDOWS(SS_ICON),
            LAB_RC_WINDOWS(SS_BLACKRECT),
            LAB_RC_WINDOWS(SS_GRAYRECT),
            LAB_RC_WINDOWS(SS_WHITERECT),
            LAB_RC_WINDOWS(SS_BLACKFRAME),
            LAB_RC_WINDOWS(SS_GRAYFRAME),
            LAB_RC_WINDOWS(SS_WHITEFRAME),
            {"SS_USERITEM", 0xA},
            LAB_RC_WINDOWS(SS_SIMPLE),
            LAB_RC_WINDOWS(SS_LEFTNOWORDWRAP),
            LAB_RC_WINDOWS(SS_NOPREFIX),
            LAB_RC_WINDOWS(LBS_NOTIFY),
            LAB_RC_WINDOWS(LBS_SORT),
            LAB_RC_WINDOWS(LBS_NOREDRAW),
            LAB_RC_WINDOWS(LBS_MULTIPLESEL),
            LAB_RC_WINDOWS(LBS_OWNERDRAWFIXED),
            LAB_RC_WINDOWS(LBS_OWNERDRAWVARIABLE),
            LAB_RC_WINDOWS(LBS_HASSTRINGS),
            LAB_RC_WINDOWS(LBS_USETABSTOPS),
            LAB_RC_WINDOWS(LBS_NOINTEGRALHEIGHT),
            LAB_RC_WINDOWS(LBS_MULTICOLUMN),
            LAB_RC_WINDOWS(LBS_WANTKEYBOARDINPUT),
            LAB_RC_WINDOWS(LBS_EXTENDEDSEL),
            LAB_RC_WINDOWS(LBS_DISABLENOSCROLL),
            LAB_RC_WINDOWS(LBS_STANDARD),
            {"CBS_SIMPLE", 0x1},
            {"CBS_DROPDOWN", 0x2},
            {"CBS_DROPDOWNLIST", 0x3},
            {"CBS_OWNERDRAWFIXED", 0x10},
            {"CBS_OWNERDRAWVARIABLE", 0x20},
            {"CBS_AUTOHSCROLL", 0x40},
            {"CBS_OEMCONVERT", 0x80},
            {"CBS_SORT", 0x100},
            {"CBS_HASSTRINGS", 0x200},
            {"CBS_NOINTEGRALHEIGHT", 0x400},
            LAB_RC_WINDOWS(SBS_HORZ),
            LAB_RC_WINDOWS(SBS_VERT),
            LAB_RC_WINDOWS(SBS_TOPALIGN),
            LAB_RC_WINDOWS(SBS_LEFTALIGN),
            LAB_RC_WINDOWS(SBS_BOTTOMALIGN),
            LAB_RC_WINDOWS(SBS_RIGHTALIGN),
            LAB_RC_WINDOWS(SBS_SIZEBOX),
            LAB_RC_WINDOWS(DS_ABSALIGN),
            LAB_RC_WINDOWS(DS_SYSMODAL),
            LAB_RC_WINDOWS(DS_LOCALEDIT),
            LAB_RC_WINDOWS(DS_SETFONT),
            LAB_RC_WINDOWS(DS_MODALFRAME),
            LAB_RC_WINDOWS(DS_NOIDLEMSG),
            LAB_RC_WINDOWS(IDOK),
            LAB_RC_WINDOWS(IDCANCEL),
            LAB_RC_WINDOWS(IDABORT),
            LAB_RC_WINDOWS(IDRETRY),
            LAB_RC_WINDOWS(IDIGNORE),
            LAB_RC_WINDOWS(IDYES),
            LAB_RC_WINDOWS(IDNO),
            {"IDC_STATIC", -1},
            LAB_RC_WINDOWS(VK_LBUTTON),
            LAB_RC_WINDOWS(VK_RBUTTON),
            LAB_RC_WINDOWS(VK_CANCEL),
            LAB_RC_WINDOWS(VK_MBUTTON),
            LAB_RC_WINDOWS(VK_BACK),
            LAB_RC_WINDOWS(VK_TAB),
            LAB_RC_WINDOWS(VK_CLEAR),
            LAB_RC_WINDOWS(VK_RETURN),
            LAB_RC_WINDOWS(VK_SHIFT),
            LAB_RC_WINDOWS(VK_CONTROL),
            LAB_RC_WINDOWS(VK_MENU),
            LAB_RC_WINDOWS(VK_PAUSE),
            LAB_RC_WINDOWS(VK_CAPITAL),
            LAB_RC_WINDOWS(VK_ESCAPE),
            LAB_RC_WINDOWS(VK_SPACE),
            LAB_RC_WINDOWS(VK_PRIOR),
            LAB_RC_WINDOWS(VK_NEXT),
            LAB_RC_WINDOWS(VK_END),
            LAB_RC_WINDOWS(VK_HOME),
            LAB_RC_WINDOWS(VK_LEFT),
            LAB_RC_WINDOWS(VK_UP),
            LAB_RC_WINDOWS(VK_RIGHT),
            LAB_RC_WINDOWS(VK_DOWN),
            LAB_RC_WINDOWS(VK_SELECT),
            LAB_RC_WINDOWS(VK_PRINT),
            LAB_RC_WINDOWS(VK_EXECUTE),
            LAB_RC_WINDOWS(VK_SNAPSHOT),
            LAB_RC_WINDOWS(VK_INSERT),
            LAB_RC_WINDOWS(VK_DELETE),
            LAB_RC_WINDOWS(VK_HELP),
            LAB_RC_WINDOWS(VK_MULTIPLY),
            LAB_RC_WINDOWS(VK_ADD),
            LAB_RC_WINDOWS(VK_SEPARATOR),
            LAB_RC_WINDOWS(VK_SUBTRACT),
            LAB_RC_WINDOWS(VK_DECIMAL),
            LAB_RC_WINDOWS(VK_DIVIDE),
            LAB_RC_WINDOWS(VK_NUMLOCK),
            LAB_RC_WINDOWS(VK_SCROLL),
        };
        for (int i = 0; i < 10; ++i) {
            m["VK_NUMPAD" + std::to_string(i)] = 0x60 + i;
            m["VK_" + std::to_string(i)] = '0' + i;
        }
        for (int i = 1; i <= 24; ++i) {
            m["VK_F" + std::to_string(i)] = 0x6F + i;
        }
        for (char c = 'A'; c <= 'Z'; ++c) {
            m[std::string("VK_") + c] = c;
        }
        return m;
    }();
    return table;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

class Writer {
  public:
    void Byte(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void Word(unsigned v) {
        Byte(v & 0xFF);
        Byte((v >> 8) & 0xFF);
    }
    void Dword(std::uint32_t v) {
        Word(v & 0xFFFF);
        Word(v >> 16);
    }
    void Bytes(const std::string& s) { data.insert(data.end(), s.begin(), s.end()); }
    void Sz(const std::string& s) {
        Bytes(s);
        Byte(0);
    }
    std::vector<std::uint8_t> data;
};

class Parser {
  public:
    Parser(const std::string& script, const Options& options, Result& result)
        : result_(result), pp_(options, result.dependencies) {
        pp_.Open(script);
    }

    void Run() {
        for (;;) {
            const Token& t = pp_.Peek();
            if (t.kind == Tok::End) {
                break;
            }
            if (t.IsKeyword("STRINGTABLE")) {
                pp_.Next();
                StringTable();
            } else if (t.IsKeyword("LANGUAGE")) {
                pp_.Next();
                Number();
                Expect(",");
                Number();
            } else {
                Statement();
            }
        }
        WriteStrings();
    }

  private:
    // --- tokens ---------------------------------------------------------------------------

    Token Expect(std::string_view punct) {
        Token t = pp_.Next();
        if (!t.Is(punct)) {
            Fail(t, "expected '" + std::string(punct) + "'" + Found(t));
        }
        return t;
    }
    static std::string Found(const Token& t) {
        if (t.kind == Tok::End) {
            return " at end of input";
        }
        if (t.kind == Tok::String) {
            return " before a string";
        }
        return " before '" + t.text + "'";
    }
    bool Accept(std::string_view punct) {
        if (pp_.Peek().Is(punct)) {
            pp_.Next();
            return true;
        }
        return false;
    }
    void OptionalComma() { Accept(","); }

    void Begin() {
        Token t = pp_.Next();
        if (!t.Is("{") && !t.IsKeyword("BEGIN")) {
            Fail(t, "expected BEGIN or '{'" + Found(t));
        }
    }
    bool IsBegin(const Token& t) const { return t.Is("{") || t.IsKeyword("BEGIN"); }
    bool IsEnd(const Token& t) const { return t.Is("}") || t.IsKeyword("END"); }
    bool AcceptEnd() {
        const Token& t = pp_.Peek();
        if (t.kind == Tok::End) {
            Fail(t, "missing END");
        }
        if (IsEnd(t)) {
            pp_.Next();
            return true;
        }
        return false;
    }

    static std::optional<std::int64_t> Resolve(const Token& t) {
        auto it = Builtins().find(t.text);
        if (it != Builtins().end()) {
            return it->second;
        }
        return std::nullopt;
    }

    Value Expression() {
        ExprParser e(pp_, Resolve);
        return e.Parse();
    }
    std::int64_t Number() { return Expression().value; }

    std::uint16_t Word(const char* what) {
        Token at = pp_.Peek();
        std::int64_t v = Number();
        if (v < -32768 || v > 65535) {
            Fail(at, std::string(what) + " " + std::to_string(v) + " does not fit in 16 bits");
        }
        return static_cast<std::uint16_t>(v);
    }
    std::uint32_t Dword() { return static_cast<std::uint32_t>(Number()); }

    std::string String(const char* what) {
        Token t = pp_.Next();
        if (t.kind != Tok::String) {
            Fail(t, std::string("expected ") + what + Found(t));
        }
        return t.text;
    }

    // A style: terms joined by '|', where "NOT x" clears x from the style so far.
    std::uint32_t Style(std::uint32_t style) {
        for (;;) {
            if (pp_.Peek().IsKeyword("NOT")) {
                pp_.Next();
                ExprParser e(pp_, Resolve);
                style &= ~static_cast<std::uint32_t>(e.ParseTerm().value);
            } else {
                ExprParser e(pp_, Resolve);
                style |= static_cast<std::uint32_t>(e.ParseTerm().value);
            }
            if (!Accept("|")) {
                return style;
            }
        }
    }

    NameOrId NameToken(const Token& t) {
        NameOrId n;
        if (t.kind == Tok::Number) {
            if (t.value < 0 || t.value > 65535) {
                Fail(t, "resource id " + std::to_string(t.value) + " does not fit in 16 bits");
            }
            n.id = static_cast<std::uint16_t>(t.value);
        } else if (t.kind == Tok::Ident || t.kind == Tok::String) {
            n.isId = false;
            n.name = Upper(t.text);
            if (n.name.empty()) {
                Fail(t, "empty resource name");
            }
        } else {
            Fail(t, "resource name expected" + Found(t));
        }
        return n;
    }

    void SkipMemoryOptions() {
        static constexpr std::string_view kOptions[] = {"PRELOAD",  "LOADONCALL",  "FIXED",
                                                        "MOVEABLE", "DISCARDABLE", "PURE",
                                                        "IMPURE",   "SHARED",      "NONSHARED"};
        for (;;) {
            const Token& t = pp_.Peek();
            bool any = false;
            for (auto o : kOptions) {
                any |= t.IsKeyword(o);
            }
            if (!any) {
                return;
            }
            pp_.Next();
        }
    }

    void Add(const Token& at, NameOrId type, NameOrId name, std::vector<std::uint8_t> data) {
        for (const auto& r : result_.resources) {
            if (r.type == type && r.name == name) {
                Fail(at, "duplicate resource " + Describe(name));
            }
        }
        result_.resources.push_back({std::move(type), std::move(name), std::move(data)});
    }
    static std::string Describe(const NameOrId& n) {
        return n.isId ? std::to_string(n.id) : n.name;
    }
    static NameOrId TypeId(std::uint16_t id) { return NameOrId{true, id, {}}; }

    std::string ReadResourceFile(const Token& at, const std::string& name) {
        std::string path = pp_.FindFile(name, at, true);
        if (path.empty()) {
            Fail(at, "cannot find file " + name);
        }
        auto data = pp_.ReadFile(path);
        if (!data) {
            Fail(at, "cannot read file " + path);
        }
        result_.dependencies.push_back(path);
        return *data;
    }

    // --- statements -----------------------------------------------------------------------

    void Statement() {
        Token nameTok = pp_.Next();
        NameOrId name = NameToken(nameTok);
        Token typeTok = pp_.Next();
        if (typeTok.kind == Tok::End) {
            Fail(typeTok, "resource type expected after " + Describe(name));
        }
        SkipMemoryOptions();
        if (typeTok.IsKeyword("BITMAP")) {
            std::string file = ReadResourceFile(typeTok, String("a file name"));
            if (file.size() < 14 + 12 || file[0] != 'B' || file[1] != 'M') {
                Fail(typeTok, "not a BMP file");
            }
            Add(nameTok, TypeId(kRtBitmap), name,
                std::vector<std::uint8_t>(file.begin() + 14, file.end()));
        } else if (typeTok.IsKeyword("ICON") || typeTok.IsKeyword("CURSOR")) {
            bool icon = typeTok.IsKeyword("ICON");
            std::string file = ReadResourceFile(typeTok, String("a file name"));
            auto b = [&](std::size_t i) { return static_cast<unsigned char>(file[i]); };
            if (file.size() < 6 + 16 || b(0) != 0 || b(1) != 0 || b(2) != (icon ? 1 : 2) ||
                b(3) != 0 || (b(4) | b(5)) == 0) {
                Fail(typeTok, icon ? "not an ICO file" : "not a CUR file");
            }
            Add(nameTok, TypeId(icon ? kRtGroupIcon : kRtGroupCursor), name,
                std::vector<std::uint8_t>(file.begin(), file.end()));
        } else if (typeTok.IsKeyword("MENU")) {
            Menu(nameTok, name);
        } else if (typeTok.IsKeyword("DIALOG") || typeTok.IsKeyword("DIALOGEX")) {
            Dialog(nameTok, name);
        } else if (typeTok.IsKeyword("ACCELERATORS")) {
            Accelerators(nameTok, name);
        } else {
            NameOrId type;
            if (typeTok.IsKeyword("RCDATA")) {
                type = TypeId(kRtRcdata);
            } else {
                type = NameToken(typeTok);
                if (type.isId && type.id == 0) {
                    Fail(typeTok, "resource type 0 is not valid");
                }
            }
            if (pp_.Peek().kind == Tok::String) {
                std::string file = ReadResourceFile(typeTok, String("a file name"));
                Add(nameTok, type, name, std::vector<std::uint8_t>(file.begin(), file.end()));
            } else {
                Add(nameTok, type, name, DataBlock());
            }
        }
    }

    std::vector<std::uint8_t> DataBlock() {
        Begin();
        Writer w;
        while (!AcceptEnd()) {
            const Token& t = pp_.Peek();
            if (t.kind == Tok::String) {
                w.Bytes(pp_.Next().text);
            } else {
                Token at = t;
                Value v = Expression();
                if (v.isLong) {
                    if (v.value < -2147483648LL || v.value > 4294967295LL) {
                        Fail(at, "value does not fit in 32 bits");
                    }
                    w.Dword(static_cast<std::uint32_t>(v.value));
                } else {
                    if (v.value < -32768 || v.value > 65535) {
                        Fail(at, "value " + std::to_string(v.value) +
                                     " does not fit in 16 bits (write it with L for 32)");
                    }
                    w.Word(static_cast<std::uint16_t>(v.value));
                }
            }
            OptionalComma();
        }
        return std::move(w.data);
    }

    void StringTable() {
        SkipMemoryOptions();
        Begin();
        while (!AcceptEnd()) {
            Token at = pp_.Peek();
            std::uint16_t id = Word("string id");
            OptionalComma();
            std::string text = String("the string's text");
            if (strings_.count(id)) {
                Fail(at, "duplicate string id " + std::to_string(id));
            }
            if (text.size() > 255) {
                Fail(at, "string " + std::to_string(id) + " is longer than 255 bytes");
            }
            strings_[id] = {std::move(text), at};
        }
    }

    // Strings go in blocks of 16 (block id = id / 16 + 1), each string a length byte and its
    // bytes.
    void WriteStrings() {
        std::map<unsigned, Writer> blocks;
        for (unsigned block = 0; block < 4096; ++block) {
            auto first = strings_.lower_bound(static_cast<std::uint16_t>(block * 16));
            if (first == strings_.end()) {
                break;
            }
            if (first->first >= (block + 1) * 16) {
                continue;
            }
            Writer w;
            for (unsigned i = 0; i < 16; ++i) {
                auto it = strings_.find(static_cast<std::uint16_t>(block * 16 + i));
                if (it == strings_.end()) {
                    w.Byte(0);
                } else {
                    w.Byte(static_cast<unsigned>(it->second.first.size()));
                    w.Bytes(it->second.first);
                }
            }
            Add(first->second.second, TypeId(kRtString),
                NameOrId{true, static_cast<std::uint16_t>(block + 1), {}}, std::move(w.data));
        }
    }

    // Menu template: a header (version 0, offset 0) and the items; a popup is its flags with
    // MF_POPUP, its text and its items; an item is its flags, id and text; the last item of
    // each level has MF_END. A separator is an item with flags 0, id 0 and empty text.
    void Menu(const Token& at, const NameOrId& name) {
        Writer w;
        w.Word(0);
        w.Word(0);
        Begin();
        MenuItems(w, at);
        Add(at, TypeId(kRtMenu), name, std::move(w.data));
    }

    std::uint16_t MenuOptions() {
        std::uint16_t flags = 0;
        for (;;) {
            std::size_t k = pp_.Peek().Is(",") ? 1 : 0;
            const Token& t = pp_.Peek(k);
            std::uint16_t f = t.IsKeyword("GRAYED")         ? 0x0001
                              : t.IsKeyword("INACTIVE")     ? 0x0002
                              : t.IsKeyword("CHECKED")      ? 0x0008
                              : t.IsKeyword("MENUBARBREAK") ? 0x0020
                              : t.IsKeyword("MENUBREAK")    ? 0x0040
                              : t.IsKeyword("HELP")         ? 0x4000
                                                            : 0;
            if (f == 0) {
                if (k == 1) {
                    Fail(pp_.Peek(1), "unknown menu option" + Found(pp_.Peek(1)));
                }
                return flags;
            }
            if (k) {
                pp_.Next();
            }
            pp_.Next();
            flags |= f;
        }
    }

    void MenuItems(Writer& w, const Token& at) {
        std::size_t lastFlags = std::string::npos;
        while (!AcceptEnd()) {
            Token t = pp_.Next();
            if (t.IsKeyword("POPUP")) {
                std::string text = String("the popup's text");
                std::uint16_t flags = MenuOptions() | 0x0010;
                lastFlags = w.data.size();
                w.Word(flags);
                w.Sz(text);
                Begin();
                if (IsEnd(pp_.Peek())) {
                    Fail(t, "empty POPUP");
                }
                MenuItems(w, t);
            } else if (t.IsKeyword("MENUITEM")) {
                lastFlags = w.data.size();
                if (pp_.Peek().IsKeyword("SEPARATOR")) {
                    pp_.Next();
                    w.Word(0);
                    w.Word(0);
                    w.Byte(0);
                    continue;
                }
                std::string text = String("the item's text");
                Expect(",");
                std::uint16_t id = Word("menu id");
                std::uint16_t flags = MenuOptions();
                w.Word(flags);
                w.Word(id);
                w.Sz(text);
            } else {
                Fail(t, "expected POPUP or MENUITEM" + Found(t));
            }
        }
        if (lastFlags == std::string::npos) {
            return;
        }
        w.data[lastFlags] |= 0x80;
        (void)at;
    }

    // Accelerator table: 5-byte entries (flags byte, key word, command word), the last with
    // flag 0x80.
    void Accelerators(const Token& at, const NameOrId& name) {
        Begin();
        Writer w;
        std::size_t last = std::string::npos;
        while (!AcceptEnd()) {
            Token ev = pp_.Peek();
            std::int64_t key = 0;
            bool fromString = ev.kind == Tok::String;
            bool control = false;
            if (fromString) {
                std::string s = pp_.Next().text;
                if (s.size() == 2 && s[0] == '^') {
                    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
                    if (c < 'A' || c > 'Z') {
                        Fail(ev, "^ must be followed by a letter");
                    }
                    key = c - 0x40;
                    control = true;
                } else if (s.size() == 1) {
                    key = static_cast<unsigned char>(s[0]);
                } else {
                    Fail(ev, "an accelerator key is one character or ^letter");
                }
            } else {
                key = Number();
                if (key < 0 || key > 0xFFFF) {
                    Fail(ev, "accelerator key out of range");
                }
            }
            Expect(",");
            std::uint16_t cmd = Word("command id");
            std::uint8_t flags = 0;
            bool ascii = false;
            for (;;) {
                std::size_t k = pp_.Peek().Is(",") ? 1 : 0;
                const Token& o = pp_.Peek(k);
                std::uint8_t f = o.IsKeyword("VIRTKEY")    ? 0x01
                                 : o.IsKeyword("NOINVERT") ? 0x02
                                 : o.IsKeyword("SHIFT")    ? 0x04
                                 : o.IsKeyword("CONTROL")  ? 0x08
                                 : o.IsKeyword("ALT")      ? 0x10
                                                           : 0;
                bool isAscii = o.IsKeyword("ASCII");
                if (!f && !isAscii) {
                    if (k == 1) {
                        Fail(o, "unknown accelerator option" + Found(o));
                    }
                    break;
                }
                if (k) {
                    pp_.Next();
                }
                pp_.Next();
                flags |= f;
                ascii |= isAscii;
            }
            if ((flags & 0x01) && ascii) {
                Fail(ev, "an accelerator is either VIRTKEY or ASCII");
            }
            if (flags & 0x01) {
                if (control) {
                    Fail(ev, "^ keys are ASCII keys, not VIRTKEY");
                }
                if (fromString && key >= 'a' && key <= 'z') {
                    key -= 'a' - 'A';
                }
            } else if (flags & 0x0C) {
                Fail(ev, "SHIFT and CONTROL need a VIRTKEY accelerator");
            }
            last = w.data.size();
            w.Byte(flags);
            w.Word(static_cast<unsigned>(key));
            w.Word(cmd);
        }
        if (last != std::string::npos) {
            w.data[last] |= 0x80;
        }
        Add(at, TypeId(kRtAccelerator), name, std::move(w.data));
    }

    // Dialog template: style (DWORD), item count (BYTE), x, y, cx, cy (WORDs), menu, class,
    // caption, and with DS_SETFONT the point size (WORD) and face. A name field is 0 for none,
    // 0xFF and a WORD for an integer, or a NUL-terminated string. Each control: x, y, cx, cy,
    // id (WORDs), style (DWORD), class (0x80 button, 0x81 edit, 0x82 static, 0x83 list box,
    // 0x84 scroll bar, 0x85 combo box, or a string), text (0xFF and a WORD, or a string), and
    // a zero byte of extra data.
    void Dialog(const Token& at, const NameOrId& name) {
        std::int64_t x = Word("x");
        Expect(",");
        std::int64_t y = Word("y");
        Expect(",");
        std::int64_t cx = Word("width");
        Expect(",");
        std::int64_t cy = Word("height");
        std::uint32_t style = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU
        bool haveStyle = false, haveCaption = false, haveFont = false;
        std::string caption, face, className;
        bool classIsOrdinal = false;
        std::uint16_t classOrdinal = 0;
        std::optional<NameOrId> menu;
        std::uint16_t points = 0;
        for (;;) {
            Token t = pp_.Peek();
            if (t.IsKeyword("STYLE")) {
                pp_.Next();
                style = Style(0);
                haveStyle = true;
            } else if (t.IsKeyword("EXSTYLE")) {
                pp_.Next();
                Style(0);  // the template has no room for extended styles
            } else if (t.IsKeyword("CAPTION")) {
                pp_.Next();
                caption = String("the caption");
                haveCaption = true;
            } else if (t.IsKeyword("FONT")) {
                pp_.Next();
                points = Word("point size");
                Expect(",");
                face = String("the font's face name");
                haveFont = true;
                while (Accept(",")) {  // weight, italic, charset of extended dialogs
                    Number();
                }
            } else if (t.IsKeyword("CLASS")) {
                // A class name (kept as written: class names are matched as registered), or
                // an ordinal.
                pp_.Next();
                Token c = pp_.Peek();
                if (c.kind == Tok::String || c.kind == Tok::Ident) {
                    pp_.Next();
                    className = c.text;
                    classIsOrdinal = false;
                } else {
                    const std::int64_t v = Number();
                    if (v < 0 || v > 65535) {
                        Fail(c, "class ordinal " + std::to_string(v) + " does not fit in 16 bits");
                    }
                    classIsOrdinal = true;
                    classOrdinal = static_cast<std::uint16_t>(v);
                    className.clear();
                }
            } else if (t.IsKeyword("MENU")) {
                pp_.Next();
                menu = NameToken(pp_.Next());
            } else if (t.IsKeyword("CHARACTERISTICS") || t.IsKeyword("VERSION")) {
                pp_.Next();
                Number();
            } else if (t.IsKeyword("LANGUAGE")) {
                pp_.Next();
                Number();
                Expect(",");
                Number();
            } else {
                break;
            }
        }
        if (haveCaption && !haveStyle) {
            style |= 0x00C00000;  // WS_CAPTION
        }
        if (haveFont) {
            style |= 0x40;  // DS_SETFONT
        }
        Begin();
        Writer items;
        int count = 0;
        while (!AcceptEnd()) {
            Control(items);
            if (++count > 255) {
                Fail(at, "a dialog holds at most 255 controls");
            }
        }
        Writer w;
        w.Dword(style);
        w.Byte(static_cast<unsigned>(count));
        w.Word(static_cast<unsigned>(x));
        w.Word(static_cast<unsigned>(y));
        w.Word(static_cast<unsigned>(cx));
        w.Word(static_cast<unsigned>(cy));
        if (!menu) {
            w.Byte(0);
        } else if (menu->isId) {
            w.Byte(0xFF);
            w.Word(menu->id);
        } else {
            w.Sz(menu->name);
        }
        if (classIsOrdinal) {
            w.Byte(0xFF);
            w.Word(classOrdinal);
        } else {
            w.Sz(className);
        }
        w.Sz(caption);
        if (style & 0x40) {
            w.Word(points);
            w.Sz(face);
        }
        w.data.insert(w.data.end(), items.data.begin(), items.data.end());
        Add(at, TypeId(kRtDialog), name, std::move(w.data));
    }

    struct ControlKind {
        const char* keyword;
        std::uint8_t classByte;
        std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
        bool hasText;
    };

    void Control(Writer& w) {
        static const ControlKind kKinds[] = {
            {"LTEXT", 0x82, 0x00020000 | 0x0, true},
            {"RTEXT", 0x82, 0x00020000 | 0x2, true},
            {"CTEXT", 0x82, 0x00020000 | 0x1, true},
            {"PUSHBUTTON", 0x80, 0x00010000 | 0x0, true},
            {"DEFPUSHBUTTON", 0x80, 0x00010000 | 0x1, true},
            {"CHECKBOX", 0x80, 0x00010000 | 0x2, true},
            {"AUTOCHECKBOX", 0x80, 0x00010000 | 0x3, true},
            {"RADIOBUTTON", 0x80, 0x00010000 | 0x4, true},
            {"AUTORADIOBUTTON", 0x80, 0x00010000 | 0x9, true},
            {"STATE3", 0x80, 0x00010000 | 0x5, true},
            {"AUTO3STATE", 0x80, 0x00010000 | 0x6, true},
            {"GROUPBOX", 0x80, 0x7, true},
            {"EDITTEXT", 0x81, 0x00800000 | 0x00010000, false},
            {"LISTBOX", 0x83, 0x00800000 | 0x1, false},
            {"COMBOBOX", 0x85, 0x00010000 | 0x1, false},
            {"SCROLLBAR", 0x84, 0x0, false},
            {"ICON", 0x82, 0x3, true},
        };
        constexpr std::uint32_t kChildVisible = 0x50000000;
        Token t = pp_.Next();
        std::uint8_t classByte = 0;
        std::string className;
        std::uint32_t style = kChildVisible;
        std::string text;
        std::optional<std::uint16_t> textId;
        auto readText = [&]() {
            const Token& tt = pp_.Peek();
            if (tt.kind == Tok::String) {
                text = pp_.Next().text;
            } else if (tt.kind == Tok::Ident && !Resolve(tt)) {
                text = Upper(pp_.Next().text);  // a resource named by an identifier
            } else {
                textId = Word("control text id");
            }
            Expect(",");
        };
        std::uint16_t id = 0;
        std::int64_t x, y, cx = 0, cy = 0;
        if (t.IsKeyword("CONTROL")) {
            readText();
            id = Word("control id");
            Expect(",");
            Token c = pp_.Next();
            if (c.kind != Tok::String && c.kind != Tok::Ident) {
                Fail(c, "control class expected" + Found(c));
            }
            static const std::pair<const char*, std::uint8_t> kClasses[] = {
                {"BUTTON", 0x80},  {"EDIT", 0x81},      {"STATIC", 0x82},
                {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85}};
            for (auto& [n, b] : kClasses) {
                if (Upper(c.text) == n) {
                    classByte = b;
                }
            }
            if (!classByte) {
                className = c.text;
            }
            Expect(",");
            style = Style(kChildVisible);
            Expect(",");
            x = Word("x");
            Expect(",");
            y = Word("y");
            Expect(",");
            cx = Word("width");
            Expect(",");
            cy = Word("height");
            if (Accept(",")) {
                Style(0);  // extended style: not in the template
            }
        } else {
            const ControlKind* kind = nullptr;
            for (const auto& k : kKinds) {
                if (t.IsKeyword(k.keyword)) {
                    kind = &k;
                }
            }
            if (!kind) {
                Fail(t, "unknown control statement" + Found(t));
            }
            classByte = kind->classByte;
            style = kChildVisible | kind->style;
            if (kind->hasText) {
                readText();
            }
            id = Word("control id");
            Expect(",");
            x = Word("x");
            Expect(",");
            y = Word("y");
            bool isIcon = t.IsKeyword("ICON");
            if (isIcon) {
                if (Accept(",")) {
                    cx = Word("width");
                    Expect(",");
                    cy = Word("height");
                }
            } else {
                Expect(",");
                cx = Word("width");
                Expect(",");
                cy = Word("height");
            }
            if (Accept(",")) {
                style = Style(style);
                if (Accept(",")) {
                    Style(0);  // extended style: not in the template
                }
            }
        }
        w.Word(static_cast<unsigned>(x));
        w.Word(static_cast<unsigned>(y));
        w.Word(static_cast<unsigned>(cx));
        w.Word(static_cast<unsigned>(cy));
        w.Word(id);
        w.Dword(style);
        if (classByte) {
            w.Byte(classByte);
        } else {
            w.Sz(className);
        }
        if (textId) {
            w.Byte(0xFF);
            w.Word(*textId);
        } else {
            w.Sz(text);
        }
        w.Byte(0);
    }

    Result& result_;
    Preprocessor pp_;
    std::map<std::uint16_t, std::pair<std::string, Token>> strings_;
};

}  // namespace

Result Compile(const std::string& scriptPath, const Options& options) {
    Result result;
    try {
        Parser parser(scriptPath, options, result);
        parser.Run();
        result.ok = true;
    } catch (const CompileError& e) {
        result.ok = false;
        result.error = e.file + ":" + std::to_string(e.line) + ": " + e.message;
        result.resources.clear();
    }
    return result;
}

namespace {

std::string CString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

}  // namespace

std::string GenerateTable(const std::vector<Resource>& resources, const std::string& scriptPath) {
    std::ostringstream o;
    o << "// Resource table generated by labrc from " << scriptPath << ". Do not edit.\n"
      << "#include \"platform/resource_table.h\"\n\n"
      << "namespace {\n\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const auto& d = resources[i].data;
        o << "alignas(4) const unsigned char kData" << i << "["
          << std::max<std::size_t>(d.size(), 1) << "] = {";
        for (std::size_t k = 0; k < d.size(); ++k) {
            if (k % 16 == 0) {
                o << "\n   ";
            }
            char buf[8];
            std::snprintf(buf, sizeof buf, " 0x%02X,", d[k]);
            o << buf;
        }
        o << (d.empty() ? "0};\n" : "\n};\n");
    }
    o << "\nconst platform::resources::ResourceEntry kEntries[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const auto& r = resources[i];
        o << "    {" << (r.type.isId ? std::string("nullptr") : CString(r.type.name)) << ", "
          << (r.type.isId ? r.type.id : 0) << ", "
          << (r.name.isId ? std::string("nullptr") : CString(r.name.name)) << ", "
          << (r.name.isId ? r.name.id : 0) << ", kData" << i << ", " << r.data.size() << "u},\n";
    }
    if (resources.empty()) {
        o << "    {nullptr, 0, nullptr, 0, nullptr, 0u},\n";
    }
    o << "};\n\n"
      << "const platform::resources::ResourceTable kTable = {\n"
      << "    platform::resources::kResourceTableFormat, kEntries, " << resources.size()
      << "u};\n\n"
      << "// The module is the object holding this registration.\n"
      << "struct __attribute__((visibility(\"hidden\"))) Registration {\n"
      << "    Registration() { platform::resources::RegisterResourceTable(this, &kTable); }\n"
      << "    ~Registration() { platform::resources::UnregisterResourceTable(&kTable); }\n"
      << "};\n"
      << "__attribute__((visibility(\"hidden\"))) Registration registration;\n\n"
      << "}  // namespace\n";
    return o.str();
}

}  // namespace labrc
