// moviebuild OUTPUT [SECONDS]: writes the falling-ball movie (160 x 120, 25 frames a second,
// MPEG-4 part 2 in a QuickTime-style container chosen by the output's name), reproducibly.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "falling_ball.h"

namespace {

// Draws the scene frame by frame and turns it into a movie file. Each picture goes from RGB
// through the scaler into one reused YUV frame, then through Encode to the encoder, whose packets
// are written to the container. The order is fixed: the encoder is opened before the stream is
// described, the header precedes the packets, and the encoder is flushed before the trailer. The
// closers release the library objects on every return from main, and bit-exact flags with a single
// thread keep the output reproducible.
struct FormatCloser {
    void operator()(AVFormatContext* f) const {
        // avformat_free_context does not close the file, so that is done first. pb is still null
        // when main fails before avio_open.
        if (f && f->pb) {
            avio_closep(&f->pb);
        }
        avformat_free_context(f);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Returns the exit code 1, so main can report and leave in one statement. An err of 0 prints the
// message without a library text.
int Fail(const char* what, int err = 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = "";
    if (err) {
        av_strerror(err, text, sizeof text);
    }
    std::fprintf(stderr, "moviebuild: %s %s\n", what, text);
    return 1;
}

// Sends a frame (null flushes) and writes every packet the encoder gives back.
int Encode(AVCodecContext* codec, AVFrame* frame, AVFormatContext* out, AVStream* stream,
           AVPacket* packet) {
    int err = avcodec_send_frame(codec, frame);
    if (err < 0) {
        return err;
    }
    for (;;) {
        err = avcodec_receive_packet(codec, packet);
        // Both are normal ends: the encoder wants another frame, or it has been flushed
        // completely. Draining this far each time leaves room for the next avcodec_send_frame.
        if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) {
            return 0;
        }
        if (err < 0) {
            return err;
        }
        // The encoder counts in frames, but avformat_write_header may have chosen another time
        // base for the stream. With 1/12800, for example, frame 3 at 25 frames a second becomes
        // 1536.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This takes over the packet's data and leaves the packet blank, so the loop can reuse it.
        err = av_interleaved_write_frame(out, packet);
        if (err < 0) {
            return err;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: moviebuild OUTPUT [SECONDS]\n");
        return 2;
    }
    const std::string path = argv[1];
    const double seconds = argc == 3 ? std::atof(argv[2]) : 3.0;
    // Written as a negated range so that NaN fails too. Text that is not a number comes out of
    // atof as 0 and is also refused.
    if (!(seconds > 0.0 && seconds <= 60.0)) {
        std::fprintf(stderr, "moviebuild: SECONDS must be in (0, 60]\n");
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);

    moviebuild::BallScene scene;
    // Rounds to the nearest frame: 1.5 s is 37.5 frames and gives 38.
    const int frames = int(seconds * scene.fps + 0.5);

    AVFormatContext* rawOut = nullptr;
    int err = avformat_alloc_output_context2(&rawOut, nullptr, nullptr, path.c_str());
    if (err < 0 || !rawOut) {
        return Fail("cannot choose a container for the output", err);
    }
    std::unique_ptr<AVFormatContext, FormatCloser> out(rawOut);
    out->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) {
        return Fail("no MPEG-4 encoder");
    }
    // Owned by the format context, so it needs no closer of its own.
    AVStream* stream = avformat_new_stream(out.get(), nullptr);
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(encoder));
    if (!stream || !codec) {
        return Fail("out of memory");
    }
    codec->width = scene.width;
    codec->height = scene.height;
    // One tick a frame, which lets the loop use the frame index as pts.
    codec->time_base = AVRational{1, scene.fps};
    codec->framerate = AVRational{scene.fps, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = 12;
    codec->max_b_frames = 0;
    codec->bit_rate = 400000;
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    // Such containers keep the codec headers once, in the stream description, instead of in the
    // packets. The flag must be set before avcodec_open2.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) {
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    av_opt_set_int(codec.get(), "threads", 1, 0);
    err = avcodec_open2(codec.get(), encoder, nullptr);
    if (err < 0) {
        return Fail("cannot open the encoder", err);
    }
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    // Must follow avcodec_open2, which fills in the codec headers copied here.
    err = avcodec_parameters_from_context(stream->codecpar, codec.get());
    if (err < 0) {
        return Fail("cannot describe the stream", err);
    }
    // Opened only now, so a failure in the setup above does not touch an existing output file.
    err = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (err < 0) {
        return Fail("cannot write the output", err);
    }
    err = avformat_write_header(out.get(), nullptr);
    if (err < 0) {
        return Fail("cannot write the header", err);
    }

    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<SwsContext, ScaleCloser> scale(sws_getContext(
        scene.width, scene.height, AV_PIX_FMT_RGB24, scene.width, scene.height, AV_PIX_FMT_YUV420P,
        SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));
    if (!frame || !packet || !scale) {
        return Fail("out of memory");
    }
    // av_frame_get_buffer sizes the planes from these three fields, so they come first.
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = scene.width;
    frame->height = scene.height;
    if ((err = av_frame_get_buffer(frame.get(), 0)) < 0) {
        return Fail("out of memory", err);
    }
    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold a reference to the previous picture's buffer; in that case
        // this gives the frame a new one instead of overwriting it.
        if ((err = av_frame_make_writable(frame.get())) < 0) {
            return Fail("cannot write a frame", err);
        }
        const moviebuild::Picture picture = moviebuild::DrawFrame(scene, i);
        const std::uint8_t* src[1] = {picture.rgb.data()};
        const int srcStride[1] = {picture.width * 3};
        sws_scale(scale.get(), src, srcStride, 0, picture.height, frame->data, frame->linesize);
        frame->pts = i;
        if ((err = Encode(codec.get(), frame.get(), out.get(), stream, packet.get())) < 0) {
            return Fail("cannot encode", err);
        }
    }
    // The null frame makes the encoder hand over the packets it still holds; they have to be
    // written before the trailer.
    if ((err = Encode(codec.get(), nullptr, out.get(), stream, packet.get())) < 0) {
        return Fail("cannot encode", err);
    }
    if ((err = av_write_trailer(out.get())) < 0) {
        return Fail("cannot finish the output", err);
    }
    return 0;
}
