// Face names to font files.
#include "text/face_registry.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/cp1251.h"
#include "platform/fonts.h"
#include "text/freetype_lib.h"

#ifndef LAB_SYSTEM_FONT_DIRS
// Directories are separated by colons and searched from left to right. A build may define its own
// list.
#define LAB_SYSTEM_FONT_DIRS "/usr/share/fonts/truetype/liberation:/usr/share/fonts/truetype/dejavu"
#endif

namespace platform::text {

namespace {

// 64 MiB, or 67,108,864 bytes. A file of exactly this size is still accepted.
constexpr std::size_t kMaxFontFile = 64u << 20;

std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for negative values, which code page 1251
    // letters would be where char is signed.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One face under one name. A file known by several names has an entry for each, and the bold and
// italic flags describe the file's own style, not a synthesized one.
struct Entry {
    std::string name;  // as registered
    std::string key;   // lower case
    std::string path;
    std::shared_ptr<const FontData> data;  // loaded on first use for system faces
    int index = 0;
    bool bold = false;
    bool italic = false;
    bool symbol = false;
};

// refs counts the Add calls not yet undone by Remove. faces counts distinct family names, so a
// collection with a regular and a bold face of one family has two entries but faces is 1.
struct AddedFile {
    int refs = 0;
    int faces = 0;
    std::vector<Entry> entries;
};

// Returns null for an empty path, a missing, empty or oversized file, or a failed read. The
// error_code overloads turn file system errors into that same null instead of an exception.
std::shared_ptr<const FontData> ReadFontFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return nullptr;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > kMaxFontFile)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    auto data = std::make_shared<FontData>();
    data->path = path;
    data->bytes.resize(std::size_t(size));
    in.read(reinterpret_cast<char*>(data->bytes.data()), std::streamsize(size));
    // A short read, for instance of a file truncated after its size was taken, is rejected, since
    // the rest of the buffer would be zeros.
    if (in.gcount() != std::streamsize(size))
        return nullptr;
    return data;
}

// Returns the path in the first directory that has the file, or an empty string. ReadFontFile
// turns the empty path into null, so a font that is not installed shows up only when it is chosen.
std::string FindSystemFile(const std::string& file) {
    std::string dirs = LAB_SYSTEM_FONT_DIRS;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::filesystem::path p = std::filesystem::path(dir) / file;
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec))
                return p.string();
        }
        // Steps over the colon. For "a:b" the pieces start at 0 and 2, then start becomes 4, past
        // the size of 3, and the loop ends.
        start = end + 1;
    }
    return {};
}

// UTF-16BE name bytes to code page 1251 ('?' for what it lacks).
std::string NameFromUtf16(const FT_Byte* s, FT_UInt len) {
    std::string out;
    // Testing i + 1 keeps the second byte in range; an odd last byte is dropped.
    for (FT_UInt i = 0; i + 1 < len; i += 2) {
        // High byte first: 0x04 0x10 gives U+0410. Each half of a surrogate pair is converted on
        // its own.
        char32_t c = char32_t((s[i] << 8) | s[i + 1]);
        if (c < 0x80) {
            out.push_back(char(c));
            continue;
        }
        out.push_back(UnicodeToCp1251Or(c));
    }
    return out;
}

// The family name of a face as the Windows name records give it (name id 1), else FreeType's.
std::string FamilyName(FT_Face face) {
    std::string best;
    int bestRank = 0;
    FT_UInt n = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < n; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FONT_FAMILY)
            continue;
        if (name.platform_id != TT_PLATFORM_MICROSOFT)
            continue;
        // US English outranks other languages. The strict comparison below keeps the first record
        // among equals, and an empty name does not raise bestRank, so a later record can still
        // win.
        int rank = name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES ? 2 : 1;
        if (rank > bestRank) {
            std::string s = NameFromUtf16(name.string, name.string_len);
            if (!s.empty()) {
                best = s;
                bestRank = rank;
            }
        }
    }
    if (best.empty() && face->family_name)
        best = face->family_name;
    // lfFaceName has room for LF_FACESIZE - 1 characters and a null, so a longer name could not be
    // requested in full. Cutting it here, before the key is made, keeps both the same.
    if (best.size() >= LF_FACESIZE)
        best.resize(LF_FACESIZE - 1);
    return best;
}

bool HasSymbolCmap(FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i) {
        if (face->charmaps[i]->platform_id == TT_PLATFORM_MICROSOFT &&
            face->charmaps[i]->encoding_id == TT_MS_ID_SYMBOL_CS) {
            return true;
        }
    }
    return false;
}

// Takes no lock itself; the functions below hold TextMutex around each call. Choose needs this
// too, as it stores loaded data in the entries.
class Registry {
  public:
    Registry() { AddSystemFaces(); }

