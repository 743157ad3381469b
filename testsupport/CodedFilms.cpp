/*
 * Builds test AVI files whose video or sound is compressed by libavcodec encoders, along with what
 * a reference libavcodec decode makes of them. encodeVideo draws synthetic frames and collects the
 * encoder's packets, and referenceFrames decodes those same packets into bottom-up 24-bit rows
 * through toDib. encodeSound synthesises a rising tone and derives WAVEFORMATEX and stream-header
 * values, and referencePcm decodes the stored bytes to 16-bit PCM using only those header values.
 * MakeCodedFilm runs both paths and then writes the RIFF tree with Riff: header list, stream
 * lists, a movi list interleaving video and sound chunks, and an idx1 index whose offsets are
 * relative to movi.
 */
#include "CodedFilms.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns a false condition into a std::runtime_error whose message begins with "coded film: ", so
// callers see which step failed.
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("coded film: ") + what);
}

// The bytes of one encoded video packet and whether the encoder flagged it as a key frame; the
// flag becomes the idx1 key bit.
struct Packet {
    Bytes data;
    bool key = false;
};

// ---- video ------------------------------------------------------------------------------------

struct Encoded {
    // Kept in the order the encoder emitted them, which is decode order, so with B-frames it
    // differs from display order.
    std::vector<Packet> packets;
    // The libavcodec codec id, used by referenceFrames to find the matching decoder.
    int codecId = 0;
    // Codec setup bytes from the opened encoder; written after BITMAPINFOHEADER in strf and handed
    // to the reference decoder.
    Bytes extradata;
};

// Frame n's picture depends on n. Luma alone repeats every 4 frames (stripe period 12, shifted 3 a
// frame), but the chroma phases keep moving with n, so nearby frames still differ.
void drawFrame(AVFrame* f, int n) {
    // Luma: diagonal stripes moving right and a gradient; chroma: slow sweeps.
    for (int y = 0; y < f->height; ++y)
        for (int x = 0; x < f->width; ++x)
            f->data[0][y * f->linesize[0] + x] =
                std::uint8_t(40 + ((x + y + 3 * n) / 6 % 2) * 120 + (x * 60) / f->width);
    // Chroma plane sizes come from the format's subsampling shifts, rounded up: 64x48 in yuv420p
    // gives 32x24, and in yuv444p gives 64x48.
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(AVPixelFormat(f->format));
    const int cw = AV_CEIL_RSHIFT(f->width, d->log2_chroma_w),
              ch = AV_CEIL_RSHIFT(f->height, d->log2_chroma_h);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            // Writes planes 1 and 2, so the format must be planar YUV; values stay within 68..188.
            f->data[1][y * f->linesize[1] + x] = std::uint8_t(128 + 60 * std::sin((x + n) * 0.3));
            f->data[2][y * f->linesize[2] + x] = std::uint8_t(128 + 60 * std::cos((y - n) * 0.25));
        }
}

