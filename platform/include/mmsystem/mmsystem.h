// The multimedia subset: timers, wave output and memory files with RIFF chunks.
#pragma once

#include <cstdint>
#include <cstdio>

#include "win/windef.h"

using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using MMRESULT = UINT;
using MMVERSION = UINT;
using FOURCC = DWORD;
using HPSTR = char*;

// ---- Errors -------------------------------------------------------------------------------

#define MMSYSERR_BASE 0
#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_NOTENABLED 3
#define MMSYSERR_ALLOCATED 4
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_NOMEM 7
#define MMSYSERR_NOTSUPPORTED 8
#define MMSYSERR_BADERRNUM 9
#define MMSYSERR_INVALFLAG 10
#define MMSYSERR_INVALPARAM 11

#define WAVERR_BASE 32
#define WAVERR_BADFORMAT (WAVERR_BASE + 0)
#define WAVERR_STILLPLAYING (WAVERR_BASE + 1)
#define WAVERR_UNPREPARED (WAVERR_BASE + 2)
#define WAVERR_SYNC (WAVERR_BASE + 3)

#define TIMERR_BASE 96
#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO (TIMERR_BASE + 1)
#define TIMERR_STRUCT (TIMERR_BASE + 33)

#define MMIOERR_BASE 256
#define MMIOERR_FILENOTFOUND (MMIOERR_BASE + 1)
#define MMIOERR_OUTOFMEMORY (MMIOERR_BASE + 2)
#define MMIOERR_CANNOTOPEN (MMIOERR_BASE + 3)
#define MMIOERR_CANNOTCLOSE (MMIOERR_BASE + 4)
#define MMIOERR_CANNOTREAD (MMIOERR_BASE + 5)
#define MMIOERR_CANNOTWRITE (MMIOERR_BASE + 6)
#define MMIOERR_CANNOTSEEK (MMIOERR_BASE + 7)
#define MMIOERR_CANNOTEXPAND (MMIOERR_BASE + 8)
#define MMIOERR_CHUNKNOTFOUND (MMIOERR_BASE + 9)
#define MMIOERR_UNBUFFERED (MMIOERR_BASE + 10)

// ---- Time formats -------------------------------------------------------------------------

#define TIME_MS 0x0001
#define TIME_SAMPLES 0x0002
#define TIME_BYTES 0x0004

struct MMTIME {
    UINT wType;
    union {
        DWORD ms;
        DWORD sample;
        DWORD cb;
        DWORD ticks;
    } u;
};
using LPMMTIME = MMTIME*;

// ---- Timers -------------------------------------------------------------------------------

#define TIME_ONESHOT 0x0000
#define TIME_PERIODIC 0x0001
#define TIME_CALLBACK_FUNCTION 0x0000

struct TIMECAPS {
    UINT wPeriodMin;
    UINT wPeriodMax;
};
using LPTIMECAPS = TIMECAPS*;

// Runs on the timer thread, never on the GUI thread: it may only post messages.
using LPTIMECALLBACK = void(CALLBACK*)(UINT timerId, UINT msg, DWORD_PTR user, DWORD_PTR dw1,
                                       DWORD_PTR dw2);

MMRESULT timeGetDevCaps(LPTIMECAPS caps, UINT size);
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);
// An event id (never 0), or 0 when refused: delay outside the caps, no callback, or all 16
// timers in use. A periodic event keeps its phase; when its thread is late by more than a
// period, it calls once and goes on with the next period still ahead.
MMRESULT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user,
                      UINT flags);
// Stops the event; once it returns, the event's callback is not running (unless called from
// that callback itself).
MMRESULT timeKillEvent(UINT id);
DWORD timeGetTime();
MMRESULT timeGetSystemTime(LPMMTIME time, UINT size);

// ---- Wave output --------------------------------------------------------------------------

DECLARE_HANDLE(HWAVEOUT);
using LPHWAVEOUT = HWAVEOUT*;

#define WAVE_MAPPER (static_cast<UINT>(-1))
#define MAXPNAMELEN 32

