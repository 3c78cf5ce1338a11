// Memory files and RIFF chunks: well-formed wave images and damaged ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "mmsystem/mmsystem.h"

namespace {

using Bytes = std::vector<char>;

// Appends the value least significant byte first, the order RIFF sizes use, whatever the host's
// own order. 300, or 0x12C, becomes 2C 01 00 00.
void PutDword(Bytes& b, DWORD v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(char((v >> (8 * i)) & 0xFF));
    }
}

// Copies exactly four characters and no terminator, so a shorter name must carry its spaces, as in
// "fmt ".
void PutId(Bytes& b, const char* id) {
    b.insert(b.end(), id, id + 4);
}

// A chunk with its size as stated (may lie) and its data, padded to even.
void PutChunk(Bytes& b, const char* id, const Bytes& data, long long statedSize = -1) {
    PutId(b, id);
    // Any negative stated size means the true one. A lie such as 0xFFFFFFFF therefore has to
    // arrive as a positive long long and is narrowed to 32 bits only here.
    PutDword(b, statedSize < 0 ? DWORD(data.size()) : DWORD(statedSize));
    b.insert(b.end(), data.begin(), data.end());
    // The pad byte is written but not counted in the size field, so a reader has to work it out
    // from an odd size.
    if (data.size() & 1) {
        b.push_back(0);
    }
}

// Copies the structure's raw bytes as the chunk data. The offsets expected by the tests rely on it
// being 16 bytes long.
Bytes PcmFormat() {
    Bytes f;
    PCMWAVEFORMAT pcm{};
    pcm.wf.wFormatTag = WAVE_FORMAT_PCM;
    pcm.wf.nChannels = 1;
    pcm.wf.nSamplesPerSec = 11025;
    pcm.wf.nAvgBytesPerSec = 11025;
    pcm.wf.nBlockAlign = 1;
    pcm.wBitsPerSample = 8;
    const char* p = reinterpret_cast<const char*>(&pcm);
    f.assign(p, p + sizeof pcm);
    return f;
}

// Each byte depends only on its index, so a test can rebuild the expected data with another call.
// As 7 is odd, the values do not repeat within 256 bytes, and data read from a slightly wrong
// offset compares unequal.
Bytes Samples(std::size_t n) {
    Bytes s(n);
    for (std::size_t i = 0; i < n; ++i) {
        s[i] = char(i * 7 + 1);
    }
    return s;
}

// RIFF "WAVE" around the given inner chunks; riffSize < 0 states the true size.
Bytes Riff(const Bytes& inner, const char* form = "WAVE", long long riffSize = -1) {
    Bytes body;
    PutId(body, form);
    // The form type is part of the RIFF chunk's data, so the true size is 4 plus the inner chunks.
    body.insert(body.end(), inner.begin(), inner.end());
    Bytes file;
    PutChunk(file, "RIFF", body, riffSize);
    return file;
}

// The "fmt " header lies at offset 12 and its data at 20, the "data" header at 36 and the samples
// at 44. With 100 samples the image has 144 bytes and a RIFF size of 136.
Bytes WellFormedWave(std::size_t samples = 100) {
    Bytes inner;
    PutChunk(inner, "fmt ", PcmFormat());
    PutChunk(inner, "data", Samples(samples));
    return Riff(inner);
}

// Gives the memory file a pointer to the vector's own storage, so the vector must stay alive and
// unresized until the handle is closed.
HMMIO OpenMem(Bytes& bytes, MMIOINFO* infoOut = nullptr) {
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = bytes.data();
    info.cchBuffer = LONG(bytes.size());
    HMMIO h = mmioOpen(nullptr, &info, MMIO_READ);
    if (infoOut) {
        *infoOut = info;
    }
    return h;
}

