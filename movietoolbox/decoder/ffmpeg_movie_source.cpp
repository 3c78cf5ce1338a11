// The movie decoder library: a movie file's picture track decoded with libavformat and
// libavcodec, frames converted with libswscale. The file is read through our own I/O, so only
// local files are ever opened and a demuxer cannot reach other files or the network.
#include "movie_source.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "platform/paths.h"

namespace movietoolbox {

namespace {

constexpr int kIoBufferSize = 32768;
// Containers a movie may come in.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,avi,matroska,webm";
// Further ahead than this, a jump seeks instead of decoding forward.
constexpr long kDecodeAheadMs = 2000;

int ReadFile(void* opaque, std::uint8_t* buffer, int size) {
    std::size_t n = std::fread(buffer, 1, std::size_t(size), static_cast<std::FILE*>(opaque));
    return n == 0 ? AVERROR_EOF : int(n);
}

std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence) {
    auto* file = static_cast<std::FILE*>(opaque);
    if (whence & AVSEEK_SIZE) {
        off_t here = ftello(file);
        if (here < 0 || fseeko(file, 0, SEEK_END) != 0) {
            return -1;
        }
        off_t size = ftello(file);
        fseeko(file, here, SEEK_SET);
        return size;
    }
    whence &= ~AVSEEK_FORCE;
    if (fseeko(file, off_t(offset), whence) != 0) {
        return -1;
    }
    return ftello(file);
}

// Demuxers that refer to further files get none.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

struct Decoder {
    std::FILE* file = nullptr;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scale = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* current = nullptr;
    AVFrame* lookahead = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1000};
    std::int64_t startPts = 0;
    int width = 0;
    int height = 0;
    long frameDuration = 40;

    bool draining = false;  // the end of the file was passed to the decoder
    bool ended = false;     // no further frame comes
    long lastStart = -1;
    bool haveCurrent = false;
    long currentStart = 0;
    bool haveLookahead = false;
    long lookaheadStart = 0;
    bool converted = false;  // pixels hold the current frame
    std::vector<std::uint32_t> pixels;

    ~Decoder() {
        sws_freeContext(scale);
        av_frame_free(&current);
        av_frame_free(&lookahead);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (file) {
            std::fclose(file);
        }
    }

    long ToMs(std::int64_t pts) const {
        return long(av_rescale_q(pts - startPts, timeBase, AVRational{1, 1000}));
    }

    // The next frame in decoding order into `out`.
    bool Next(AVFrame* out, long& start) {
        for (;;) {
            int err = avcodec_receive_frame(codec, out);
            if (err == 0) {
                std::int64_t pts = out->best_effort_timestamp;
                long ms = pts == AV_NOPTS_VALUE ? (lastStart < 0 ? 0 : lastStart + frameDuration)
                                                : std::max(0L, ToMs(pts));
                lastStart = ms;
                start = ms;
                return true;
            }
            if (err != AVERROR(EAGAIN) || draining) {
                ended = true;
                return false;
            }
            if (av_read_frame(format, packet) < 0) {
                avcodec_send_packet(codec, nullptr);
                draining = true;
                continue;
            }
            if (packet->stream_index == stream) {
                avcodec_send_packet(codec, packet);  // a damaged packet is skipped
            }
            av_packet_unref(packet);
        }
    }

    void Seek(long t) {
        std::int64_t ts = startPts + av_rescale_q(t, AVRational{1, 1000}, timeBase);
        if (av_seek_frame(format, stream, ts, AVSEEK_FLAG_BACKWARD) < 0) {
            av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD);
        }
        avcodec_flush_buffers(codec);
        av_frame_unref(current);
        av_frame_unref(lookahead);
        draining = ended = false;
        haveCurrent = haveLookahead = converted = false;
        lastStart = -1;
    }

    bool Show(long t) {
        bool cached = haveCurrent && t >= currentStart &&
                      (haveLookahead ? t < lookaheadStart : (ended || t <= currentStart));
        if (cached) {
            return true;
        }
        if (!haveCurrent || t < currentStart || t > currentStart + kDecodeAheadMs) {
            Seek(t);
        }
        for (;;) {
            if (!haveLookahead && !ended) {
                haveLookahead = Next(lookahead, lookaheadStart);
            }
            if (haveLookahead && (!haveCurrent || lookaheadStart <= t)) {
                av_frame_unref(current);
                av_frame_move_ref(current, lookahead);
                currentStart = lookaheadStart;
                haveCurrent = true;
                haveLookahead = false;
                converted = false;
                continue;
            }
            return haveCurrent;
        }
    }

    bool Convert() {
        if (converted) {
            return true;
        }
        if (current->width <= 0 || current->height <= 0 || current->format < 0) {
            return false;
        }
        scale = sws_getCachedContext(scale, current->width, current->height,
                                     AVPixelFormat(current->format), width, height, AV_PIX_FMT_BGRA,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale) {
            return false;
        }
        pixels.assign(std::size_t(width) * std::size_t(height), 0);
        std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(pixels.data()), nullptr, nullptr,
                                nullptr};
        int dstStride[4] = {width * 4, 0, 0, 0};
        if (sws_scale(scale, current->data, current->linesize, 0, current->height, dst,
                      dstStride) <= 0) {
            return false;
        }
        converted = true;
        return true;
    }

    // The end of the last frame, from the packets' times, for files that do not say.
    long ScanDuration() {
        long end = 0;
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && packet->pts != AV_NOPTS_VALUE) {
                long ms = ToMs(packet->pts);
                long length = packet->duration > 0
                                  ? long(av_rescale_q(packet->duration, timeBase, {1, 1000}))
                                  : frameDuration;
                end = std::max(end, ms + length);
            }
            av_packet_unref(packet);
        }
        av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD);
        return end;
    }
};