    FaceChoice Choose(const LOGFONT& lf) {
        // The length is bounded because a name may fill the whole field without a terminating
        // null.
        std::size_t len = 0;
        while (len < LF_FACESIZE && lf.lfFaceName[len]) ++len;
        std::string key = Lower(std::string(lf.lfFaceName, len));
        // The threshold is 600: weight 700 asks for bold, 500 does not.
        bool wantBold = lf.lfWeight >= FW_SEMIBOLD;
        bool wantItalic = lf.lfItalic != 0;

        std::vector<Entry*> faces = Matching(key);
        // An unknown name with the symbol character set tries this family before the system one,
        // so that symbol codes do not turn into ordinary letters.
        if (faces.empty() && lf.lfCharSet == SYMBOL_CHARSET)
            faces = Matching("scenekit symbol");
        bool fallback = faces.empty();
        if (fallback)
            faces = Matching("system");

        FaceChoice choice;
        // The first pass tries the faces found by name, the second the system faces, in case the
        // chosen file cannot be read.
        for (int attempt = 0; attempt < 2 && !choice.data; ++attempt) {
            Entry* best = nullptr;
            int bestScore = 1 << 30;
            for (Entry* e : faces) {
                // A wrong weight costs 2 and a wrong slant 1, so weight decides first. For bold
                // italic from a family with only regular and bold, regular scores 3 and bold 1;
                // bold is taken and slanted. On equal scores the earlier entry stays.
                int score = (e->bold != wantBold ? 2 : 0) + (e->italic != wantItalic ? 1 : 0);
                if (score < bestScore) {
                    best = e;
                    bestScore = score;
                }
            }
            if (best) {
                // The loaded bytes stay in the entry for later calls. After a failure data stays
                // null, so the next request tries the file again.
                if (!best->data)
                    best->data = ReadFontFile(best->path);
                if (best->data) {
                    choice.name = fallback ? std::string("System") : best->name;
                    choice.data = best->data;
                    choice.index = best->index;
                    // Only a missing style is synthesized. If a bold or italic face is all there
                    // is for a regular request, it is used as it is.
                    choice.embolden = wantBold && !best->bold;
                    choice.oblique = wantItalic && !best->italic;
                    break;
                }
            }
            // The face's file cannot be read: the system face instead.
            fallback = true;
            faces = Matching("system");
        }
        // Neither pass found a readable file: the name is still filled in but data is null, which
        // the caller has to check.
        if (!choice.data)
            choice.name = "System";
        return choice;
    }

    // Returns the number of distinct family names in the file, or 0 if nothing was registered.
    // Adding a registered file again only raises its count and returns the same number without
    // reading it.
    int Add(const std::string& path) {
        std::error_code ec;
        // The canonical path lets different spellings of one file share an entry. Remove must
        // build its key in the same way, including the fallback to the path as given.
        std::string key = std::filesystem::weakly_canonical(path, ec).string();
        if (ec || key.empty())
            key = path;
        auto it = files_.find(key);
        if (it != files_.end()) {
            ++it->second.refs;
            return it->second.faces;
        }
        std::shared_ptr<const FontData> data = ReadFontFile(path);
        if (!data)
            return 0;
        FT_Face face = nullptr;
        // With a face index of -1 FreeType only checks the format and reports num_faces. It does
        // not copy the bytes, so data must outlive each face opened from it.
        if (FT_New_Memory_Face(Library(), data->bytes.data(), FT_Long(data->bytes.size()), -1,
                               &face) != 0) {
            return 0;
        }
        FT_Long count = face->num_faces;
        FT_Done_Face(face);
        AddedFile added;
        std::set<std::string> names;
        // At most 256 faces are looked at, and one that fails to open is skipped without giving up
        // the rest.
        for (FT_Long i = 0; i < count && i < 256; ++i) {
            if (FT_New_Memory_Face(Library(), data->bytes.data(), FT_Long(data->bytes.size()), i,
                                   &face) != 0) {
                continue;
            }
            Entry e;
            e.name = FamilyName(face);
            e.key = Lower(e.name);
            e.path = path;
            // All entries of the file share this one buffer, so Choose need not read the file
            // again.
            e.data = data;
            e.index = int(i);
            e.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
            e.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
            e.symbol = HasSymbolCmap(face);
            FT_Done_Face(face);
            // A face without a name could never be matched. The test follows FT_Done_Face so that
            // skipping does not leak the face.
            if (e.name.empty())
                continue;
            names.insert(e.key);
            added.entries.push_back(std::move(e));
        }
        if (added.entries.empty())
            return 0;
        added.refs = 1;
        added.faces = int(names.size());
        // Copied out first, because added is moved from below.
        int faces = added.faces;
        // order_ and files_ must hold the same keys: Matching and Names look each one up with
        // at(), which throws for a key that is not there.
        order_.push_back(key);
        files_.emplace(key, std::move(added));
        return faces;
    }

    // Each successful Add needs its own Remove. True means the path was registered, even if other
    // references keep it; false means it was not.
    bool Remove(const std::string& path) {
        std::error_code ec;
        std::string key = std::filesystem::weakly_canonical(path, ec).string();
        if (ec || key.empty())
            key = path;
        auto it = files_.find(key);
        if (it == files_.end())
            return false;
        if (--it->second.refs <= 0) {
            files_.erase(it);
            // key is a local copy, so it is still valid after the map node is gone.
            order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
        }
        return true;
    }

