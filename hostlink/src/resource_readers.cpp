// The custom resource readers over the module's resource table.
#include "hostlink/resource_readers.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <vector>

#include "hostlink/bitmaps.h"
#include "owl/module.h"
#include "win/windows.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The bytes of the resource, or nothing when the module has no such resource.
std::optional<Bytes> ReadResource(int id, int type, TModule* module) {
    if (!module || id < 0 || id > 0xFFFF) {
        return std::nullopt;
    }
    HINSTANCE instance = module->GetInstance();
    HRSRC res = ::FindResource(instance, MAKEINTRESOURCE(id), MAKEINTRESOURCE(type));
    if (!res) {
        return std::nullopt;
    }
    const DWORD size = ::SizeofResource(instance, res);
    HGLOBAL handle = ::LoadResource(instance, res);
    const auto* data = static_cast<const unsigned char*>(handle ? ::LockResource(handle) : nullptr);
    Bytes bytes;
    if (data) {
        bytes.assign(data, data + size);
    }
    if (handle) {
        ::FreeResource(handle);
    }
    if (!data) {
        return std::nullopt;
    }
    return bytes;
}

// A fixed-layout resource of at least minSize bytes.
Bytes FixedResource(int id, int type, std::size_t minSize, TModule* module) {
    std::optional<Bytes> bytes = ReadResource(id, type, module);
    if (!bytes) {
        throw TXInvalidStruct(TXInvalidStruct::kCantFind, id, type);
    }
    if (bytes->size() < minSize) {
        throw TXInvalidStruct(TXInvalidStruct::kWrongSize, id, type);
    }
    return *bytes;
}

std::uint16_t Word(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::int16_t Int16(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(Word(b, at));
}

// A text resource: the bytes up to the first NUL or the end of the resource.
std::optional<std::string> TextResource(int id, int type, TModule* module, bool mustExist) {
    std::optional<Bytes> bytes = ReadResource(id, type, module);
    if (!bytes) {
        if (mustExist) {
            throw TXInvalidStruct(TXInvalidStruct::kCantFind, id, type);
        }
        return std::nullopt;
    }
    const auto* begin = reinterpret_cast<const char*>(bytes->data());
    const std::size_t n = bytes->empty() ? 0 : strnlen(begin, bytes->size());
    return std::string(begin, n);
}

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

}  // namespace

TRect LoadRect(int id, TModule* module) {
    Bytes b = FixedResource(id, RT_RECT, 8, module);
    return TRect(Int16(b, 0), Int16(b, 2), Int16(b, 4), Int16(b, 6));
}

TPoint LoadPoint(int id, TModule* module) {
    Bytes b = FixedResource(id, RT_POINT, 4, module);
    return TPoint(Int16(b, 0), Int16(b, 2));
}

TSize LoadSize(int id, TModule* module) {
    Bytes b = FixedResource(id, RT_SIZE, 4, module);
    return TSize(Int16(b, 0), Int16(b, 2));
}

TColor LoadColor(int id, TModule* module) {
    Bytes b = FixedResource(id, RT_COLOR, 6, module);
    return TColor(b[0], b[2], b[4]);  // the low byte of each word
}

std::int16_t LoadInt(int id, TModule* module) {
    Bytes b = FixedResource(id, RT_INT, 2, module);
    return Int16(b, 0);
}

double LoadFloat(int id, TModule* module) {
    const std::string text = *TextResource(id, RT_FLOAT, module, true);
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = strtod_l(begin, &end, CLocale());
    return end != begin ? value : 0.0;
}

std::string LoadSimId(int id, TModule* module) {
    return TextResource(id, RT_SIMID, module, false).value_or(std::string());
}

std::string LoadCopyright(int id, TModule* module) {
    return TextResource(id, RT_COPYRIGHT, module, false).value_or(std::string());
}

std::string LoadName(int id, TModule* module) {
    return TextResource(id, RT_NAME, module, false).value_or(std::string());
}

TSize LoadBitmapSize(int id, TModule* module) {
    std::unique_ptr<TBitmap> bitmap = MakeBitmap(module ? module->GetInstance() : nullptr, id, 0);
    return bitmap->Size();
}