// Parses a wave image as the sound player does; returns the step that failed (empty on success)
// and the data chunk found.
std::string ParseWave(Bytes& bytes, MMCKINFO* dataOut = nullptr) {
    HMMIO h = OpenMem(bytes);
    if (!h) {
        return "open";
    }
    std::string failed;
    MMCKINFO riff{};
    // The type to look for goes in before the call: fccType for MMIO_FINDRIFF, ckid for
    // MMIO_FINDCHUNK.
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    MMCKINFO ck{};
    char fmt[16] = {};
    // Each condition performs one step and is reached only if those before it succeeded, so the
    // first failure gives the result. The initialisers set the next chunk id just before its
    // search.
    if (mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) {
        failed = "riff";
    } else if (ck.ckid = mmioFOURCC('f', 'm', 't', ' ');
               mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
        failed = "fmt";
    } else if (mmioRead(h, fmt, 16) != 16) {
        failed = "read fmt";
    } else if (mmioAscend(h, &ck, 0) != MMSYSERR_NOERROR) {
        failed = "ascend";
    } else if (ck.ckid = mmioFOURCC('d', 'a', 't', 'a');
               mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
        failed = "data";
    } else if (dataOut) {
        *dataOut = ck;
    }
    // Reached after a failed step too, so damaged images also check that the handle closes
    // properly.
    EXPECT_EQ(mmioClose(h, 0), MMSYSERR_NOERROR);
    return failed;
}

TEST(MmioRiff, DescendsIntoWellFormedWave) {
    Bytes bytes = WellFormedWave(100);
    HMMIO h = OpenMem(bytes);
    ASSERT_NE(h, nullptr);

    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    ASSERT_EQ(mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF), MMSYSERR_NOERROR);
    EXPECT_EQ(riff.ckid, FOURCC_RIFF);
    EXPECT_EQ(riff.cksize, bytes.size() - 8);
    EXPECT_EQ(riff.dwDataOffset, 8u);  // the form type
    // Descending into a RIFF chunk also passes the form type: 8 bytes of header and 4 of type.
    EXPECT_EQ(mmioSeek(h, 0, SEEK_CUR), 12);

    MMCKINFO fmt{};
    fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
    ASSERT_EQ(mmioDescend(h, &fmt, &riff, MMIO_FINDCHUNK), MMSYSERR_NOERROR);
    EXPECT_EQ(fmt.cksize, 16u);
    // The chunk starts at 12 and its header takes 8 bytes.
    EXPECT_EQ(fmt.dwDataOffset, 20u);
    PCMWAVEFORMAT pcm{};
    ASSERT_EQ(mmioRead(h, reinterpret_cast<HPSTR>(&pcm), sizeof pcm), LONG(sizeof pcm));
    EXPECT_EQ(pcm.wf.nSamplesPerSec, 11025u);
    EXPECT_EQ(pcm.wBitsPerSample, 8);
    ASSERT_EQ(mmioAscend(h, &fmt, 0), MMSYSERR_NOERROR);
    // The data at 20 plus its 16 bytes, which is where the next chunk header starts.
    EXPECT_EQ(mmioSeek(h, 0, SEEK_CUR), 36);

    MMCKINFO data{};
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    ASSERT_EQ(mmioDescend(h, &data, &riff, MMIO_FINDCHUNK), MMSYSERR_NOERROR);
    EXPECT_EQ(data.cksize, 100u);
    EXPECT_EQ(data.dwDataOffset, 44u);
    char samples[100];
    ASSERT_EQ(mmioRead(h, samples, 100), 100);
    EXPECT_EQ(std::memcmp(samples, Samples(100).data(), 100), 0);
    // At the end: nothing more to read, and no chunk after the last one.
    EXPECT_EQ(mmioRead(h, samples, 10), 0);
    ASSERT_EQ(mmioAscend(h, &data, 0), MMSYSERR_NOERROR);
    MMCKINFO more{};
    more.ckid = mmioFOURCC('d', 'a', 't', 'a');
    // The samples end at 44 + 100 = 144, the end of the parent as well, so the search has nothing
    // left to examine.
    EXPECT_EQ(mmioDescend(h, &more, &riff, MMIO_FINDCHUNK), MMIOERR_CHUNKNOTFOUND);
    EXPECT_EQ(mmioClose(h, 0), MMSYSERR_NOERROR);
}

// Both "junk" and "LIST" hold 5 bytes. "junk" has its data at 44 to 48 and a pad at 49, so "LIST"
// starts at 50 and "data" at 64. A search that ignored the pads would read its next header one
// byte early.
TEST(MmioRiff, FindChunkSkipsOddSizedChunksAndTheirPadByte) {
    Bytes inner;
    PutChunk(inner, "fmt ", PcmFormat());
    PutChunk(inner, "junk", Samples(5));  // odd: one pad byte follows
    PutChunk(inner, "LIST", Bytes{'I', 'N', 'F', 'O', 'x'});
    PutChunk(inner, "data", Samples(33));
    Bytes bytes = Riff(inner);
    MMCKINFO data{};
    ASSERT_EQ(ParseWave(bytes, &data), "");
    EXPECT_EQ(data.cksize, 33u);
    EXPECT_EQ(std::memcmp(bytes.data() + data.dwDataOffset, Samples(33).data(), 33), 0);
}