#define WAVE_FORMAT_PCM 1
#define WAVE_INVALIDFORMAT 0x00000000
#define WAVE_FORMAT_1M08 0x00000001
#define WAVE_FORMAT_1S08 0x00000002
#define WAVE_FORMAT_1M16 0x00000004
#define WAVE_FORMAT_1S16 0x00000008
#define WAVE_FORMAT_2M08 0x00000010
#define WAVE_FORMAT_2S08 0x00000020
#define WAVE_FORMAT_2M16 0x00000040
#define WAVE_FORMAT_2S16 0x00000080
#define WAVE_FORMAT_4M08 0x00000100
#define WAVE_FORMAT_4S08 0x00000200
#define WAVE_FORMAT_4M16 0x00000400
#define WAVE_FORMAT_4S16 0x00000800

#define WAVECAPS_PITCH 0x0001
#define WAVECAPS_PLAYBACKRATE 0x0002
#define WAVECAPS_VOLUME 0x0004
#define WAVECAPS_LRVOLUME 0x0008
#define WAVECAPS_SYNC 0x0010

// waveOutOpen flags.
#define WAVE_FORMAT_QUERY 0x0001
#define WAVE_ALLOWSYNC 0x0002
#define CALLBACK_TYPEMASK 0x00070000
#define CALLBACK_NULL 0x00000000
#define CALLBACK_WINDOW 0x00010000
#define CALLBACK_TASK 0x00020000
#define CALLBACK_FUNCTION 0x00030000

// Notifications: posted to a CALLBACK_WINDOW window with wParam = the device and, for
// MM_WOM_DONE, lParam = the WAVEHDR; given to a CALLBACK_FUNCTION as WOM_*.
#define MM_WOM_OPEN 0x3BB
#define MM_WOM_CLOSE 0x3BC
#define MM_WOM_DONE 0x3BD
#define WOM_OPEN MM_WOM_OPEN
#define WOM_CLOSE MM_WOM_CLOSE
#define WOM_DONE MM_WOM_DONE

using LPWAVECALLBACK = void(CALLBACK*)(HWAVEOUT device, UINT msg, DWORD_PTR instance,
                                       DWORD_PTR param1, DWORD_PTR param2);

#pragma pack(push, 1)
struct WAVEFORMAT {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
};
struct PCMWAVEFORMAT {
    WAVEFORMAT wf;
    WORD wBitsPerSample;
};
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMAT) == 14 && sizeof(PCMWAVEFORMAT) == 16 &&
              sizeof(WAVEFORMATEX) == 18);
using LPWAVEFORMAT = WAVEFORMAT*;
using LPPCMWAVEFORMAT = PCMWAVEFORMAT*;
using LPWAVEFORMATEX = WAVEFORMATEX*;

struct WAVEHDR {
    LPSTR lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    DWORD dwLoops;
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};
using LPWAVEHDR = WAVEHDR*;

#define WHDR_DONE 0x00000001
#define WHDR_PREPARED 0x00000002
#define WHDR_BEGINLOOP 0x00000004
#define WHDR_ENDLOOP 0x00000008
#define WHDR_INQUEUE 0x00000010

struct WAVEOUTCAPS {
    WORD wMid;
    WORD wPid;
    MMVERSION vDriverVersion;
    char szPname[MAXPNAMELEN];
    DWORD dwFormats;
    WORD wChannels;
    DWORD dwSupport;
};
using LPWAVEOUTCAPS = WAVEOUTCAPS*;

UINT waveOutGetNumDevs();
MMRESULT waveOutGetDevCaps(UINT device, LPWAVEOUTCAPS caps, UINT size);
// The format is read as PCMWAVEFORMAT (16 bytes) for PCM; other tags are refused.
MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, const WAVEFORMAT* format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags);
MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, const WAVEFORMATEX* format,
                     DWORD_PTR callback, DWORD_PTR instance, DWORD flags);
