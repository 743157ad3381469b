/*
 * Holds a picture as rows of stride bytes, each padded to a multiple of four. pf1bit, pf4bit and
 * pf8bit store one palette index per byte, and every other format stores four bytes a pixel.
 * allocate sizes and fills the memory through allocatePixels for the constructors, SetSize and
 * format changes. GetPixel, SetPixel and IndexOf translate between TColor and the stored form.
 * Changes to size, format, palette or contents are reported through OnChange, clipped to the
 * picture, and the canvas is created on first use.
 */
#include "TBitmap.h"

#include "TCanvas.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <sys/mman.h>

namespace {
constexpr long long kMaxSide = 32768;
constexpr long long kMaxPixels = 1LL << 28; // 1 GiB at 4 bytes a pixel

// Palette entries an indexed format holds; 0 for formats stored as four bytes a pixel.
int paletteSizeFor(TPixelFormat pf) {
    switch (pf) {
    case pf1bit:
        return 2;
    case pf4bit:
        return 16;
    case pf8bit:
        return 256;
    default:
        return 0;
    }
}

// pf1bit gets black and white, pf4bit the 16-colour table below, and any other format the
// 256-entry default.
HPALETTE defaultPaletteFor(TPixelFormat pf) {
    if (pf == pf1bit) return CreatePalette({{0, 0, 0, 0}, {255, 255, 255, 0}});
    if (pf == pf4bit) {
        static const std::uint8_t vga[16][3] = {
            {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
            {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
            {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
        std::vector<PALETTEENTRY> e;
        for (auto& c : vga)
            e.push_back({c[0], c[1], c[2], 0});
        return CreatePalette(e);
    }
    return DefaultPalette256();
}
} // namespace

// Large pictures live in 2 MiB-aligned blocks backed by huge pages where the kernel allows it:
// faulting in a 4000 x 4000 page with small pages costs more than most operations on it.
TBitmap::PixelMemory TBitmap::allocatePixels(size_t bytes) {
    constexpr size_t kHuge = size_t(2) << 20;
    void* p = nullptr;
    // Blocks of 2 MiB or more are rounded up to a whole multiple, as aligned_alloc needs its size
    // to be: 5 MiB becomes 6 MiB. madvise is only a hint, and its result is not checked.
    if (bytes >= kHuge) {
        size_t rounded = (bytes + kHuge - 1) & ~(kHuge - 1);
        p = std::aligned_alloc(kHuge, rounded);
        if (p) madvise(p, rounded, MADV_HUGEPAGE);
    } else {
        // A zero-byte request still asks for one byte, so a null result always means failure.
        p = std::malloc(bytes ? bytes : 1);
    }
    if (!p) throw std::bad_alloc();
    return PixelMemory(static_cast<std::uint8_t*>(p));
}

void TBitmap::PixelMemoryDeleter::operator()(std::uint8_t* p) const {
    std::free(p);
}

TBitmap::TBitmap() = default;

// The palette is set before allocate, because filling an indexed picture white looks up white's
// index in it.
TBitmap::TBitmap(int width, int height, TPixelFormat pf) : format_(pf) {
    if (IsIndexed()) palette_ = defaultPaletteFor(pf);
    allocate(width, height, false);
}

// Like the constructor, but pixels are left undefined except the row padding; this is for callers
// that write every pixel.
TBitmap TBitmap::unfilled(int width, int height, TPixelFormat pf) {
    TBitmap b;
    b.format_ = pf;
    if (b.IsIndexed()) b.palette_ = defaultPaletteFor(pf);
    b.allocate(width, height, false, false);
    return b;
}

TBitmap::TBitmap(const TBitmap& other) {
    Assign(other);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) Assign(other);
    return *this;
}

// The new object starts with no canvas and no OnChange handler. The source keeps its own and is
// left with no pixels.
TBitmap::TBitmap(TBitmap&& other) noexcept
    : width_(other.width_), height_(other.height_), stride_(other.stride_), format_(other.format_),
      palette_(std::move(other.palette_)), data_(std::move(other.data_)) {
    other.width_ = other.height_ = other.stride_ = 0;
}

// Unlike the move constructor, this reports the change to this object's OnChange.
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        stride_ = other.stride_;
        format_ = other.format_;
        palette_ = std::move(other.palette_);
        data_ = std::move(other.data_);
        other.width_ = other.height_ = other.stride_ = 0;
        Changed();
    }
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& other) {
    if (this == &other) return;
    const bool hasPixels = other.data_ && other.stride_ > 0 && other.height_ > 0;
    const size_t bytes = hasPixels ? size_t(other.stride_) * size_t(other.height_) : 0;
    // Memory of the same size is copied into as it is: a fresh page-sized block costs the kernel
    // more to hand out (zeroed, page by page) than the copy itself.
    const bool reuse = hasPixels && data_ && stride_ == other.stride_ && height_ == other.height_;
    // The new block is taken before any field changes, so a bad_alloc leaves this bitmap as it
    // was.
    PixelMemory fresh = hasPixels && !reuse ? allocatePixels(bytes) : nullptr;
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.stride_;
    format_ = other.format_;
    palette_ = other.palette_ ? CreatePalette(other.palette_->entries) : nullptr;
    if (!reuse) data_ = std::move(fresh);
    if (hasPixels) std::memcpy(data_.get(), other.data_.get(), bytes);
    Changed();
}

void TBitmap::FreeImage() {
    width_ = height_ = stride_ = 0;
    data_.reset();
    Changed();
}

void TBitmap::SetWidth(int w) {
    SetSize(w, height_);
}
void TBitmap::SetHeight(int h) {
    SetSize(width_, h);
}

void TBitmap::SetSize(int w, int h) {
    if (w == width_ && h == height_) return;
    allocate(w, h, true);
    Changed();
}

// Negative sizes clamp to zero, and an empty picture holds no memory and has stride 0. Ten pixels
// give a stride of 12 when indexed and 40 otherwise. keep copies the overlapping top-left part of
// the old pixels. The old block is replaced only at the end, so a throw leaves the bitmap
// unchanged.
void TBitmap::allocate(int w, int h, bool keep, bool fill) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    // Over 32768 on a side, or over 2^28 pixels in all, is refused as out of memory: 20000 x 20000
    // is 4e8 pixels, which is over the limit.
    if (w > kMaxSide || h > kMaxSide || (long long)w * h > kMaxPixels) throw std::bad_alloc();
    int bpp = IsIndexed() ? 1 : 4;
    int stride = ((w * bpp) + 3) & ~3;
    PixelMemory data;
    if (w > 0 && h > 0) {
        size_t bytes = size_t(stride) * size_t(h);
        data = allocatePixels(bytes);
        if (fill && bpp == 4) {
            auto* p = reinterpret_cast<std::uint32_t*>(data.get());
            std::fill(p, p + bytes / 4, 0xFFFFFFFFu);
        } else if (fill) {
            std::memset(data.get(), IndexOf(clWhite), bytes);
        } else if (stride != w * bpp) {
            for (int y = 0; y < h; ++y) // row padding stays defined for whole-row copies
                std::memset(data.get() + size_t(y) * stride + size_t(w) * bpp, 0, size_t(stride - w * bpp));
        }
        if (keep && data_) {
            int cw = std::min(w, width_) * bpp;
            int ch = std::min(h, height_);
            for (int y = 0; y < ch; ++y)
                std::memcpy(data.get() + size_t(y) * stride, data_.get() + size_t(y) * stride_, size_t(cw));
        }
    }
    width_ = w;
    height_ = h;
    stride_ = (w > 0 && h > 0) ? stride : 0;
    data_ = std::move(data);
}

