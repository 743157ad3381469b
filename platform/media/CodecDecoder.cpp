// Compressed video frames through libavcodec, converted to 24-bit rows by libswscale.
#include "FrameDecoder.h"

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {

// Sets libav's log level to quiet once for the whole process; call_once keeps this thread-safe
// when several decoders start at the same time.
void quietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Maps the JPEG-range YUVJ formats to their plain counterparts and reports full range through
// fullRange, so libswscale gets the range as a separate setting; for example YUVJ420P gives
// YUV420P with fullRange true, while any other format comes back unchanged with fullRange false.
AVPixelFormat plainFormat(AVPixelFormat f, bool& fullRange) {
    fullRange = true;
    switch (f) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        fullRange = false;
        return f;
    }
}

// Wraps one libavcodec context: intra-only codecs go through Decode, the others through Send,
// Receive and Show, where frame_ takes each received picture and shown_ keeps the latest one until
// Show converts it.
class TCodecDecoder : public TFrameDecoder {
public:
    // The libav free calls accept null pointers, so a decoder whose Init failed partway is still
    // released correctly.
    ~TCodecDecoder() override {
        sws_freeContext(sws_);
        av_frame_free(&frame_);
        av_frame_free(&shown_);
        av_packet_free(&packet_);
        avcodec_free_context(&ctx_);
    }