MMRESULT waveOutClose(HWAVEOUT device);
MMRESULT waveOutPrepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT size);
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT size);
MMRESULT waveOutWrite(HWAVEOUT device, LPWAVEHDR header, UINT size);
MMRESULT waveOutReset(HWAVEOUT device);
MMRESULT waveOutPause(HWAVEOUT device);
MMRESULT waveOutRestart(HWAVEOUT device);
MMRESULT waveOutGetPosition(HWAVEOUT device, LPMMTIME time, UINT size);

// ---- Memory files and RIFF chunks ---------------------------------------------------------

DECLARE_HANDLE(HMMIO);

constexpr FOURCC mmioFOURCC(char c0, char c1, char c2, char c3) {
    return FOURCC(BYTE(c0)) | (FOURCC(BYTE(c1)) << 8) | (FOURCC(BYTE(c2)) << 16) |
           (FOURCC(BYTE(c3)) << 24);
}
#define FOURCC_RIFF mmioFOURCC('R', 'I', 'F', 'F')
#define FOURCC_LIST mmioFOURCC('L', 'I', 'S', 'T')
#define FOURCC_DOS mmioFOURCC('D', 'O', 'S', ' ')
#define FOURCC_MEM mmioFOURCC('M', 'E', 'M', ' ')

using LPMMIOPROC = LRESULT(CALLBACK*)(LPSTR info, UINT msg, LPARAM param1, LPARAM param2);

struct MMIOINFO {
    DWORD dwFlags;
    FOURCC fccIOProc;
    LPMMIOPROC pIOProc;
    UINT wErrorRet;
    HTASK htask;
    LONG cchBuffer;
    HPSTR pchBuffer;
    HPSTR pchNext;
    HPSTR pchEndRead;
    HPSTR pchEndWrite;
    LONG lBufOffset;
    LONG lDiskOffset;
    DWORD adwInfo[3];
    DWORD dwReserved1;
    DWORD dwReserved2;
    HMMIO hmmio;
};
using LPMMIOINFO = MMIOINFO*;

struct MMCKINFO {
    FOURCC ckid;
    DWORD cksize;
    FOURCC fccType;
    DWORD dwDataOffset;
    DWORD dwFlags;
};
using LPMMCKINFO = MMCKINFO*;

#define MMIO_READ 0x00000000
#define MMIO_WRITE 0x00000001
#define MMIO_READWRITE 0x00000002
#define MMIO_ALLOCBUF 0x00010000
#define MMIO_DIRTY 0x10000000

#define MMIO_FINDCHUNK 0x0010
#define MMIO_FINDRIFF 0x0020
#define MMIO_FINDLIST 0x0040
#define MMIO_CREATERIFF 0x0020
#define MMIO_CREATELIST 0x0040

// A memory file: info->fccIOProc = FOURCC_MEM, info->pchBuffer and info->cchBuffer describe the
// caller's buffer, name null. A named file is read whole into memory (MMIO_READ only). Null on
// failure, with info->wErrorRet telling why.
HMMIO mmioOpen(LPSTR name, LPMMIOINFO info, DWORD flags);
MMRESULT mmioClose(HMMIO file, UINT flags);
// Bytes read (0 at the end), or -1.
LONG mmioRead(HMMIO file, HPSTR buffer, LONG count);
// Bytes written inside the memory buffer (it does not grow), or -1.
LONG mmioWrite(HMMIO file, const char* buffer, LONG count);
// The new position, or -1 when it would leave the file.
LONG mmioSeek(HMMIO file, LONG offset, int origin);
// Reads the chunk header at the current position (MMIO_FINDCHUNK, MMIO_FINDRIFF and
// MMIO_FINDLIST search the chunks of this level, inside parent when given). A chunk that
// does not fit in its parent or in the file is not found.
MMRESULT mmioDescend(HMMIO file, LPMMCKINFO chunk, const MMCKINFO* parent, UINT flags);
// Moves past the end of the chunk (and its pad byte).
MMRESULT mmioAscend(HMMIO file, LPMMCKINFO chunk, UINT flags);
FOURCC mmioStringToFOURCC(LPCSTR text, UINT flags);
