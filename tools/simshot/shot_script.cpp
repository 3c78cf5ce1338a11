/*
 * Translates between script text and TShotCommand values in both directions. ParseShotScript cuts
 * the text into lines and commands and hands each piece to ParseCommand, which reports failure as
 * a non-empty error text; the first failure ends the parse and discards the commands gathered so
 * far. FormatShotCommand goes the other way. ParseKey and KeyName share the table in KeyNames, so
 * a key added there is known to both. Typed text is UTF-8 in the script and code page 1251 in the
 * command.
 */
#include "shot_script.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/cp1251.h"
#include "win/windows.h"

namespace simshot {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // std::tolower needs a value that fits an unsigned char; a UTF-8 byte above 127 can be
        // negative as a plain char, hence the cast.
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits at blanks.
std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// Reads an optional sign, then decimal digits or, after 0x, hex ones: "-0x10" gives -16. Sign and
// prefix are removed by hand because std::from_chars accepts neither a plus sign nor a 0x prefix.
std::optional<long> ParseNumber(std::string_view s) {
    int base = 10;
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A bare "0x" is too short for this test, so it is read as decimal, stops at the x and is
    // refused below.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // The end check refuses trailing characters, as in "12px"; a value too large for long is
    // reported through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<TShotCommand::TButton> ParseButton(const std::string& s) {
    const std::string b = Lower(s);
    if (b == "left") {
        return TShotCommand::TButton::Left;
    }
    if (b == "right") {
        return TShotCommand::TButton::Right;
    }
    if (b == "middle") {
        return TShotCommand::TButton::Middle;
    }
    return std::nullopt;
}

// Parses one command; the error text on failure.
std::string ParseCommand(std::string_view line, TShotCommand& c) {
    using K = TShotCommand::TKind;
    // Looked up with the lower-cased word, so the keys here must be lower case, while a script may
    // write commands in either case.
    static const std::map<std::string, K> kinds = {{"move", K::Move},
                                                   {"down", K::Down},
                                                   {"up", K::Up},
                                                   {"click", K::Click},
                                                   {"dblclick", K::DoubleClick},
                                                   {"key", K::Key},
                                                   {"keydown", K::KeyDown},
                                                   {"keyup", K::KeyUp},
                                                   {"type", K::Type},
                                                   {"step", K::Step},
                                                   {"wait", K::Wait}};
    const std::size_t blank = line.find_first_of(" \t");
    const std::string name = Lower(line.substr(0, blank));
    // Stays one trimmed piece so that a type command keeps the blanks inside its text; the other
    // commands use it split into words.
    const std::string_view rest = blank == std::string_view::npos ? "" : Trim(line.substr(blank));
    auto kind = kinds.find(name);
    if (kind == kinds.end()) {
        return "unknown command '" + name + "'";
    }
    // Starts from the defaults, which stand in for arguments left out: the left button, and a
    // count of 1 for a plain "step".
    c = TShotCommand{};
    c.kind = kind->second;
    const std::vector<std::string> args = Words(rest);
    switch (c.kind) {
        case K::Move:
        case K::Down:
        case K::Up:
        case K::Click:
        case K::DoubleClick: {
            // move takes exactly two numbers; the other mouse commands may name a button as a
            // third word.
            const std::size_t most = c.kind == K::Move ? 2 : 3;
            if (args.size() < 2 || args.size() > most) {
                return name + " needs X Y" + (most == 3 ? " [left|right|middle]" : "");
            }
            auto x = ParseNumber(args[0]);
            auto y = ParseNumber(args[1]);
            // Each coordinate must fit a signed 16-bit number; 32768 is refused.
            if (!x || !y || *x < -32768 || *x > 32767 || *y < -32768 || *y > 32767) {
                return name + ": bad point";
            }
            c.x = int(*x);
            c.y = int(*y);
            if (args.size() == 3) {
                auto b = ParseButton(args[2]);
                if (!b) {
                    return name + ": bad button '" + args[2] + "'";
                }
                c.button = *b;
            }
            return {};
        }
        case K::Key:
        case K::KeyDown:
        case K::KeyUp: {
            if (args.size() != 1) {
                return name + " needs one key";
            }
            auto key = ParseKey(args[0]);
            if (!key) {
                return name + ": unknown key '" + args[0] + "'";
            }
            c.key = *key;
            return {};
        }
        case K::Type:
            if (rest.empty()) {
                return "type needs a text";
            }
            c.text = platform::Utf8ToCp1251(rest);
            return {};
        case K::Step:
        case K::Wait: {
            if (args.size() > 1 || (c.kind == K::Wait && args.empty())) {
                return name + (c.kind == K::Wait ? " needs MS" : " takes at most one count");
            }
            if (args.empty()) {
                return {};
            }
            auto n = ParseNumber(args[0]);
            // Zero is accepted. The upper limit also keeps the conversion to int from overflowing.
            if (!n || *n < 0 || *n > 1000000) {
                return name + ": bad count '" + args[0] + "'";
            }
            c.count = int(*n);
            return {};
        }
    }
    return "unknown command";
}

const std::map<std::string, unsigned>& KeyNames() {
    static const std::map<std::string, unsigned> names = {
        {"tab", VK_TAB},       {"enter", VK_RETURN}, {"return", VK_RETURN}, {"esc", VK_ESCAPE},
        {"escape", VK_ESCAPE}, {"space", VK_SPACE},  {"back", VK_BACK},     {"left", VK_LEFT},
        {"right", VK_RIGHT},   {"up", VK_UP},        {"down", VK_DOWN},     {"home", VK_HOME},
        {"end", VK_END},       {"pgup", VK_PRIOR},   {"pgdn", VK_NEXT},     {"ins", VK_INSERT},
        {"del", VK_DELETE},    {"shift", VK_SHIFT},  {"ctrl", VK_CONTROL},  {"alt", VK_MENU}};
    return names;
}

const char* ButtonName(TShotCommand::TButton b) {
    switch (b) {
        case TShotCommand::TButton::Right:
            return "right";
        case TShotCommand::TButton::Middle:
            return "middle";
        case TShotCommand::TButton::Left:
            break;
    }
    return "left";
}

// Gives a text that ParseKey reads back as the same code, for codes 1 to 255. Table names come
// first, then f1 to f12, then letters and digits, then hex: VK_F1 + 4 becomes "f5", and 'A'
// becomes "a".
std::string KeyName(unsigned vk) {
    // The first name of the key ("enter" before "return").
    for (const char* name : {"enter", "esc"}) {
        if (KeyNames().at(name) == vk) {
            return name;
        }
    }
    for (const auto& [name, code] : KeyNames()) {
        if (code == vk) {
            return name;
        }
    }
    if (vk >= VK_F1 && vk < VK_F1 + 12) {
        return "f" + std::to_string(vk - VK_F1 + 1);
    }
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return std::string(1, char(std::tolower(int(vk))));
    }
    // Hex, not decimal, because ParseKey takes a single decimal digit as that digit's key: code 5
    // must be written "0x05". The mask keeps the text at four characters, within the buffer.
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", vk & 0xFF);
    return hex;
}

}  // namespace