    bool Init(const BITMAPINFOHEADER& bi, const std::vector<std::uint8_t>& format, FOURCC tag,
              std::int64_t maxPixels, std::string* error) {
        quietLibraries();
        // av_codec_get_id takes a null-terminated list of tag tables; only the RIFF video table is
        // searched.
        const AVCodecTag* const tables[] = {avformat_get_riff_video_tags(), nullptr};
        AVCodecID id = av_codec_get_id(tables, tag);
        const AVCodec* codec = id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_decoder(id);
        if (!codec) {
            if (error) *error = "no decoder for the film's compression " + FourCCToString(tag);
            return false;
        }
        const AVCodecDescriptor* desc = avcodec_descriptor_get(id);
        // A codec with no descriptor counts as one that holds frames back.
        intraOnly_ = desc && (desc->props & AV_CODEC_PROP_INTRA_ONLY);
        width_ = bi.biWidth;
        // Top-down bitmaps have a negative biHeight; the decoder needs the row count itself.
        height_ = bi.biHeight < 0 ? -bi.biHeight : bi.biHeight;
        ctx_ = avcodec_alloc_context3(codec);
        frame_ = av_frame_alloc();
        shown_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!ctx_ || !frame_ || !shown_ || !packet_) return false;
        ctx_->width = width_;
        ctx_->height = height_;
        ctx_->codec_tag = tag;
        ctx_->bits_per_coded_sample = bi.biBitCount;
        ctx_->thread_count = 1;
        // Makes libavcodec refuse any frame larger than the bound derived from the file size.
        ctx_->max_pixels = maxPixels;
        // Format bytes after a full header become the codec's extradata, zero-padded as libavcodec
        // requires; for example a 1064-byte record with biSize 40 gives 1024 bytes.
        if (format.size() > bi.biSize && bi.biSize >= 40) {
            std::size_t n = format.size() - bi.biSize;
            ctx_->extradata = static_cast<std::uint8_t*>(av_mallocz(n + AV_INPUT_BUFFER_PADDING_SIZE));
            if (!ctx_->extradata) return false;
            std::memcpy(ctx_->extradata, format.data() + bi.biSize, n);
            ctx_->extradata_size = int(n);
            // For palette films the same bytes also become the colour table, zero-filled up to
            // AVPALETTE_SIZE when the record is shorter.
            if (bi.biBitCount <= 8) { // the colour table goes with the first packet
                palette_.assign(AVPALETTE_SIZE, 0);
                std::memcpy(palette_.data(), format.data() + bi.biSize,
                            std::min<std::size_t>(n, AVPALETTE_SIZE));
            }
        }
        if (avcodec_open2(ctx_, codec, nullptr) < 0) {
            if (error) *error = "the film's decoder cannot start";
            return false;
        }
        return true;
    }

    bool IntraOnly() const override { return intraOnly_; }
    // Flushing drops the held frames and ends draining, so Send accepts packets again; the palette
    // goes with the next packet once more.
    void Reset() override {
        avcodec_flush_buffers(ctx_);
        av_frame_unref(shown_);
        sendPalette_ = true;
        draining_ = false;
    }

    // Codecs whose every packet stands alone give their frame at once.
    bool Decode(const std::uint8_t* data, std::size_t size, TDibFrame& out) override {
        // Intra-only packets need no chunk number, so AV_NOPTS_VALUE stands in; every frame
        // received is converted, and the last one stays in out.
        if (!Send(data, size, AV_NOPTS_VALUE)) return false;
        bool got = false;
        while (avcodec_receive_frame(ctx_, frame_) == 0) {
            got = convert(frame_, out) || got;
            av_frame_unref(frame_);
        }
        return got || !out.Empty(); // a frame the decoder skips shows the one before
    }

    bool HoldsFrames() const override { return !intraOnly_; }

    bool Send(const std::uint8_t* data, std::size_t size, std::int64_t chunk) override {
        // The end of the stream is sent only once; later null sends succeed without calling
        // libavcodec, and AVERROR_EOF also counts as success.
        if (!data) {
            if (draining_) return true;
            draining_ = true;
            int rc = avcodec_send_packet(ctx_, nullptr);
            return rc == 0 || rc == AVERROR_EOF;
        }
        // After draining, only Reset lets packets in again; the size bound keeps size plus padding
        // within the packet's int size.
        if (draining_ || size > std::size_t(INT32_MAX) - AV_INPUT_BUFFER_PADDING_SIZE) return false;
        scratch_.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
        std::memcpy(scratch_.data(), data, size);
        // libavcodec may read past the packet's data, so the padding must be zero.
        std::memset(scratch_.data() + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        av_packet_unref(packet_);
        packet_->data = scratch_.data();
        packet_->size = int(size);
        packet_->flags = AV_PKT_FLAG_KEY;
        // The decoder hands the number on with the picture, through any reordering.
        packet_->pts = packet_->dts = chunk;
        // The colour table rides as side data on the first packet after Init or Reset.
        if (sendPalette_ && !palette_.empty()) {
            std::uint8_t* side = av_packet_new_side_data(packet_, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
            if (side) std::memcpy(side, palette_.data(), AVPALETTE_SIZE);
            sendPalette_ = false;
        }
        int rc = avcodec_send_packet(ctx_, packet_);
        av_packet_unref(packet_);
        return rc >= 0;
    }

    // The chunk number comes back as the frame's pts; a frame that lost it gives AV_NOPTS_VALUE,
    // which is negative, so decodeHeld counts it.
    bool Receive(std::int64_t& chunk) override {
        if (avcodec_receive_frame(ctx_, frame_) != 0) return false;
        chunk = frame_->pts;
        av_frame_unref(shown_);
        av_frame_move_ref(shown_, frame_);
        return true;
    }

    // Fails when nothing has been received since the last Reset, because Reset unrefs shown_.
    bool Show(TDibFrame& out) override { return shown_->data[0] && convert(shown_, out); }

private:
    bool convert(const AVFrame* f, TDibFrame& out) {
        if (f->width <= 0 || f->height <= 0) return false;
        auto fmt = AVPixelFormat(f->format);
        // A PAL8 frame at the stream's size is copied as 8 bits with its 256 colours; anything
        // else is scaled to 24-bit BGR at the stream's size.
        if (fmt == AV_PIX_FMT_PAL8 && f->width == width_ && f->height == height_) {
            out.Layout(width_, height_, 8, 256);
            const auto* pal = reinterpret_cast<const std::uint32_t*>(f->data[1]);
            for (int i = 0; i < 256; ++i) {
                RGBQUAD& q = out.Colors()[i];
                // Each palette entry is a native 32-bit word 0xAARRGGBB; for example 0xFF102030
                // gives red 0x10, green 0x20 and blue 0x30, and alpha is dropped.
                q.rgbBlue = std::uint8_t(pal[i]);
                q.rgbGreen = std::uint8_t(pal[i] >> 8);
                q.rgbRed = std::uint8_t(pal[i] >> 16);
                q.rgbReserved = 0;
            }
            // Source row y goes to bitmap row height_ - 1 - y, because Row counts from the bottom.
            for (int y = 0; y < height_; ++y)
                std::memcpy(out.Row(height_ - 1 - y), f->data[0] + std::ptrdiff_t(y) * f->linesize[0],
                            std::size_t(width_));
            return true;
        }
        bool fullRange = false;
        AVPixelFormat src = plainFormat(fmt, fullRange);
        // A frame that reports JPEG range is treated as full range even when its format is a plain
        // one.
        if (f->color_range == AVCOL_RANGE_JPEG) fullRange = true;
        // One context as long as the frames keep their size, format and range. (libswscale's
        // own cache compares the context's settings after the range was set on it, so it made a
        // new context at limited range for the second frame of a full-range film.)
        if (!sws_ || swsWidth_ != f->width || swsHeight_ != f->height || swsFormat_ != src ||
            swsFullRange_ != fullRange) {
            sws_freeContext(sws_);
            sws_ = sws_getContext(f->width, f->height, src, width_, height_, AV_PIX_FMT_BGR24, SWS_BICUBIC,
                                  nullptr, nullptr, nullptr);
            if (!sws_) return false;
            int* inv;
            int* tbl;
            int srcRange, dstRange, brightness, contrast, saturation;
            // The details are read first so brightness, contrast and saturation keep their values;
            // only the input range changes, and the RGB output is always full range.
            sws_getColorspaceDetails(sws_, &inv, &srcRange, &tbl, &dstRange, &brightness, &contrast,
                                     &saturation);
            sws_setColorspaceDetails(sws_, sws_getCoefficients(SWS_CS_DEFAULT), fullRange ? 1 : 0,
                                     sws_getCoefficients(SWS_CS_DEFAULT), 1, brightness, contrast,
                                     saturation);
            swsWidth_ = f->width;
            swsHeight_ = f->height;
            swsFormat_ = src;
            swsFullRange_ = fullRange;
        }
        out.Layout(width_, height_, 24, 0);
        // The picture comes top-down; the bitmap stores its rows bottom-up.
        std::uint8_t* dst[4] = {out.Row(height_ - 1), nullptr, nullptr, nullptr};
        // A negative stride starting at the top picture row, which is Row(height_ - 1), writes
        // each later row lower in memory.
        int dstStride[4] = {-int(out.Stride()), 0, 0, 0};
        return sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, dstStride) > 0;
    }

    AVCodecContext* ctx_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* shown_ = nullptr; // the frame received last
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    int swsWidth_ = 0;
    int swsHeight_ = 0;
    AVPixelFormat swsFormat_ = AV_PIX_FMT_NONE;
    bool swsFullRange_ = false;
    std::vector<std::uint8_t> scratch_;
    std::vector<std::uint8_t> palette_;
    bool sendPalette_ = true;
    bool intraOnly_ = false;
    bool draining_ = false;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

std::unique_ptr<TFrameDecoder> MakeCodecDecoder(const std::vector<std::uint8_t>& format, FOURCC handler,
                                                std::int64_t maxPixels, std::string* error) {
    if (format.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
    BITMAPINFOHEADER bi;
    std::memcpy(&bi, format.data(), sizeof bi);
    // Negating INT32_MIN would overflow, so that height counts as zero and is rejected.
    int h = bi.biHeight == INT32_MIN ? 0 : (bi.biHeight < 0 ? -bi.biHeight : bi.biHeight);
    // Both sides must be between 1 and 32768, and their product must stay within maxPixels; for
    // example 4096 by 4096 needs a maxPixels of at least 16777216.
    if (bi.biWidth <= 0 || h <= 0 || bi.biWidth > 32768 || h > 32768 ||
        std::int64_t(bi.biWidth) * h > maxPixels) {
        if (error) *error = "the film's frame size is unusable";
        return nullptr;
    }
    auto tryTag = [&](FOURCC tag) -> std::unique_ptr<TFrameDecoder> {
        if (tag == 0) return nullptr;
        auto d = std::make_unique<TCodecDecoder>();
        if (!d->Init(bi, format, tag, maxPixels, error)) return nullptr;
        return d;
    };
    // The bitmap's compression tag is tried first, then the stream's handler; a zero tag is
    // skipped, and the error message comes from the last attempt that set one.
    if (auto d = tryTag(bi.biCompression)) return d;
    return tryTag(handler);
}