// An indexed picture moving to a table of another size is repainted with each colour's nearest
// entry in the new default palette. A table of the same size is kept. Between indexed and direct
// formats, each pixel is converted into fresh memory, and the old palette is kept only when its
// size fits.
void TBitmap::SetPixelFormat(TPixelFormat pf) {
    if (pf == format_) return;
    bool fromIndexed = IsIndexed();
    bool toIndexed = pf == pf1bit || pf == pf4bit || pf == pf8bit;
    if (fromIndexed == toIndexed) {
        format_ = pf;
        if (toIndexed) {
            // Fewer entries: indexes beyond the new table fold onto their nearest colour.
            int n = paletteSizeFor(pf);
            if (!palette_ || int(palette_->entries.size()) != n) {
                TBitmap copy(*this);
                palette_ = defaultPaletteFor(pf);
                for (int y = 0; y < height_; ++y)
                    for (int x = 0; x < width_; ++x)
                        SetPixel(x, y, copy.GetPixel(x, y));
            }
        }
        Changed();
        return;
    }
    // Moving out leaves this object empty, so allocate below has no old pixels to keep.
    TBitmap old(std::move(*this));
    format_ = pf;
    palette_ = toIndexed ? (old.palette_ && int(old.palette_->entries.size()) == paletteSizeFor(pf)
                                ? old.palette_
                                : defaultPaletteFor(pf))
                         : nullptr;
    allocate(old.width_, old.height_, false);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, old.GetPixel(x, y));
    Changed();
}

void TBitmap::SetPalette(const HPALETTE& pal) {
    palette_ = pal ? CreatePalette(pal->entries) : nullptr;
    // An indexed picture is never left without a palette; a null one restores the format's
    // default.
    if (IsIndexed() && !palette_) palette_ = defaultPaletteFor(format_);
    Changed();
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(this);
    return *canvas_;
}

std::uint8_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= height_ || !data_) throw ERangeError("Scan line index out of range");
    return data_.get() + size_t(y) * size_t(stride_);
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= height_ || !data_) throw ERangeError("Scan line index out of range");
    return data_.get() + size_t(y) * size_t(stride_);
}

TColor TBitmap::GetPixel(int x, int y) const {
    // Reads outside the picture give 0xFFFFFFFF, and an index beyond the palette gives 0.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !data_) return 0xFFFFFFFFu;
    const std::uint8_t* row = data_.get() + size_t(y) * size_t(stride_);
    if (!IsIndexed()) return FromWord(reinterpret_cast<const std::uint32_t*>(row)[x]);
    int i = row[x];
    if (!palette_ || i >= int(palette_->entries.size())) return 0;
    const PALETTEENTRY& e = palette_->entries[size_t(i)];
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

void TBitmap::SetPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !data_) return;
    std::uint8_t* row = data_.get() + size_t(y) * size_t(stride_);
    if (!IsIndexed())
        reinterpret_cast<std::uint32_t*>(row)[x] = ToWord(ColorToRGB(c));
    else
        row[x] = std::uint8_t(IndexOf(c));
}

int TBitmap::IndexOf(TColor c) const {
    // Without a palette, every colour maps to index 0.
    if (!palette_) return 0;
    return GetNearestPaletteIndex(palette_, ColorToRGB(c));
}

// The rectangle is normalised and clipped to the picture. Nothing is reported when none of it lies
// inside.
void TBitmap::Changed(const TRect& r) {
    if (!OnChange) return;
    TRect clipped = IntersectRect(NormalizeRect(r), Rect(0, 0, width_, height_));
    if (!clipped.IsEmpty()) OnChange(clipped);
}

void TBitmap::Changed() {
    if (OnChange) OnChange(Rect(0, 0, width_, height_));
}