// Encodes v.frames frames at 25 fps on one thread, then flushes with a null frame so packets the
// encoder held back for B-frames are also collected.
Encoded encodeVideo(const CodedVideo& v) {
    const AVCodec* codec = avcodec_find_encoder_by_name(v.encoder.c_str());
    check(codec, "no encoder");
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->width = v.width;
    c->height = v.height;
    c->time_base = {1, 25};
    c->framerate = {25, 1};
    // A negative pixelFormat picks the first format the encoder lists.
    c->pix_fmt = v.pixelFormat >= 0 ? AVPixelFormat(v.pixelFormat) : codec->pix_fmts[0];
    c->gop_size = v.gop;
    c->max_b_frames = v.bFrames;
    c->thread_count = 1;
    c->bit_rate = 400000;
    // With B-frames and openGop false, groups are closed, so a key frame's leading B-frames do not
    // refer to the previous group.
    if (v.bFrames > 0 && !v.openGop) c->flags |= AV_CODEC_FLAG_CLOSED_GOP;
    // MJPEG runs at fixed quantiser 3 and marks its frames full range; toDib later reads that
    // range from color_range.
    if (v.encoder == "mjpeg") {
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * 3;
        c->color_range = AVCOL_RANGE_JPEG;
    }
    AVDictionary* opts = nullptr;
    if (v.encoder == "mpeg4" && v.bFrames > 0)
        av_dict_set(&opts, "sc_threshold", "1000000000", 0); // key frames only where the group says
    // x264 gets its group layout from x264-params: two B-frames, no adaptive B placement, no scene
    // cuts, and open-gop according to v.openGop.
    if (v.encoder == "libx264") {
        av_dict_set(&opts, "preset", "veryfast", 0);
        av_dict_set(&opts, "x264-params",
                    v.openGop ? "bframes=2:b-adapt=0:scenecut=0:open-gop=1"
                              : "bframes=2:b-adapt=0:scenecut=0:open-gop=0",
                    0);
    }
    // avcodec_open2 removes the options it consumed from opts; whatever remains is freed below.
    const int rc = avcodec_open2(c, codec, &opts);
    check(rc >= 0, (v.encoder + " does not open: " + std::to_string(rc)).c_str());
    av_dict_free(&opts);
    Encoded e;
    e.codecId = codec->id;
    // Copied only after open, because encoders fill extradata while opening.
    if (c->extradata_size > 0) e.extradata.assign(c->extradata, c->extradata + c->extradata_size);
    AVFrame* f = av_frame_alloc();
    f->format = c->pix_fmt;
    f->width = c->width;
    f->height = c->height;
    // One frame buffer is reused. av_frame_make_writable before each drawing matters because the
    // encoder may still reference the previous contents.
    check(av_frame_get_buffer(f, 0) >= 0, "no frame buffer");
    AVPacket* p = av_packet_alloc();
    // Pulls every packet the encoder has ready, copying the bytes before av_packet_unref releases
    // them; it stops on EAGAIN or end of stream.
    auto drain = [&] {
        while (avcodec_receive_packet(c, p) == 0) {
            e.packets.push_back({Bytes(p->data, p->data + p->size), (p->flags & AV_PKT_FLAG_KEY) != 0});
            av_packet_unref(p);
        }
    };
    for (int n = 0; n < v.frames; ++n) {
        check(av_frame_make_writable(f) >= 0, "frame not writable");
        drawFrame(f, n);
        // pts counts frames in the 1/25 time base, so frame n is shown at n/25 s.
        f->pts = n;
        check(avcodec_send_frame(c, f) >= 0, "encode failed");
        drain();
    }
    // A null frame starts draining; the final drain collects the remaining delayed packets.
    avcodec_send_frame(c, nullptr);
    drain();
    av_packet_free(&p);
    av_frame_free(&f);
    avcodec_free_context(&c);
    return e;
}

// Maps the full-range yuvj formats to their plain equivalents and sets full so the range is not
// lost. Any other format comes back unchanged with full false.
AVPixelFormat plainFormat(AVPixelFormat f, bool& full) {
    full = true;
    switch (f) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    default:
        full = false;
        return f;
    }
}

// Each frame to 24-bit rows through a fresh conversion context, range set from the frame.
Bytes toDib(const AVFrame* f) {
    bool full = false;
    AVPixelFormat src = plainFormat(AVPixelFormat(f->format), full);
    // A plain format can still be full range when the decoder marks it in color_range.
    if (f->color_range == AVCOL_RANGE_JPEG) full = true;
    SwsContext* s = sws_getContext(f->width, f->height, src, f->width, f->height, AV_PIX_FMT_BGR24,
                                   SWS_BICUBIC, nullptr, nullptr, nullptr);
    check(s, "no conversion");
    // Reads the context's current brightness, contrast and saturation, so setting them back
    // changes only the ranges and matrices.
    int *inv, *tbl, srcRange, dstRange, b, c, sat;
    sws_getColorspaceDetails(s, &inv, &srcRange, &tbl, &dstRange, &b, &c, &sat);
    // The source range follows the frame; the RGB output is always full range (1).
    sws_setColorspaceDetails(s, sws_getCoefficients(SWS_CS_DEFAULT), full ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, b, c, sat);
    // Rows are padded to a multiple of 4 bytes: width 64 gives 192, width 10 gives 30 rounded up
    // to 32.
    const int stride = (f->width * 3 + 3) & ~3;
    Bytes out(std::size_t(stride) * std::size_t(f->height), 0);
    // Writing starts at the last row with a negative stride, so the top source row lands at the
    // end of the buffer and the result is bottom-up like a DIB.
    std::uint8_t* dst[4] = {out.data() + std::size_t(stride) * std::size_t(f->height - 1), nullptr, nullptr,
                            nullptr};
    int dstStride[4] = {-stride, 0, 0, 0};
    sws_scale(s, f->data, f->linesize, 0, f->height, dst, dstStride);
    sws_freeContext(s);
    return out;
}