    // System names come first, then those of added files from oldest to newest. Names differing
    // only in case are listed once, in the spelling met first.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        std::set<std::string> seen;
        auto add = [&](const Entry& e) {
            if (seen.insert(e.key).second)
                out.push_back(e.name);
        };
        for (const Entry& e : system_) add(e);
        for (const std::string& f : order_) {
            for (const Entry& e : files_.at(f).entries) add(e);
        }
        return out;
    }

  private:
    // The entries of a face name: the most recently added file that has it, else the system's.
    std::vector<Entry*> Matching(const std::string& key) {
        // These pointers go into the stored vectors, so they hold only until a file is added or
        // removed; Choose uses them within one call.
        std::vector<Entry*> out;
        // The search stops at the newest file with a match, so faces of two files are not mixed: a
        // newer file with only a regular face hides an older file's bold, and Choose emboldens the
        // regular one.
        for (auto f = order_.rbegin(); f != order_.rend() && out.empty(); ++f) {
            for (Entry& e : files_.at(*f).entries) {
                if (e.key == key)
                    out.push_back(&e);
            }
        }
        if (out.empty()) {
            for (Entry& e : system_) {
                if (e.key == key)
                    out.push_back(&e);
            }
        }
        return out;
    }

    void AddSystemFaces() {
        struct Style {
            const char* file;
            bool bold;
            bool italic;
        };
        struct Family {
            std::vector<const char*> names;
            std::vector<Style> styles;
        };
        // Every name of a family is paired with every style: 2 names and 4 styles give 8 entries
        // for the first. The last family has no italic files, so Choose asks for a slant there.
        const std::vector<Family> families = {
            {{"Arial", "Liberation Sans"},
             {{"LiberationSans-Regular.ttf", false, false},
              {"LiberationSans-Bold.ttf", true, false},
              {"LiberationSans-Italic.ttf", false, true},
              {"LiberationSans-BoldItalic.ttf", true, true}}},
            {{"Times New Roman", "Liberation Serif"},
             {{"LiberationSerif-Regular.ttf", false, false},
              {"LiberationSerif-Bold.ttf", true, false},
              {"LiberationSerif-Italic.ttf", false, true},
              {"LiberationSerif-BoldItalic.ttf", true, true}}},
            {{"Courier New", "Courier", "Liberation Mono"},
             {{"LiberationMono-Regular.ttf", false, false},
              {"LiberationMono-Bold.ttf", true, false},
              {"LiberationMono-Italic.ttf", false, true},
              {"LiberationMono-BoldItalic.ttf", true, true}}},
            {{"System", "MS Sans Serif", "Helv", "MS Dialog", "DejaVu Sans"},
             {{"DejaVuSans.ttf", false, false}, {"DejaVuSans-Bold.ttf", true, false}}},
        };
        for (const Family& f : families) {
            for (const Style& s : f.styles) {
                // The path may be empty. The entries are added all the same, so the name stays
                // listed, and Choose moves on to the system face when reading fails.
                std::string path = FindSystemFile(s.file);
                for (const char* n : f.names) {
                    Entry e;
                    e.name = n;
                    e.key = Lower(n);
                    e.path = path;
                    e.bold = s.bold;
                    e.italic = s.italic;
                    system_.push_back(std::move(e));
                }
            }
        }
    }

    // Filled once by the constructor; afterwards only the data of its entries changes.
    std::vector<Entry> system_;
    std::map<std::string, AddedFile> files_;
    std::vector<std::string> order_;  // added files, oldest first
};

Registry& TheRegistry() {
    // Built on first use, which happens under TextMutex as the callers lock before coming here.
    static Registry r;
    return r;
}

}  // namespace

std::recursive_mutex& TextMutex() {
    // Recursive, so that a thread already holding it can call the functions below. FreeType also
    // needs this kind of lock, as opening and closing faces of one library must not overlap
    // between threads.
    static std::recursive_mutex m;
    return m;
}

FaceChoice ChooseFace(const LOGFONT& lf) {
    // Held while a font file is read too, so the first use of a face can keep other threads
    // waiting.
    std::lock_guard lock(TextMutex());
    return TheRegistry().Choose(lf);
}

int AddFontFile(const std::string& path) {
    std::lock_guard lock(TextMutex());
    return TheRegistry().Add(path);
}

bool RemoveFontFile(const std::string& path) {
    std::lock_guard lock(TextMutex());
    return TheRegistry().Remove(path);
}

// Returns a list of copies, which stays valid when files are added or removed later.
std::vector<std::string> RegisteredFaceNames() {
    std::lock_guard lock(TextMutex());
    return TheRegistry().Names();
}

}  // namespace platform::text

namespace platform::fonts {

std::vector<std::string> RegisteredFaces() {
    return text::RegisteredFaceNames();
}

}  // namespace platform::fonts