class FfmpegMovieSource final : public MovieSource {
  public:
    explicit FfmpegMovieSource(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {
        width_ = decoder_->width;
        height_ = decoder_->height;
        frameDuration_ = decoder_->frameDuration;
    }

    static MTErr Open(const std::string& path, std::unique_ptr<MovieSource>& source);
    const std::vector<std::uint32_t>* FrameAt(long t, long* start) override;

  private:
    std::unique_ptr<Decoder> decoder_;
};

MTErr FfmpegMovieSource::Open(const std::string& path, std::unique_ptr<MovieSource>& source) {
    source.reset();
    const std::string resolved = platform::ResolvePath(path);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(resolved, ec)) {
        return mtErrFileNotFound;
    }
    auto d = std::make_unique<Decoder>();
    d->file = std::fopen(resolved.c_str(), "rb");
    if (!d->file) {
        return mtErrFileNotFound;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer) {
        return mtErrNoMemory;
    }
    d->io = avio_alloc_context(buffer, kIoBufferSize, 0, d->file, ReadFile, nullptr, SeekFile);
    d->format = avformat_alloc_context();
    d->packet = av_packet_alloc();
    d->current = av_frame_alloc();
    d->lookahead = av_frame_alloc();
    if (!d->io) {
        av_free(buffer);
        return mtErrNoMemory;
    }
    if (!d->format || !d->packet || !d->current || !d->lookahead) {
        return mtErrNoMemory;
    }
    d->format->pb = d->io;
    d->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    d->format->io_open = RefuseNestedOpen;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    int err = avformat_open_input(&d->format, resolved.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (err < 0) {
        return mtErrNotAMovie;  // the format context is freed already
    }
    if (avformat_find_stream_info(d->format, nullptr) < 0) {
        return mtErrNotAMovie;
    }
    const AVCodec* decoder = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d->stream < 0 || !decoder) {
        return mtErrNotAMovie;
    }
    AVStream* stream = d->format->streams[d->stream];
    const AVCodecParameters* par = stream->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide ||
        stream->time_base.num <= 0 || stream->time_base.den <= 0) {
        return mtErrNotAMovie;
    }
    for (unsigned i = 0; i < d->format->nb_streams; ++i) {
        if (int(i) != d->stream) {
            d->format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    d->codec = avcodec_alloc_context3(decoder);
    if (!d->codec) {
        return mtErrNoMemory;
    }
    if (avcodec_parameters_to_context(d->codec, par) < 0) {
        return mtErrNotAMovie;
    }
    d->codec->thread_count = 1;
    if (avcodec_open2(d->codec, decoder, nullptr) < 0) {
        return mtErrNotAMovie;
    }
    d->width = par->width;
    d->height = par->height;
    d->timeBase = stream->time_base;
    d->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    AVRational rate = av_guess_frame_rate(d->format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) {
        d->frameDuration = std::clamp(long(av_rescale(1000, rate.den, rate.num)), 1L, 1000L);
    }
    long duration = 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        duration = long(av_rescale_q(stream->duration, stream->time_base, {1, 1000}));
    } else if (d->format->duration != AV_NOPTS_VALUE && d->format->duration > 0) {
        duration = long(d->format->duration / 1000);
    } else {
        duration = d->ScanDuration();
    }

    auto opened = std::make_unique<FfmpegMovieSource>(std::move(d));
    opened->duration_ = std::max(duration, 0L);
    long start = 0;
    if (!opened->FrameAt(0, &start)) {
        return mtErrNotAMovie;
    }
    opened->duration_ = std::max(opened->duration_, start + opened->frameDuration_);
    source = std::move(opened);
    return mtNoErr;
}

const std::vector<std::uint32_t>* FfmpegMovieSource::FrameAt(long t, long* start) {
    t = std::clamp(t, 0L, std::max(duration_, 0L));
    if (!decoder_->Show(t) || !decoder_->Convert()) {
        return nullptr;
    }
    if (start) {
        *start = decoder_->currentStart;
    }
    return &decoder_->pixels;
}

}  // namespace

}  // namespace movietoolbox

extern "C" __attribute__((visibility("default"))) MTErr MovieDecoderOpen(
    const std::string& path, std::unique_ptr<movietoolbox::MovieSource>& source) {
    // Damaged movies are ours to report, not the decoder's.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    return movietoolbox::FfmpegMovieSource::Open(path, source);
}