TEST(MmioRiff, DescendWithoutFlagsTakesTheNextChunkAndAscendSkipsItsPad) {
    Bytes inner;
    PutChunk(inner, "abcd", Samples(3));
    PutChunk(inner, "efgh", Samples(2));
    Bytes bytes = Riff(inner, "TEST");
    HMMIO h = OpenMem(bytes);
    ASSERT_NE(h, nullptr);
    MMCKINFO riff{}, ck{};
    // With no flags nothing is searched for: the chunk at the current position is taken and its
    // id, size and form type are filled in.
    ASSERT_EQ(mmioDescend(h, &riff, nullptr, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(riff.fccType, mmioFOURCC('T', 'E', 'S', 'T'));
    ASSERT_EQ(mmioDescend(h, &ck, &riff, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(ck.ckid, mmioFOURCC('a', 'b', 'c', 'd'));
    // Nothing of the chunk was read, so ascending has to cover its 3 data bytes and the pad: from
    // 20 to 24, where "efgh" begins.
    ASSERT_EQ(mmioAscend(h, &ck, 0), MMSYSERR_NOERROR);
    ASSERT_EQ(mmioDescend(h, &ck, &riff, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(ck.ckid, mmioFOURCC('e', 'f', 'g', 'h'));
    EXPECT_EQ(ck.cksize, 2u);
    mmioClose(h, 0);
}

// One damaged image and the step name that ParseWave must return for it.
struct DamagedCase {
    const char* name;
    Bytes bytes;
    const char* failsAt;
};

std::vector<DamagedCase> DamagedCases() {
    std::vector<DamagedCase> cases;
    Bytes good = WellFormedWave(100);
    {
        Bytes b = good;
        // 134 bytes remain, 126 of them after the RIFF header, which still states 136. The outer
        // chunk is therefore refused before the data chunk is looked at.
        b.resize(b.size() - 10);  // the data chunk runs past the end
        cases.push_back({"data_truncated", b, "riff"});
    }
    {
        Bytes inner;
        PutChunk(inner, "fmt ", PcmFormat());
        PutChunk(inner, "data", Samples(100), 5000);  // states more than there is
        // The RIFF size is the true one here, which leaves the data chunk's size as the only
        // fault.
        Bytes b = Riff(inner);
        cases.push_back({"data_size_past_buffer", b, "data"});
    }
    {
        Bytes inner;
        PutChunk(inner, "fmt ", PcmFormat());
        PutChunk(inner, "data", Samples(100));
        // The RIFF chunk claims less than its data chunk needs; the rest lies in the buffer.
        Bytes b = Riff(inner, "WAVE", 4 + 24 + 8 + 50);
        // The stated size is 86, so the parent ends at offset 94, while the data chunk runs from
        // 44 to 144.
        cases.push_back({"data_past_parent", b, "data"});
    }
    {
        Bytes inner;
        PutChunk(inner, "fmt ", PcmFormat());
        // In 32 bits 44 + 0xFFFFFFFF wraps to 43, so an end computed that way would seem to lie
        // inside the buffer.
        PutChunk(inner, "data", Samples(100), 0xFFFFFFFFLL);
        Bytes b = Riff(inner);
        cases.push_back({"data_size_overflows", b, "data"});
    }
    {
        Bytes inner;
        // Here 20 + 0xFFFFFFF8 wraps to 12, the start of this very chunk.
        PutChunk(inner, "fmt ", PcmFormat(), 0xFFFFFFF8LL);
        Bytes b = Riff(inner);
        cases.push_back({"fmt_size_huge", b, "fmt"});
    }
    {
        Bytes b = good;
        b.resize(b.size() - 10);
        // 134 - 8 = 126 fits in the lowest size byte, and the upper two are already zero. The
        // parent now matches the buffer, but the data chunk states 100 bytes where 90 are left.
        b[4] = char(b.size() - 8);  // RIFF size fixed up, data still runs past
        b[5] = 0;
        cases.push_back({"data_truncated_riff_fixed", b, "data"});
    }
    {
        Bytes inner;
        PutChunk(inner, "data", Samples(10));
        cases.push_back({"no_fmt", Riff(inner), "fmt"});
    }
    {
        Bytes inner;
        PutChunk(inner, "fmt ", PcmFormat());
        cases.push_back({"no_data", Riff(inner), "data"});
    }
    {
        Bytes inner;
        // The parentheses matter: they make ten zero bytes, where braces would make a list of two.
        PutChunk(inner, "fmt ", Bytes(10, 0));  // the last chunk, so the read runs out
        cases.push_back({"fmt_short", Riff(inner), "read fmt"});
    }
    cases.push_back({"other_form", Riff(Bytes{}, "AVI "), "riff"});
    // Opening a buffer of length zero is expected to succeed, so the failure shows only at the
    // first descend.
    cases.push_back({"empty", Bytes{}, "riff"});
    // Six bytes, fewer than the eight of a chunk header.
    cases.push_back({"header_only", Bytes{'R', 'I', 'F', 'F', 4, 0}, "riff"});
    {
        Bytes b;
        PutChunk(b, "RIFF", Bytes{'W', 'A'});  // too small for a form type
        cases.push_back({"riff_without_form", b, "riff"});
    }
    return cases;
}

TEST(MmioRiff, DamagedImagesFailAtTheirFaultWithoutReadingPastTheBuffer) {
    for (DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        // Exactly sized copies, so a read past the end shows under the address sanitizer.
        std::vector<char> exact(c.bytes.begin(), c.bytes.end());
        // ParseWave returns a std::string, so the step names are compared as text and not as
        // pointers.
        EXPECT_EQ(ParseWave(exact), c.failsAt);
    }
}

// The search has to walk over both chunks before it gives up, so the position must be put back to
// 12, just after the form type.
TEST(MmioRiff, FailedDescendKeepsThePosition) {
    Bytes bytes = WellFormedWave(10);
    HMMIO h = OpenMem(bytes);
    ASSERT_NE(h, nullptr);
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    ASSERT_EQ(mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF), MMSYSERR_NOERROR);
    const LONG at = mmioSeek(h, 0, SEEK_CUR);
    MMCKINFO ck{};
    ck.ckid = mmioFOURCC('n', 'o', 'n', 'e');
    EXPECT_EQ(mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK), MMIOERR_CHUNKNOTFOUND);
    EXPECT_EQ(mmioSeek(h, 0, SEEK_CUR), at);
    mmioClose(h, 0);
}

TEST(MmioMemoryFile, ReadAndSeekStayInsideTheBuffer) {
    Bytes bytes = Samples(20);
    HMMIO h = OpenMem(bytes);
    ASSERT_NE(h, nullptr);
    char buf[32];
    EXPECT_EQ(mmioSeek(h, 15, SEEK_SET), 15);
    // Only 20 - 15 = 5 bytes are left, and a short read returns that count rather than an error.
    EXPECT_EQ(mmioRead(h, buf, 32), 5);
    EXPECT_EQ(buf[0], Samples(20)[15]);
    EXPECT_EQ(mmioSeek(h, -4, SEEK_END), 16);
    EXPECT_EQ(mmioSeek(h, 2, SEEK_CUR), 18);
    EXPECT_EQ(mmioSeek(h, 21, SEEK_SET), -1);
    EXPECT_EQ(mmioSeek(h, -1, SEEK_SET), -1);
    EXPECT_EQ(mmioSeek(h, 0, 7), -1);
    // The three refused seeks left the position at 18.
    EXPECT_EQ(mmioSeek(h, 0, SEEK_CUR), 18);
    EXPECT_EQ(mmioRead(h, buf, -1), -1);
    // A read-only memory file refuses writes.
    EXPECT_EQ(mmioWrite(h, "ab", 2), -1);
    EXPECT_EQ(mmioClose(h, 0), MMSYSERR_NOERROR);
}

TEST(MmioMemoryFile, ClosedOrForgedHandlesFailCleanly) {
    Bytes bytes = Samples(8);
    HMMIO h = OpenMem(bytes);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(mmioClose(h, 0), MMSYSERR_NOERROR);
    char buf[4];
    MMCKINFO ck{};
    EXPECT_EQ(mmioRead(h, buf, 4), -1);
    EXPECT_EQ(mmioSeek(h, 0, SEEK_SET), -1);
    EXPECT_EQ(mmioDescend(h, &ck, nullptr, 0), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(mmioAscend(h, &ck, 0), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(mmioClose(h, 0), MMSYSERR_INVALHANDLE);
    // A value that was never handed out as a handle must be refused as well.
    EXPECT_EQ(mmioRead(reinterpret_cast<HMMIO>(std::uintptr_t(0x1234)), buf, 4), -1);
}

TEST(MmioMemoryFile, OpenRefusesMissingBuffersAndFiles) {
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    // States ten bytes but leaves the buffer pointer null.
    info.cchBuffer = 10;
    EXPECT_EQ(mmioOpen(nullptr, &info, MMIO_READ), nullptr);
    // mmioOpen returns just a null handle, so the reason comes back through wErrorRet.
    EXPECT_NE(info.wErrorRet, 0u);

    MMIOINFO none{};
    char missing[] = "/nonexistent/dir/sound.wav";
    EXPECT_EQ(mmioOpen(missing, &none, MMIO_READ), nullptr);
    EXPECT_EQ(none.wErrorRet, UINT(MMIOERR_FILENOTFOUND));
    EXPECT_EQ(mmioOpen(nullptr, nullptr, MMIO_READ), nullptr);
}

TEST(MmioMemoryFile, WritableFileWritesInPlaceAndAscendFixesDirtyChunkSize) {
    Bytes bytes(32, 0);
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = bytes.data();
    info.cchBuffer = LONG(bytes.size());
    HMMIO h = mmioOpen(nullptr, &info, MMIO_READWRITE);
    ASSERT_NE(h, nullptr);
    // The chunk header by hand: the id and a size of zero, to be corrected on ascending. The
    // explicit length is needed because the literal contains zero bytes.
    ASSERT_EQ(mmioWrite(h, "abcd\0\0\0\0", 8), 8);
    MMCKINFO ck{};
    ck.ckid = mmioFOURCC('a', 'b', 'c', 'd');
    ck.dwDataOffset = 8;
    // This flag is what makes mmioAscend rewrite the size. The position is 11 after the next write
    // and the data starts at 8, so 3 goes into the size field at offset 4.
    ck.dwFlags = MMIO_DIRTY;
    ASSERT_EQ(mmioWrite(h, "xyz", 3), 3);
    ASSERT_EQ(mmioAscend(h, &ck, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(ck.cksize, 3u);
    EXPECT_EQ(bytes[4], 3);
    // Writes stop at the end of the buffer.
    EXPECT_EQ(mmioSeek(h, 30, SEEK_SET), 30);
    // From 30 to the end at 32 there is room for two of the four bytes.
    EXPECT_EQ(mmioWrite(h, "0123", 4), 2);
    mmioClose(h, 0);
}

TEST(MmioMemoryFile, NamedFileIsReadIntoMemory) {
    const lab_testing::TempDir temp("mmio_named");
    Bytes bytes = WellFormedWave(10);
    const std::string path = temp.Write("mmio_named.wav", bytes).string();
    // mmioOpen takes a pointer to non-const characters, hence a copy that can be modified.
    std::string name = path;
    HMMIO h = mmioOpen(name.data(), nullptr, MMIO_READ);
    ASSERT_NE(h, nullptr);
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    EXPECT_EQ(mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF), MMSYSERR_NOERROR);
    EXPECT_EQ(riff.cksize, bytes.size() - 8);
    mmioClose(h, 0);
}

TEST(MmioFourcc, PacksCharactersLowByteFirst) {
    // 'R' is 0x52 and lands in the lowest byte, so the id has the same byte order in memory as in
    // the file on a little-endian machine.
    EXPECT_EQ(mmioFOURCC('R', 'I', 'F', 'F'), 0x46464952u);
    EXPECT_EQ(FOURCC_MEM, mmioFOURCC('M', 'E', 'M', ' '));
    EXPECT_EQ(mmioStringToFOURCC("ab", 0), mmioFOURCC('a', 'b', ' ', ' '));
}

}  // namespace