// Button and count are written out even when they hold their defaults, so a parsed "step" comes
// back as "step 1".
std::string FormatShotCommand(const TShotCommand& c) {
    using K = TShotCommand::TKind;
    const std::string point = std::to_string(c.x) + " " + std::to_string(c.y);
    switch (c.kind) {
        case K::Move:
            return "move " + point;
        case K::Down:
            return "down " + point + " " + ButtonName(c.button);
        case K::Up:
            return "up " + point + " " + ButtonName(c.button);
        case K::Click:
            return "click " + point + " " + ButtonName(c.button);
        case K::DoubleClick:
            return "dblclick " + point + " " + ButtonName(c.button);
        case K::Key:
            return "key " + KeyName(c.key);
        case K::KeyDown:
            return "keydown " + KeyName(c.key);
        case K::KeyUp:
            return "keyup " + KeyName(c.key);
        case K::Type:
            return "type " + platform::Cp1251ToUtf8(c.text);
        case K::Step:
            return "step " + std::to_string(c.count);
        case K::Wait:
            return "wait " + std::to_string(c.count);
    }
    return {};
}

// The order of the attempts decides what a text means: table names, function keys, a single letter
// or digit, and last a number. So "5" is the digit key, code 0x35, while "0x05" is code 5.
std::optional<unsigned> ParseKey(std::string_view key) {
    const std::map<std::string, unsigned>& names = KeyNames();
    const std::string k = Lower(key);
    if (auto it = names.find(k); it != names.end()) {
        return it->second;
    }
    // A lone "f" is too short and becomes the letter key below; "f13" fails the range check, is no
    // number either, and ends as unknown.
    if (k.size() >= 2 && k.size() <= 3 && k[0] == 'f') {
        if (auto n = ParseNumber(k.substr(1)); n && *n >= 1 && *n <= 12) {
            return unsigned(VK_F1 + *n - 1);
        }
    }
    if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]))) {
        // The virtual key codes of letters are their upper-case ASCII codes, so "a" gives 0x41.
        return unsigned(std::toupper(static_cast<unsigned char>(k[0])));
    }
    if (auto n = ParseNumber(k); n && *n > 0 && *n < 256) {
        return unsigned(*n);
    }
    return std::nullopt;
}

TShotScript ParseShotScript(std::string_view script) {
    TShotScript out;
    int lineNo = 0;
    std::size_t pos = 0;
    // After the last line pos is one past the size, which ends the loop; an empty script makes one
    // pass over an empty line.
    while (pos <= script.size()) {
        std::size_t end = script.find('\n', pos);
        if (end == std::string_view::npos) {
            end = script.size();
        }
        ++lineNo;
        std::string_view line = script.substr(pos, end - pos);
        pos = end + 1;
        // Comments are cut before commands are split, so a ';' in a comment separates nothing, and
        // a '#' within a typed text starts a comment as well.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        // ';' separates commands, except inside the text of a type command.
        while (!Trim(line).empty()) {
            std::string_view piece = Trim(line);
            std::string_view command = piece;
            // Stays empty unless a separator is found below, so the inner loop ends after the last
            // command of the line.
            line = {};
            // "key a; type x;y" gives two commands, the second typing "x;y": a type command takes
            // the rest of its line.
            if (Lower(piece.substr(0, 5)) != "type " && Lower(piece.substr(0, 5)) != "type\t") {
                if (const std::size_t semi = piece.find(';'); semi != std::string_view::npos) {
                    command = Trim(piece.substr(0, semi));
                    line = piece.substr(semi + 1);
                }
            }
            // Doubled or leading separators give empty pieces, which are skipped without an error.
            if (command.empty()) {
                continue;
            }
            TShotCommand c;
            std::string error = ParseCommand(command, c);
            if (!error.empty()) {
                out.error = "line " + std::to_string(lineNo) + ": " + error;
                out.commands.clear();
                return out;
            }
            out.commands.push_back(c);
        }
    }
    return out;
}

}  // namespace simshot
