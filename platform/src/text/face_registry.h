// The face registry: face names to font files, the system faces and those added from files.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "win/wingdi.h"

namespace platform::text {

// The bytes of one font file, shared by the registry and by the fonts made from it.
struct FontData {
    std::string path;
    std::vector<unsigned char> bytes;
};

// The face file a LOGFONT comes to, and the styles to synthesise.
struct FaceChoice {
    std::string name;                      // the face name GetTextFace reports
    std::shared_ptr<const FontData> data;  // null when no font file could be read
    int index = 0;                         // the face in a collection
    bool embolden = false;
    bool oblique = false;
};

// Guards the registry, the font cache and every FreeType call (recursive: a font may be released
// while the lock is held).
std::recursive_mutex& TextMutex();

// The best face for a logical font: the face name matched case-insensitively (faces added from
// files first), the weight and slant from the files of that face; an unknown name falls back to
// the system face (or to "scenekit symbol" for SYMBOL_CHARSET when it is registered).
FaceChoice ChooseFace(const LOGFONT& lf);

// Registers every face of a font file (a collection holds several); returns the number of face
// names added, 0 when the file is missing or not a font. A file added again is counted again.
int AddFontFile(const std::string& path);
// Undoes one AddFontFile of the file; false when the file was not added.
bool RemoveFontFile(const std::string& path);

// Every registered face name, system faces first.
std::vector<std::string> RegisteredFaceNames();

}  // namespace platform::text