// Decodes the packets in stored order and converts each frame the decoder returns, which arrive in
// display order, to DIB rows. The final null packet flushes out frames held back for reordering.
std::vector<Bytes> referenceFrames(const Encoded& e, int width, int height) {
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(e.codecId));
    check(codec, "no decoder");
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->width = width;
    c->height = height;
    c->thread_count = 1;
    // The context takes ownership of extradata, and decoders may read past its end, so the copy
    // goes into an av_mallocz buffer with zeroed padding.
    if (!e.extradata.empty()) {
        c->extradata =
            static_cast<std::uint8_t*>(av_mallocz(e.extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(c->extradata, e.extradata.data(), e.extradata.size());
        c->extradata_size = int(e.extradata.size());
    }
    check(avcodec_open2(c, codec, nullptr) >= 0, "decoder does not open");
    AVPacket* p = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    std::vector<Bytes> out;
    auto take = [&] {
        while (avcodec_receive_frame(c, f) == 0) {
            out.push_back(toDib(f));
            av_frame_unref(f);
        }
    };
    for (const Packet& k : e.packets) {
        // Each packet is copied into a fresh padded packet rather than pointing at the vector.
        check(av_new_packet(p, int(k.data.size())) >= 0, "no packet");
        std::memcpy(p->data, k.data.data(), k.data.size());
        avcodec_send_packet(c, p);
        av_packet_unref(p);
        take();
    }
    avcodec_send_packet(c, nullptr);
    take();
    av_frame_free(&f);
    av_packet_free(&p);
    avcodec_free_context(&c);
    return out;
}

// ---- sound ------------------------------------------------------------------------------------

struct EncodedSound {
    // The encoder's packets joined into one byte stream, as later cut into the AVI sound chunks.
    Bytes bytes;
    // Filled field by field in encodeSound; cbSize is the length of extra.
    WAVEFORMATEX format;
    // Format-specific bytes written after WAVEFORMATEX in strf and passed to the reference decoder
    // as extradata.
    Bytes extra;
    std::uint32_t sampleSize = 0; // the stream header's sample size
    // Stream-header scale and rate; rate/scale is stream units per second.
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    int codecId = 0;
};

// Encodes s.seconds of a tone that rises from 300 Hz, one encoder frame at a time, then derives
// the RIFF sound format and stream-header values from the opened context.
EncodedSound encodeSound(const CodedSound& s) {
    const AVCodec* codec = avcodec_find_encoder_by_name(s.encoder.c_str());
    check(codec, "no sound encoder");
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->sample_rate = s.rate;
    av_channel_layout_default(&c->ch_layout, s.channels);
    // Uses the encoder's first sample format; the fill loop only handles S16, FLT and S32, packed
    // or planar, and throws for any other.
    c->sample_fmt = codec->sample_fmts[0];
    c->time_base = {1, s.rate};
    if (s.encoder == "libmp3lame") c->bit_rate = 64000;
    check(avcodec_open2(c, codec, nullptr) >= 0, "sound encoder does not open");
    EncodedSound e;
    e.codecId = codec->id;
    // Encoders that take any frame size report 0 here, and 1024 samples are used for them.
    const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
    AVFrame* f = av_frame_alloc();
    f->format = c->sample_fmt;
    f->nb_samples = frameSize;
    av_channel_layout_copy(&f->ch_layout, &c->ch_layout);
    check(av_frame_get_buffer(f, 0) >= 0, "no sound frame");
    AVPacket* p = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(c, p) == 0) {
            e.bytes.insert(e.bytes.end(), p->data, p->data + p->size);
            av_packet_unref(p);
        }
    };
    // At 22050 Hz and 1 s this is 22050 samples. Because only whole frames are sent, 1024-sample
    // frames make 22 frames (22528 samples), with the last one running past the end of the tone.
    const int total = int(s.seconds * s.rate);
    const bool planar = av_sample_fmt_is_planar(c->sample_fmt);
    for (int at = 0; at < total; at += frameSize) {
        check(av_frame_make_writable(f) >= 0, "sound frame not writable");
        for (int i = 0; i < frameSize; ++i) {
            const double t = double(at + i) / s.rate;
            const double v = 0.5 * std::sin(2 * M_PI * (300 + 400 * t) * t);
            for (int ch = 0; ch < s.channels; ++ch) {
                // Every channel after the first gets the inverted wave, so channels can be told
                // apart in the decoded PCM.
                const double w = ch ? -v : v;
                switch (c->sample_fmt) {
                case AV_SAMPLE_FMT_S16:
                case AV_SAMPLE_FMT_S16P: {
                    auto* d = reinterpret_cast<std::int16_t*>(f->data[planar ? ch : 0]);
                    // Packed formats interleave, so sample i of channel ch is at i*channels+ch in
                    // plane 0; planar formats use plane ch at index i.
                    d[planar ? i : i * s.channels + ch] = std::int16_t(w * 32000);
                    break;
                }
                case AV_SAMPLE_FMT_FLTP:
                case AV_SAMPLE_FMT_FLT: {
                    auto* d = reinterpret_cast<float*>(f->data[planar ? ch : 0]);
                    d[planar ? i : i * s.channels + ch] = float(w);
                    break;
                }
                case AV_SAMPLE_FMT_S32P:
                case AV_SAMPLE_FMT_S32: {
                    auto* d = reinterpret_cast<std::int32_t*>(f->data[planar ? ch : 0]);
                    d[planar ? i : i * s.channels + ch] = std::int32_t(w * 2.0e9);
                    break;
                }
                default:
                    check(false, "sample format");
                }
            }
        }
        // pts is counted in samples, matching the 1/rate time base.
        f->pts = at;
        check(avcodec_send_frame(c, f) >= 0, "sound encode failed");
        drain();
    }
    avcodec_send_frame(c, nullptr);
    drain();

    // Looks up the RIFF wave format tag libavformat associates with the codec; the build fails if
    // there is none.
    const AVCodecTag* const tables[] = {avformat_get_riff_audio_tags(), nullptr};
    unsigned tag = 0;
    check(av_codec_get_tag2(tables, codec->id, &tag), "no sound tag");
    WAVEFORMATEX& w = e.format;
    w.wFormatTag = std::uint16_t(tag);
    w.nChannels = std::uint16_t(s.channels);
    w.nSamplesPerSec = std::uint32_t(s.rate);
    if (s.encoder == "libmp3lame") {
        // Constant bit rate MP3 as a byte stream, as common writers store it.
        w.nBlockAlign = 1;
        // 64000 bit/s is 8000 bytes a second; with scale 1 this is also the stream rate, so one
        // stream unit is one byte.
        w.nAvgBytesPerSec = std::uint32_t(c->bit_rate / 8);
        w.wBitsPerSample = 0;
        e.extra = {1, 0, 2, 0, 0, 0, 0x80, 0x01, 1, 0, 0x71, 0x05}; // MPEG layer-3 format record
        e.sampleSize = 1;
        e.scale = 1;
        e.rate = w.nAvgBytesPerSec;
    } else {
        // A codec that reports block_align keeps it; otherwise the block is one byte per channel.
        w.nBlockAlign = std::uint16_t(c->block_align > 0 ? c->block_align : s.channels);
        w.wBitsPerSample = std::uint16_t(c->bits_per_coded_sample);
        // Bytes per second = rate * block / samples per block. For example, a 1024-byte block
        // holding 2041 samples at 22050 Hz gives 22050*1024/2041 = 11062.
        const int samplesPerBlock = c->block_align > 0 && c->frame_size > 0 ? c->frame_size : 1;
        w.nAvgBytesPerSec = std::uint32_t(std::int64_t(s.rate) * w.nBlockAlign / samplesPerBlock);
        if (c->extradata_size > 0) e.extra.assign(c->extradata, c->extradata + c->extradata_size);
        // Stream units are whole blocks: sampleSize and scale are both nBlockAlign, so rate/scale
        // is blocks per second.
        e.sampleSize = w.nBlockAlign;
        e.scale = w.nBlockAlign;
        e.rate = w.nAvgBytesPerSec;
    }
    w.cbSize = std::uint16_t(e.extra.size());
    av_packet_free(&p);
    av_frame_free(&f);
    avcodec_free_context(&c);
    return e;
}

