// Memory files with RIFF chunks.
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "base/handle_table.h"
#include "mmsystem/mmsystem.h"
#include "win/winbase.h"

namespace {

// Serves RIFF data from memory, either straight from a caller's buffer or from a named file read
// whole at open. mmioOpen puts a MemFile in a locked handle table, and the other calls look it up
// and move its one position. Reads, writes, seeks, descends and ascends all keep that position
// between 0 and size, which is why size - pos can be computed unsigned. The size is fixed at open,
// so writing never extends a file.
struct MemFile {
    char* data = nullptr;  // the caller's buffer, or owned.data()
    std::size_t size = 0;
    std::size_t pos = 0;
    bool writable = false;
    std::vector<char> owned;  // a named file read into memory
};

struct Files {
    std::mutex mutex;
    platform::HandleTable<MemFile> table;
};

Files& TheFiles() {
    static Files f;
    return f;
}

// The files are used by one thread at a time each; the table lookup is what needs the lock.
MemFile* Find(HMMIO h) {
    std::lock_guard lock(TheFiles().mutex);
    return TheFiles().table.Find(reinterpret_cast<std::uintptr_t>(h));
}

// Assembles a little-endian value from the highest byte down, whatever the host's byte order or
// the alignment of the offset. Bytes 10 02 00 00 (hex) give 0x210. The caller must ensure that
// four bytes exist at the offset.
DWORD ReadDword(const MemFile& f, std::size_t at) {
    DWORD v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(f.data[at + std::size_t(i)]);
    }
    return v;
}

void WriteDword(MemFile& f, std::size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) {
        f.data[at + std::size_t(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

// These two ids carry a four-byte type at the start of their data, which the descend code has to
// read and step over.
bool IsContainer(FOURCC id) {
    return id == FOURCC_RIFF || id == FOURCC_LIST;
}

HMMIO Fail(LPMMIOINFO info, UINT error) {
    if (info) {
        info->wErrorRet = error;
    }
    return nullptr;
}

}  // namespace

// Opens either a caller's buffer (FOURCC_MEM, no name) or a named file, which can only be read.
// Failures return null and, when info is given, leave the reason in wErrorRet.
HMMIO mmioOpen(LPSTR name, LPMMIOINFO info, DWORD flags) {
    auto file = std::make_unique<MemFile>();
    const DWORD access = flags & 0x3;
    if (access > MMIO_READWRITE) {
        return Fail(info, MMIOERR_CANNOTOPEN);
    }
    if (info && info->fccIOProc == FOURCC_MEM) {
        // An empty buffer may have a null pointer; a null pointer with a positive size is refused,
        // as is a negative size, which would turn huge in the cast below.
        if (name || info->cchBuffer < 0 || (!info->pchBuffer && info->cchBuffer > 0)) {
            return Fail(info, MMIOERR_CANNOTOPEN);
        }
        // The buffer is used in place, so it must stay valid until the handle is closed, and
        // writes show up in it directly.
        file->data = info->pchBuffer;
        file->size = std::size_t(info->cchBuffer);
        file->writable = access != MMIO_READ;
    } else {
        if (!name || access != MMIO_READ ||
            (info && info->fccIOProc != 0 && info->fccIOProc != FOURCC_DOS)) {
            return Fail(info, MMIOERR_CANNOTOPEN);
        }
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            return Fail(info, MMIOERR_FILENOTFOUND);
        }
        file->owned.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Positions and counts are returned as LONG, so a larger file could not be reported
        // correctly.
        if (file->owned.size() > 0x7FFFFFFF) {
            return Fail(info, MMIOERR_OUTOFMEMORY);
        }
        // Taken only after the vector is filled, since filling may move its storage. The MemFile
        // itself stays put afterwards: only the unique_ptr to it is moved into the table.
        file->data = file->owned.data();
        file->size = file->owned.size();
    }
    HMMIO h;
    {
        std::lock_guard lock(TheFiles().mutex);
        h = reinterpret_cast<HMMIO>(TheFiles().table.Add(std::move(file)));
    }
    if (info) {
        info->wErrorRet = 0;
        info->hmmio = h;
    }
    return h;
}

MMRESULT mmioClose(HMMIO h, UINT) {
    std::lock_guard lock(TheFiles().mutex);
    return TheFiles().table.Remove(reinterpret_cast<std::uintptr_t>(h)) ? MMSYSERR_NOERROR
                                                                        : MMSYSERR_INVALHANDLE;
}

// Reads up to the end of the file and returns the number of bytes copied: at position 8 of 10, a
// request for 5 yields 2. At the end it returns 0; -1 is kept for bad arguments.
LONG mmioRead(HMMIO h, HPSTR buffer, LONG count) {
    MemFile* f = Find(h);
    if (!f || count < 0 || (count > 0 && !buffer)) {
        return -1;
    }
    const std::size_t n = std::min(std::size_t(count), f->size - f->pos);
    if (n > 0) {
        std::memcpy(buffer, f->data + f->pos, n);
    }
    f->pos += n;
    return LONG(n);
}

LONG mmioWrite(HMMIO h, const char* buffer, LONG count) {
    MemFile* f = Find(h);
    if (!f || !f->writable || count < 0 || (count > 0 && !buffer)) {
        return -1;
    }
    // A write is cut at the end of the buffer like a read, so the caller has to compare the
    // returned count with the one it asked for.
    const std::size_t n = std::min(std::size_t(count), f->size - f->pos);
    if (n > 0) {
        // The source may lie inside the same memory file, so the ranges can overlap.
        std::memmove(f->data + f->pos, buffer, n);
    }
    f->pos += n;
    return LONG(n);
}

LONG mmioSeek(HMMIO h, LONG offset, int origin) {
    MemFile* f = Find(h);
    if (!f) {
        return -1;
    }
    long long base;
    switch (origin) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = static_cast<long long>(f->pos);
            break;
        case SEEK_END:
            base = static_cast<long long>(f->size);
            break;
        default:
            return -1;
    }
    // Computed in 64 bits so that base plus offset cannot overflow. The end itself is a valid
    // position, but a target outside the file fails and leaves the position unchanged.
    const long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(f->size)) {
        return -1;
    }
    f->pos = std::size_t(target);
    return LONG(target);
}

