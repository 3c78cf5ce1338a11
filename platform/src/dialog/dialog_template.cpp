// Reading dialog templates, checking every length against the data.
#include "dialog/dialog_template.h"

namespace platform::dialog {
namespace {

// A cursor over the template bytes. Each read checks the remaining length first and answers false
// when the data runs out, and pos_ never passes the end. The span is not copied, so the bytes must
// outlive the reader.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}

    bool Byte(std::uint8_t& v) {
        if (pos_ + 1 > b_.size())
            return false;
        v = b_[pos_++];
        return true;
    }
    bool Word(WORD& v) {
        if (pos_ + 2 > b_.size())
            return false;
        // The low byte comes first: 0x34 0x12 reads as 0x1234.
        v = WORD(b_[pos_] | (b_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool Short(int& v) {
        WORD w;
        if (!Word(w))
            return false;
        // The cast restores the sign, so 0xFFFF becomes -1.
        v = std::int16_t(w);
        return true;
    }
    bool Dword(DWORD& v) {
        WORD lo, hi;
        if (!Word(lo) || !Word(hi))
            return false;
        v = DWORD(lo) | (DWORD(hi) << 16);
        return true;
    }
    bool String(std::string& s) {
        s.clear();
        while (pos_ < b_.size()) {
            char c = char(b_[pos_++]);
            if (c == '\0')
                return true;
            s += c;
        }
        // The data ended before the NUL; s holds the partial text, which callers must discard.
        return false;
    }
    // 0: none; 0xFF and a WORD: an id; otherwise a NUL-terminated string.
    bool NameOrIdField(NameOrId& out) {
        out = NameOrId{};
        if (pos_ >= b_.size())
            return false;
        // A leading 0 needs no case of its own: String consumes it as the terminator and leaves an
        // empty name.
        if (b_[pos_] == 0xFF) {
            ++pos_;
            out.isId = true;
            return Word(out.id);
        }
        return String(out.name);
    }
    bool Skip(std::size_t n) {
        if (pos_ + n > b_.size())
            return false;
        pos_ += n;
        return true;
    }
    std::size_t Left() const { return b_.size() - pos_; }

  private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

// Null means that the byte is not a class code; the parser then takes it as the start of a class
// name, or rejects it when it is 0.
const char* PredefinedClass(std::uint8_t code) {
    switch (code) {
        case 0x80:
            return "BUTTON";
        case 0x81:
            return "EDIT";
        case 0x82:
            return "STATIC";
        case 0x83:
            return "LISTBOX";
        case 0x84:
            return "SCROLLBAR";
        case 0x85:
            return "COMBOBOX";
        default:
            return nullptr;
    }
}

}  // namespace

// Fields are read strictly in stored order, and the first failed read ends the parse with no
// partial result. Bytes left over after the last item are ignored.
std::optional<DialogTemplateData> ParseDialogTemplate(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    DialogTemplateData d;
    std::uint8_t count = 0;
    if (!r.Dword(d.style) || !r.Byte(count) || !r.Short(d.x) || !r.Short(d.y) || !r.Short(d.cx) ||
        !r.Short(d.cy) || !r.NameOrIdField(d.menu) || !r.NameOrIdField(d.className) ||
        !r.String(d.caption)) {
        return std::nullopt;
    }
    // The font fields exist only with DS_SETFONT; reading them without it would shift every item
    // that follows.
    if (d.style & DS_SETFONT) {
        WORD pt = 0;
        if (!r.Word(pt) || !r.String(d.faceName)) {
            return std::nullopt;
        }
        d.hasFont = true;
        d.pointSize = pt;
    }
    d.items.reserve(count);
    for (int i = 0; i < count; ++i) {
        ItemTemplate it;
        WORD id = 0;
        if (!r.Short(it.x) || !r.Short(it.y) || !r.Short(it.cx) || !r.Short(it.cy) || !r.Word(id) ||
            !r.Dword(it.style)) {
            return std::nullopt;
        }
        // Sign-extended, so a stored 0xFFFF becomes -1, the usual id of static controls.
        it.id = std::int16_t(id);
        std::uint8_t first = 0;
        if (!r.Byte(first)) {
            return std::nullopt;
        }
        if (const char* cls = PredefinedClass(first)) {
            it.className = cls;
        } else if (first == 0) {
            return std::nullopt;  // a control without class
        } else {
            std::string rest;
            if (!r.String(rest)) {
                return std::nullopt;
            }
            // The byte already read is the name's first character, so it is put back in front of
            // the rest.
            it.className = std::string(1, char(first)) + rest;
        }
        std::uint8_t extra = 0;
        // The creation data, at most 255 bytes, is stepped over and not kept, so that the next
        // item starts at the right place.
        if (!r.NameOrIdField(it.text) || !r.Byte(extra) || !r.Skip(extra)) {
            return std::nullopt;
        }
        d.items.push_back(std::move(it));
    }
    return d;
}

}  // namespace platform::dialog