// The stream's bytes through libavcodec's own parser (for formats framed in the stream) or in
// whole blocks, then to 16-bit interleaved samples.
Bytes referencePcm(const EncodedSound& e) {
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(e.codecId));
    check(codec, "no sound decoder");
    AVCodecContext* c = avcodec_alloc_context3(codec);
    // The decoder is set up only from the stored WAVEFORMATEX and extra bytes, so the reference
    // reflects what the file's headers say.
    c->sample_rate = int(e.format.nSamplesPerSec);
    av_channel_layout_default(&c->ch_layout, e.format.nChannels);
    c->block_align = e.format.nBlockAlign;
    c->bit_rate = std::int64_t(e.format.nAvgBytesPerSec) * 8;
    c->bits_per_coded_sample = e.format.wBitsPerSample;
    if (!e.extra.empty()) {
        c->extradata = static_cast<std::uint8_t*>(av_mallocz(e.extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(c->extradata, e.extra.data(), e.extra.size());
        c->extradata_size = int(e.extra.size());
    }
    check(avcodec_open2(c, codec, nullptr) >= 0, "sound decoder does not open");
    // av_parser_init returns null for codecs that have no parser, and that selects the fixed-block
    // path below.
    AVCodecParserContext* parser = av_parser_init(codec->id);
    AVPacket* p = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    Bytes out;
    const int channels = e.format.nChannels;
    auto take = [&] {
        while (avcodec_receive_frame(c, f) == 0) {
            // Builds a new resampler for each decoded frame, converting to 16-bit interleaved at
            // the decoder's rate with the default layout for the channel count.
            SwrContext* swr = nullptr;
            AVChannelLayout layout;
            av_channel_layout_default(&layout, channels);
            swr_alloc_set_opts2(&swr, &layout, AV_SAMPLE_FMT_S16, c->sample_rate, &f->ch_layout,
                                AVSampleFormat(f->format), f->sample_rate, 0, nullptr);
            swr_init(swr);
            const std::size_t at = out.size();
            // Reserves nb_samples * channels * 2 bytes, then trims to what swr_convert returned; a
            // negative result leaves nothing for this frame.
            out.resize(at + std::size_t(f->nb_samples) * 2 * std::size_t(channels));
            std::uint8_t* dst = out.data() + at;
            const int got = swr_convert(swr, &dst, f->nb_samples,
                                        const_cast<const std::uint8_t**>(f->extended_data), f->nb_samples);
            out.resize(at + std::size_t(std::max(got, 0)) * 2 * std::size_t(channels));
            swr_free(&swr);
            av_frame_unref(f);
        }
    };
    // Copies into a fresh padded packet, decodes it, and collects any frames that are ready.
    auto send = [&](const std::uint8_t* d, std::size_t n) {
        check(av_new_packet(p, int(n)) >= 0, "no packet");
        std::memcpy(p->data, d, n);
        avcodec_send_packet(c, p);
        av_packet_unref(p);
        take();
    };
    if (parser) {
        const std::uint8_t* d = e.bytes.data();
        std::size_t left = e.bytes.size();
        while (left > 0) {
            std::uint8_t* pkt = nullptr;
            int size = 0;
            // The parser consumes part of the input and may return a complete frame in pkt;
            // unconsumed bytes are offered again in the next round.
            const int used =
                av_parser_parse2(parser, c, &pkt, &size, d, int(left), AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            d += used;
            left -= std::size_t(used);
            if (size > 0) send(pkt, std::size_t(size));
        }
        av_parser_close(parser);
    } else {
        // Only whole nBlockAlign blocks are sent; MakeCodedFilm already trims the stream to whole
        // blocks.
        const std::size_t block = e.format.nBlockAlign;
        for (std::size_t at = 0; at + block <= e.bytes.size(); at += block)
            send(e.bytes.data() + at, block);
    }
    av_frame_free(&f);
    av_packet_free(&p);
    avcodec_free_context(&c);
    return out;
}

// ---- the AVI file -----------------------------------------------------------------------------

struct Riff {
    // The file being built; u16 and u32 append little-endian values.
    Bytes b;
    void u16(std::uint32_t v) {
        b.push_back(std::uint8_t(v));
        b.push_back(std::uint8_t(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void id(const char* s) { b.insert(b.end(), s, s + 4); }
    // Writes a RIFF or LIST header with a zero size and returns its offset, which close patches
    // later. Lists must be closed innermost first.
    std::size_t open(const char* kind, const char* type) {
        std::size_t at = b.size();
        id(kind);
        u32(0);
        id(type);
        return at;
    }
    void close(std::size_t at) {
        // The size excludes the 8-byte id and size fields but includes the type fourcc and
        // everything after it.
        const std::uint32_t n = std::uint32_t(b.size() - at - 8);
        std::memcpy(b.data() + at + 4, &n, 4);
    }
    // Returns the chunk's offset for the idx1 entry. Odd-sized data gets a pad byte, not counted
    // in the size, so the next chunk starts at an even offset.
    std::size_t chunk(const char* cid, const void* data, std::size_t n) {
        std::size_t at = b.size();
        id(cid);
        u32(std::uint32_t(n));
        auto* p = static_cast<const std::uint8_t*>(data);
        b.insert(b.end(), p, p + n);
        if (n & 1) b.push_back(0);
        return at;
    }
    // Writes the AVISTREAMHEADER: type, handler, flags, priority and language, initial frames,
    // scale, rate, start, length, buffer size, quality (-1 means default), sample size, and the
    // frame rectangle as four 16-bit values.
    void streamHeader(const char* type, FOURCC handler, std::uint32_t scale, std::uint32_t rate,
                      std::uint32_t length, std::uint32_t sampleSize, int w, int h) {
        id("strh");
        u32(56);
        id(type);
        u32(handler);
        u32(0);
        u32(0);
        u32(0);
        u32(scale);
        u32(rate);
        u32(0);
        u32(length);
        u32(0);
        u32(0xFFFFFFFFu);
        u32(sampleSize);
        u16(0);
        u16(0);
        u16(std::uint32_t(w));
        u16(std::uint32_t(h));
    }
};

} // namespace

// Captures the picture once, then scores each reference frame by the sum of absolute R, G and B
// differences and returns the lowest; on a tie the earlier frame wins. Returns -1 when there are
// no frames or a frame's rows are too short for width.
int NearestFrame(const CodedFilm& film, int width, int height,
                 const std::function<std::uint32_t(int x, int y)>& pixel) {
    std::vector<std::uint32_t> shown(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shown[std::size_t(y) * std::size_t(width) + std::size_t(x)] = pixel(x, y);
    int best = -1;
    std::int64_t bestDiff = INT64_MAX;
    for (std::size_t k = 0; k < film.frames.size(); ++k) {
        const Bytes& ref = film.frames[k];
        // The stride is inferred from the buffer size: a 9216-byte frame at height 48 gives 192,
        // exactly enough for width 64.
        const std::size_t stride = ref.size() / std::size_t(height);
        if (stride < std::size_t(width) * 3) return -1;
        std::int64_t diff = 0;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = ref.data() + std::size_t(height - 1 - y) * stride; // bottom-up
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = shown[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                // Reference rows are B, G, R, so the picture's low byte (red) is compared with
                // byte 2 and its third byte (blue) with byte 0.
                diff += std::abs(int(c & 0xFF) - row[3 * x + 2]) +
                        std::abs(int((c >> 8) & 0xFF) - row[3 * x + 1]) +
                        std::abs(int((c >> 16) & 0xFF) - row[3 * x]);
            }
        }
        if (diff < bestDiff) {
            bestDiff = diff;
            best = int(k);
        }
    }
    return best;
}

std::vector<int> ShuffledFrames(int count, unsigned seed) {
    std::vector<int> order(std::size_t(count), 0);
    std::iota(order.begin(), order.end(), 0);
    // mt19937 is fully specified, but std::shuffle's algorithm is left to the standard library, so
    // the same seed gives the same order only within one library.
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    return order;
}

bool HaveEncoder(const std::string& name) {
    return avcodec_find_encoder_by_name(name.c_str()) != nullptr;
}

CodedFilm MakeCodedFilm(const std::optional<CodedVideo>& video, const std::optional<CodedSound>& sound) {
    // Silences libav logging for the whole process.
    av_log_set_level(AV_LOG_QUIET);
    CodedFilm film;
    // The video: coded packets, or (beside sound) one still 8 x 8 frame a second.
    std::vector<Packet> packets;
    FOURCC fourcc = 0;
    // These defaults describe the still stream used when only sound is requested: 8x8 at one frame
    // a second.
    int w = 8, h = 8;
    std::uint32_t scale = 1, rate = 1;
    Bytes extradata;
    if (video) {
        Encoded e = encodeVideo(*video);
        // The reference frames are decoded from exactly the packets written to the file.
        film.frames = referenceFrames(e, video->width, video->height);
        packets = std::move(e.packets);
        extradata = std::move(e.extradata);
        fourcc = video->fourcc;
        w = video->width;
        h = video->height;
        scale = 1;
        rate = 25;
    }
    EncodedSound s;
    if (sound) {
        s = encodeSound(*sound);
        // Drops a trailing partial block so the header length, bytes divided by sampleSize, is
        // exact.
        s.bytes.resize(s.bytes.size() / s.sampleSize * s.sampleSize); // whole blocks
        film.sound = s.bytes;
        film.pcm = referencePcm(s);
        film.soundFormat = s.format;
        if (!video) {
            // One still per started second, so 2.5 s gives 3 stills. Each is an uncompressed 8x8
            // DIB of one grey level, 40 steps apart, and is marked key.
            const int stills = int(std::ceil(sound->seconds));
            const int stride = (w * 3 + 3) & ~3;
            for (int i = 0; i < stills; ++i)
                packets.push_back({Bytes(std::size_t(stride) * std::size_t(h), std::uint8_t(40 * i)), true});
        }
    }
    // A zero fourcc means uncompressed DIB video: handler "DIB ", compression 0, and "00db"
    // chunks.
    const bool raw = fourcc == 0;

    Riff r;
    const std::size_t riff = r.open("RIFF", "AVI ");
    const std::size_t hdrl = r.open("LIST", "hdrl");
    r.id("avih");
    r.u32(56);
    // Microseconds per frame: 1000000*1/25 = 40000 at 25 fps, and 1000000 for the one-a-second
    // stills.
    r.u32(1000000u * scale / rate);
    for (int i = 0; i < 3; ++i)
        r.u32(0);
    // Total frames, then initial frames, the stream count (2 with sound) and the suggested buffer
    // size.
    r.u32(std::uint32_t(packets.size()));
    r.u32(0);
    r.u32(sound ? 2 : 1);
    r.u32(0);
    r.u32(std::uint32_t(w));
    r.u32(std::uint32_t(h));
    for (int i = 0; i < 4; ++i)
        r.u32(0);
    std::size_t strl = r.open("LIST", "strl");
    r.streamHeader("vids", raw ? mmioFOURCC('D', 'I', 'B', ' ') : fourcc, scale, rate,
                   std::uint32_t(packets.size()), 0, w, h);
    BITMAPINFOHEADER bi;
    bi.biWidth = w;
    bi.biHeight = h;
    bi.biBitCount = 24;
    bi.biCompression = raw ? 0 : fourcc;
    // Size of one uncompressed 24-bit frame with rows padded to 4 bytes: 64x48 gives 192*48 =
    // 9216.
    bi.biSizeImage = std::uint32_t(((w * 3 + 3) & ~3) * h);
    Bytes strf(sizeof bi);
    std::memcpy(strf.data(), &bi, sizeof bi);
    // The encoder's extradata follows the BITMAPINFOHEADER in strf.
    strf.insert(strf.end(), extradata.begin(), extradata.end());
    r.chunk("strf", strf.data(), strf.size());
    r.close(strl);
    if (sound) {
        strl = r.open("LIST", "strl");
        // Length is counted in blocks, and sampleSize tells readers how many bytes one block
        // holds.
        r.streamHeader("auds", 0, s.scale, s.rate, std::uint32_t(s.bytes.size() / s.sampleSize), s.sampleSize,
                       0, 0);
        Bytes wf(sizeof(WAVEFORMATEX));
        std::memcpy(wf.data(), &s.format, sizeof(WAVEFORMATEX));
        wf.insert(wf.end(), s.extra.begin(), s.extra.end());
        r.chunk("strf", wf.data(), wf.size());
        r.close(strl);
    }
    r.close(hdrl);

    // One idx1 record: chunk id, chunk offset in r.b, data size and key flag.
    struct Entry {
        const char* id;
        std::size_t at;
        std::uint32_t size;
        bool key;
    };
    std::vector<Entry> index;
    const std::size_t movi = r.open("LIST", "movi");
    // Sound interleaved beside the frames, in pieces of whole blocks.
    const std::size_t pieces = packets.size();
    const std::size_t block = sound ? s.sampleSize : 1;
    const std::size_t blocks = sound ? s.bytes.size() / block : 0;
    std::size_t soundAt = 0;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        // Stream 0's chunk ids are "00db" for uncompressed frames and "00dc" for compressed ones;
        // sound is stream 1 as "01wb".
        const char* vid = raw ? "00db" : "00dc";
        index.push_back({vid, r.chunk(vid, packets[i].data.data(), packets[i].data.size()),
                         std::uint32_t(packets[i].data.size()), packets[i].key});
        if (sound) {
            // After packet i, blocks*(i+1)/pieces blocks have been written in total. With 30
            // packets and 45 blocks, the ends are 1, 3, 4, 6 and so on, so chunks alternate
            // between 1 and 2 blocks. When end does not grow, no sound chunk follows; the last
            // packet brings the total up to all blocks.
            const std::size_t end = (blocks * (i + 1) / pieces) * block;
            if (end > soundAt) {
                index.push_back({"01wb", r.chunk("01wb", s.bytes.data() + soundAt, end - soundAt),
                                 std::uint32_t(end - soundAt), true});
                soundAt = end;
            }
        }
    }
    r.close(movi);
    Bytes idx;
    for (const Entry& e : index) {
        Riff one;
        one.id(e.id);
        // 0x10 is the AVI index key-frame flag; every sound chunk is marked key.
        one.u32(e.key ? 0x10 : 0);
        // Offsets are relative to the movi list's type fourcc, which sits 8 bytes after the start
        // of its LIST header.
        one.u32(std::uint32_t(e.at - (movi + 8)));
        one.u32(e.size);
        idx.insert(idx.end(), one.b.begin(), one.b.end());
    }
    r.chunk("idx1", idx.data(), idx.size());
    r.close(riff);
    film.avi = std::move(r.b);
    return film;
}