// Scans forward from the current position, one chunk header at a time, for the first chunk that
// fits the flags, without entering the containers it passes. On failure neither the position nor
// *chunk is changed.
MMRESULT mmioDescend(HMMIO h, LPMMCKINFO chunk, const MMCKINFO* parent, UINT flags) {
    MemFile* f = Find(h);
    if (!f) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!chunk) {
        return MMSYSERR_INVALPARAM;
    }
    // Chunks of this level end at the parent's end, and never past the file.
    std::size_t end = f->size;
    if (parent) {
        // Added in 64 bits because offset plus size can exceed 32 bits. A parent that claims more
        // than the file holds is limited by the file size.
        const std::uint64_t parentEnd = std::uint64_t(parent->dwDataOffset) + parent->cksize;
        if (parentEnd < end) {
            end = std::size_t(parentEnd);
        }
    }
    const FOURCC wantId = chunk->ckid;
    const FOURCC wantType = chunk->fccType;
    const std::size_t start = f->pos;
    std::size_t at = f->pos;
    for (;;) {
        // The pad byte can carry the scan one past the end, so this is tested before the unsigned
        // subtraction. A header needs 8 bytes.
        if (at > end || end - at < 8) {
            break;
        }
        MMCKINFO ck{};
        ck.ckid = ReadDword(*f, at);
        ck.cksize = ReadDword(*f, at + 4);
        ck.dwDataOffset = DWORD(at + 8);
        const std::uint64_t dataEnd = std::uint64_t(at) + 8 + ck.cksize;
        if (dataEnd > end) {
            break;  // truncated: it does not fit its parent or the file
        }
        const bool container = IsContainer(ck.ckid);
        if (container) {
            // Too small to hold the type, so reading it would take bytes beyond the chunk.
            if (ck.cksize < 4) {
                break;
            }
            ck.fccType = ReadDword(*f, at + 8);
        }
        bool match;
        // With several search flags set, the first one in this order decides; with none, the next
        // chunk is accepted whatever it is.
        if (flags & MMIO_FINDCHUNK) {
            match = ck.ckid == wantId;
        } else if (flags & MMIO_FINDRIFF) {
            match = ck.ckid == FOURCC_RIFF && ck.fccType == wantType;
        } else if (flags & MMIO_FINDLIST) {
            match = ck.ckid == FOURCC_LIST && ck.fccType == wantType;
        } else {
            match = true;
        }
        if (match) {
            *chunk = ck;
            // Inside a container the position goes past the type to the first subchunk; otherwise
            // it is the first data byte.
            f->pos = ck.dwDataOffset + (container ? 4 : 0);
            return MMSYSERR_NOERROR;
        }
        // On to the next chunk of this level: data padded to an even size.
        at = std::size_t(dataEnd + (ck.cksize & 1));
    }
    f->pos = start;
    return MMIOERR_CHUNKNOTFOUND;
}

// Leaves a chunk by moving to the byte after its data and padding. With MMIO_DIRTY set it first
// writes the real size into the header.
MMRESULT mmioAscend(HMMIO h, LPMMCKINFO chunk, UINT) {
    MemFile* f = Find(h);
    if (!f) {
        return MMSYSERR_INVALHANDLE;
    }
    // The 8 header bytes lie before the data, so a smaller offset cannot be valid, and the size
    // field could not be reached at offset - 4.
    if (!chunk || chunk->dwDataOffset < 8 || chunk->dwDataOffset > f->size) {
        return MMSYSERR_INVALPARAM;
    }
    if (chunk->dwFlags & MMIO_DIRTY) {
        // A chunk written by the caller: its size is what lies between its start and here.
        if (!f->writable || f->pos < chunk->dwDataOffset) {
            return MMIOERR_CANNOTWRITE;
        }
        // With data at 20 and the position at 27, size 7 is stored at 16 and the position then
        // moves to 28.
        chunk->cksize = DWORD(f->pos - chunk->dwDataOffset);
        WriteDword(*f, chunk->dwDataOffset - 4, chunk->cksize);
        chunk->dwFlags &= ~DWORD(MMIO_DIRTY);
    }
    std::uint64_t next = std::uint64_t(chunk->dwDataOffset) + chunk->cksize;
    next += chunk->cksize & 1;
    if (next > f->size) {
        next = f->size;  // a missing pad byte at the very end
    }
    f->pos = std::size_t(next);
    return MMSYSERR_NOERROR;
}

FOURCC mmioStringToFOURCC(LPCSTR text, UINT) {
    char c[4] = {' ', ' ', ' ', ' '};
    // Short text is padded with blanks, so "WAV" becomes 'W', 'A', 'V', ' '. Null or empty text
    // gives four blanks, and characters after the fourth are ignored.
    for (int i = 0; text && i < 4 && text[i]; ++i) {
        c[i] = text[i];
    }
    return mmioFOURCC(c[0], c[1], c[2], c[3]);
}
