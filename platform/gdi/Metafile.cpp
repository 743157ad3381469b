// The metafile player: WMF (placeable or plain) and EMF records played through our own canvas,
// so a metafile keeps the program's raster rules. Every record is read through one bounds-checked
// reader; a record shorter than its header or reaching past the end of the file ends playback
// with what was drawn, and what a record holds (counts, strings, object indexes, embedded DIBs)
// is checked against the record before it is used. The picture is played at a bounded size and
// with a bounded amount of drawing, so no file can take much memory or time.
#include "PictureLoader.h"

#include "Raster.h"
#include "TCanvas.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Every refusal in this file carries this one message; the second argument passed with it names
// the particular cause.
const char* const kInvalidMetafile = "Metafile is not valid";

// Only header problems in parse, a bad size in sizeFrom and an exhausted work budget in charge
// call this. A damaged record never does: it just ends playback or is skipped.
[[noreturn]] void fail(const char* reason) {
    throw EInvalidGraphic(kInvalidMetafile, reason);
}

// Bytes of one record (or header), read little-endian; every read past the end is refused.
class Reader {
public:
    // Holds a view of the bytes, not a copy, so the bytes must outlive the Reader. playWmf and
    // playEmf make one Reader per record over a slice of the file's own span.
    explicit Reader(std::span<const std::uint8_t> d) : d_(d) {}
    size_t size() const { return d_.size(); }
    // The test is written as n <= size - off, after off <= size, so off + n is never computed and
    // cannot wrap. For example, off = 10 and n = 4 on a 12-byte span gives 4 <= 2, which is
    // refused.
    bool has(size_t off, size_t n) const { return off <= d_.size() && n <= d_.size() - off; }
    // Reads out of range return 0 rather than failing. Record handlers depend on this: a field
    // that a short record lacks reads as zero.
    std::uint8_t u8(size_t off) const { return has(off, 1) ? d_[off] : 0; }
    std::uint16_t u16(size_t off) const {
        // Little-endian: the bytes 0x34, 0x12 give 0x1234.
        return has(off, 2) ? std::uint16_t(d_[off] | (d_[off + 1] << 8)) : 0;
    }
    // Same bits as u16, taken as signed, so 0xFFFF reads as -1. Logical coordinates are read this
    // way.
    std::int16_t s16(size_t off) const { return std::int16_t(u16(off)); }
    std::uint32_t u32(size_t off) const {
        return has(off, 4) ? std::uint32_t(d_[off]) | (std::uint32_t(d_[off + 1]) << 8) |
                                 (std::uint32_t(d_[off + 2]) << 16) | (std::uint32_t(d_[off + 3]) << 24)
                           : 0;
    }
    std::int32_t s32(size_t off) const { return std::int32_t(u32(off)); }
    // A non-finite float (NaN or infinity) reads as 0, so a world transform built from these
    // values never carries NaN into the coordinate mapping.
    float f32(size_t off) const {
        std::uint32_t v = u32(off);
        float f;
        std::memcpy(&f, &v, 4);
        return std::isfinite(f) ? f : 0.0f;
    }
    // Gives an empty span when the range does not fit. Most callers test has() first, so a
    // truncated string or DIB is skipped rather than read short.
    std::span<const std::uint8_t> bytes(size_t off, size_t n) const {
        return has(off, n) ? d_.subspan(off, n) : std::span<const std::uint8_t>{};
    }

private:
    std::span<const std::uint8_t> d_;
};

// A logical coordinate, before the world transform and the window mapping.
struct DPoint {
    double x = 0;
    double y = 0;
};

// The width is in logical units; applyPen scales it to pixels and clamps it. The style goes
// through penStyleOf, which uses only its low four bits.
struct PenObj {
    int style = 0; // PS_SOLID
    double width = 0;
    TColor color = clBlack;
};
// The style follows applyBrush: 0 solid, 1 null, 2 hatched, and 3, 5 and 6 use the pattern. The
// pattern is a shared pointer, so copying the state for SaveDC or selecting the brush shares the
// pixels instead of copying them.
struct BrushObj {
    int style = 0; // BS_SOLID
    TColor color = clWhite;
    int hatch = 0;
    std::shared_ptr<TBitmap> pattern;
};
// A height of 0 gives a 12-pixel font in text(); any other height is logical and is scaled by
// scaleY there.
struct FontObj {
    double height = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string face = "Arial";
};
// One slot of the object table. Only the member that matches kind is meaningful. Empty marks a
// slot that store() may fill when no index is given. Other takes a slot that select() ignores.
struct GdiObject {
    enum Kind { Empty, Pen, Brush, Font, Other } kind = Empty;
    PenObj pen;
    BrushObj brush;
    FontObj font;
};

// The drawing state a SaveDC keeps.
struct DcState {
    // Only an EMF SETMAPMODE changes this. toDevice reads it only for EMF; a WMF window always
    // maps onto the whole bitmap.
    int mapMode = 1; // MM_TEXT
    double winOrgX = 0, winOrgY = 0, winExtX = 1, winExtY = 1;
    double vpOrgX = 0, vpOrgY = 0, vpExtX = 1, vpExtY = 1;
    // Applied before the window mapping in toDevice. Only EMF records change it, so a WMF always
    // plays with the identity here.
    double xf[6] = {1, 0, 0, 1, 0, 0}; // eM11 eM12 eM21 eM22 eDx eDy
    PenObj pen;
    BrushObj brush;
    FontObj font;
    TColor bkColor = clWhite;
    // text() treats 1 as a transparent background; every other value fills the text cell with
    // bkColor.
    int bkMode = 2; // OPAQUE
    TColor textColor = clBlack;
    unsigned textAlign = 0;
    int fillMode = 1; // ALTERNATE
    int rop2 = 13;    // R2_COPYPEN
    // blit passes the values 1..4 on to the canvas and uses BLACKONWHITE for anything else.
    int stretchMode = BLACKONWHITE;
    // When set, begin() routes each record through a scratch copy that is the size of clip, so
    // nothing is drawn outside it.
    bool clipped = false;
    // Fixed when the clip record is played, using the mapping in force then; later window or
    // transform changes do not move it.
    TRect clip; // device pixels of the output bitmap
    // Moved by moveTo and lineTo. It is the start of path figures and of POLYBEZIERTO, and the
    // anchor of text when textAlign bit 1 is set.
    DPoint pos; // logical current position
};

// The table is capped here whatever count the header gives. An object index at or past the table's
// size is ignored by store, select and remove.
constexpr size_t kMaxObjects = 16384;
// A SaveDC past this depth is dropped without effect, so a later RestoreDC of the same depth pops
// fewer states.
constexpr size_t kMaxSaveDepth = 64;
// Pen widths are clamped to 1..100 pixels, which bounds the cost that drawFigures and shape charge
// for stroking.
constexpr int kMaxPenWidth = 100;
// Device coordinates and span ends are clamped to ±65536 before they become int, so a huge mapped
// value cannot overflow an int.
constexpr double kCoordLimit = 65536;
// A pattern brush wider or taller than this is refused by brushObject and paints solid black.
constexpr int kMaxPatternSide = 256;
// A metafile is a drawing, not pixels: it is played at a size that keeps memory small whatever
// its header asks for, its proportions kept. Pictures embedded in it are held to the same.
constexpr int kMaxPlaySide = 4096;
// 4,194,304 pixels. This bounds the played bitmap (with kMaxPlaySide), each embedded DIB in
// dibAllowed, and the total size of all pattern brushes together.
constexpr long long kMaxPlayPixels = 1LL << 22;
// The drawing a picture may ask for, all records together: each record pays for the pixels it
// can reach (and for the length of its outlines and edges), and every record pays a little
// besides. Real drawings stay far below this; a file that asks for more (thousands of
// picture-sized fills, or a clip with countless records) is refused rather than keeping the
// program busy for minutes.
constexpr double kMaxWork = double(1 << 28);
// Charged per record before it is handled, so even records that draw nothing count. With kMaxWork
// at 2^28, a file of nothing but such records stops after 4,194,304 of them.
constexpr double kRecordWork = 64;

// rop2 values 1..16 index the table. For example, 13, the default in DcState, gives modes[12] =
// pmCopy. A value out of range also draws as pmCopy.
TPenMode penModeOf(int rop2) {
    static const TPenMode modes[16] = {
        pmBlack, pmNotMerge, pmMaskNotPen, pmNotCopy,     pmMaskPenNot, pmNot,         pmXor,   pmNotMask,
        pmMask,  pmNotXor,   pmNop,        pmMergeNotPen, pmCopy,       pmMergePenNot, pmMerge, pmWhite};
    return rop2 >= 1 && rop2 <= 16 ? modes[rop2 - 1] : pmCopy;
}

// Only the low four bits are looked at, so flag bits above them, such as those EXTCREATEPEN
// carries, are ignored. The values 0 and 7..15 draw solid.
TPenStyle penStyleOf(int style) {
    switch (style & 0xF) {
    case 1:
        return psDash;
    case 2:
        return psDot;
    case 3:
        return psDashDot;
    case 4:
        return psDashDotDot;
    case 5:
        return psClear;
    case 6:
        return psInsideFrame;
    default:
        return psSolid;
    }
}

// Points are logical. When stroking, closed adds the edge back to the first point. Filling always
// treats a figure as closed, because fillFigures joins the last point to the first.
struct Figure {
    std::vector<DPoint> pts; // logical
    bool closed = false;
};

// Plays the records onto out_. Each record handler updates st_ or the object table, or draws
// through shape, drawFigures, setPixel, text or blit. Each of these brackets its drawing with
// begin() and end() and pays for it with charge(). The setters are meant to run before playWmf or
// playEmf: with no setObjectCount the object table is empty and every object record is ignored.
class Player {
public:
    Player(bool emf, int width, int height) : emf_(emf), out_(width, height) {}

    // WMF: the window (set by the header or the records) maps onto the whole bitmap.
    void setInitialWindow(double ox, double oy, double ex, double ey) {
        // For a placeable WMF this is its bounds. For a plain WMF the origin stays 0 and the
        // extent comes from the first SETWINDOWEXT that parse finds.
        st_.winOrgX = ox, st_.winOrgY = oy, st_.winExtX = ex, st_.winExtY = ey;
    }
    // EMF: the frame, in reference-device pixels, maps onto the whole bitmap.
    void setFrame(double l, double t, double w, double h) {
        // parse has already turned the header's frame from hundredths of a millimetre into
        // reference-device pixels, and refused a zero width or height.
        frameL_ = l, frameT_ = t, frameW_ = w, frameH_ = h;
    }
    // Every slot starts Empty; the count is cut to kMaxObjects.
    void setObjectCount(size_t n) { objects_.assign(std::min(n, kMaxObjects), GdiObject{}); }
    void setRefPixelsPerMm(double x, double y) { refPerMmX_ = x, refPerMmY_ = y; }

    void playWmf(const Reader& file, size_t start);
    void playEmf(const Reader& file);
    TBitmap& result() { return out_; }

private:
    // ---- mapping ----
    DPoint toDevice(DPoint p) const {
        // The world transform comes first; xf holds eM11, eM12, eM21, eM22, eDx, eDy.
        const double wx = p.x * st_.xf[0] + p.y * st_.xf[2] + st_.xf[4];
        const double wy = p.x * st_.xf[1] + p.y * st_.xf[3] + st_.xf[5];
        // In a WMF the window maps straight onto the bitmap, and a zero extent counts as 1.
        // Example: window origin (100,100) with extent (1000,500) onto a 500×250 bitmap sends
        // (600,350) to (250,125).
        if (!emf_) {
            const double ex = st_.winExtX != 0 ? st_.winExtX : 1, ey = st_.winExtY != 0 ? st_.winExtY : 1;
            return {(wx - st_.winOrgX) * out_.Width() / ex, (wy - st_.winOrgY) * out_.Height() / ey};
        }
        double dx, dy;
        switch (st_.mapMode) {
        // For these modes the window extent is ignored: each unit is a fixed length, converted
        // through the reference device's pixels per millimetre, and y is negated because these
        // modes count y upward.
        case 2: // MM_LOMETRIC .. MM_TWIPS: fixed units, y up
        case 3:
        case 4:
        case 5:
        case 6: {
            // Millimetres per unit for modes 2..6. Example: mode 3 at 96 dpi maps 1000 units to 10
            // mm, which is about 37.8 reference pixels.
            static const double mmPerUnit[] = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
            const double u = mmPerUnit[st_.mapMode - 2];
            dx = (wx - st_.winOrgX) * u * refPerMmX_ + st_.vpOrgX;
            dy = -(wy - st_.winOrgY) * u * refPerMmY_ + st_.vpOrgY;
            break;
        }
        // Modes 7 and 8 scale the window extent onto the viewport extent. Mode 7 then uses the
        // smaller magnitude on both axes and keeps each sign. Example: viewport (200,100) over
        // window (100,100) gives 2 and 1, so both become 1.
        case 7:
        case 8: {
            const double ex = st_.winExtX != 0 ? st_.winExtX : 1, ey = st_.winExtY != 0 ? st_.winExtY : 1;
            double sx = st_.vpExtX / ex, sy = st_.vpExtY / ey;
            if (st_.mapMode == 7) {
                const double s = std::min(std::fabs(sx), std::fabs(sy));
                sx = sx < 0 ? -s : s;
                sy = sy < 0 ? -s : s;
            }
            dx = (wx - st_.winOrgX) * sx + st_.vpOrgX;
            dy = (wy - st_.winOrgY) * sy + st_.vpOrgY;
            break;
        }
        // Mode 1 and any other value: one logical unit is one reference pixel, shifted by the two
        // origins.
        default:
            dx = wx - st_.winOrgX + st_.vpOrgX;
            dy = wy - st_.winOrgY + st_.vpOrgY;
        }
        // Finally the frame, in reference pixels, is stretched onto the whole bitmap. For example,
        // a frame 800 wide played on a 400-pixel bitmap halves every x.
        return {(dx - frameL_) * out_.Width() / frameW_, (dy - frameT_) * out_.Height() / frameH_};
    }
    // Rounds to the nearest pixel after clamping, so even extreme mapped values stay in int range.
    static int clampCoord(double v) { return int(std::lround(std::clamp(v, -kCoordLimit, kCoordLimit))); }
    // A logical point as a pixel of the surface being drawn on.
    TPoint pix(DPoint p) const {
        DPoint d = toDevice(p);
        return {clampCoord(d.x) - offX_, clampCoord(d.y) - offY_};
    }
    TPoint pix(double x, double y) const { return pix(DPoint{x, y}); }
    // How long a logical length is in device pixels, across and down.
    double scaleX() const {
        DPoint a = toDevice({0, 0}), b = toDevice({1, 0});
        return std::hypot(b.x - a.x, b.y - a.y);
    }
    double scaleY() const {
        DPoint a = toDevice({0, 0}), b = toDevice({0, 1});
        return std::hypot(b.x - a.x, b.y - a.y);
    }

    // The total is kept for the whole playback. Passing kMaxWork throws out of PlayMetafile, so a
    // file that costs too much gives no picture at all, unlike a cut-short file, which keeps what
    // was drawn.
    void charge(double work) {
        work_ += work;
        if (work_ > kMaxWork) fail("more drawing than a picture needs");
    }
    // Normalised first, then grown by margin on every side, plus one more on the right and bottom
    // so that the far pixel is inside. Example: (10,10,20,20) with margin 3 gives (7,7,24,24).
    static TRect around(const TRect& r, int margin) {
        const TRect n = NormalizeRect(r);
        return Rect(n.Left - margin, n.Top - margin, n.Right + margin + 1, n.Bottom + margin + 1);
    }
    // The pen's width in pixels, as applyPen sets it.
    int penPixels() const { return std::clamp(int(std::lround(st_.pen.width * scaleX())), 1, kMaxPenWidth); }

    // ---- the surface ----
    // Where a record draws: the picture itself, or inside a clip a scratch copy of the part of
    // the clip the record can reach (`reach`: its extent in picture pixels, pens included), so
    // whatever it draws outside the clip goes with the scratch. The record pays for that area
    // and for `work` besides. Null when nothing the record could draw would show.
    TCanvas* begin(const TRect& reach, double work = 0) {
        // Only the part inside the picture is paid for, so drawing far off the picture costs
        // little.
        const TRect area = IntersectRect(reach, Rect(0, 0, out_.Width(), out_.Height()));
        // Paid before the clip test, so a record whose reach lies wholly outside the clip still
        // pays for its area.
        charge(double(area.Width()) * area.Height() + work);
        if (!st_.clipped) {
            offX_ = offY_ = 0;
            return &out_.Canvas();
        }
        // Only the part of the reach that lies inside the clip is copied.
        const TRect r = IntersectRect(st_.clip, area);
        if (r.IsEmpty()) return nullptr;
        // The scratch starts as a copy of the picture beneath it, so pen modes and raster
        // operations that read the destination see the real pixels.
        scratch_ = TBitmap(r.Width(), r.Height());
        BitBlt(scratch_.Canvas(), 0, 0, r.Width(), r.Height(), &out_.Canvas(), r.Left, r.Top, SRCCOPY);
        // Example: clip (100,100,200,200) and reach (150,50,400,180) give a 50×80 scratch at
        // (150,100); a picture point (160,120) then draws at (10,20).
        offX_ = r.Left, offY_ = r.Top;
        return &scratch_.Canvas();
    }
    // The whole scratch goes back over the picture. Whatever the record drew beyond the scratch's
    // edge was never kept, which is what does the clipping.
    void end() {
        if (st_.clipped && !scratch_.Empty()) {
            out_.Canvas().CopyMode = SRCCOPY;
            BitBlt(out_.Canvas(), offX_, offY_, scratch_.Width(), scratch_.Height(), &scratch_.Canvas(), 0, 0,
                   SRCCOPY);
            // Freed so that the next clipped record gets a fresh copy of the picture as it now
            // stands.
            scratch_.FreeImage();
        }
        // Reset so that pix() gives picture coordinates again until the next begin().
        offX_ = offY_ = 0;
    }
    void applyPen(TCanvas& c) const {
        c.Pen.Style = penStyleOf(st_.pen.style);
        c.Pen.Color = st_.pen.color;
        c.Pen.Mode = penModeOf(st_.rop2);
        // A pen of width 0 gives 0 here and is drawn 1 pixel wide after the clamp.
        const double w = st_.pen.width * scaleX();
        c.Pen.Width = std::clamp(int(std::lround(w)), 1, kMaxPenWidth);
    }
    void applyBrush(TCanvas& c) const {
        // Cleared first so that a pattern from an earlier brush does not stay on the canvas.
        c.Brush.Bitmap = nullptr;
        c.Brush.Color = st_.brush.color;
        switch (st_.brush.style) {
        case 1: // BS_NULL
            c.Brush.Style = bsClear;
            break;
        case 2: // BS_HATCHED
            // Hatch values 0..5 count on from bsHorizontal; values outside that range are clamped
            // to its ends.
            c.Brush.Style = TBrushStyle(bsHorizontal + std::clamp(st_.brush.hatch, 0, 5));
            break;
        case 3:
        case 5:
        case 6:
            c.Brush.Style = bsSolid;
            // A pattern style with no pattern held paints solid in the brush's colour; brushObject
            // sets that colour to black when it refuses a pattern.
            if (st_.brush.pattern) c.Brush.Bitmap = st_.brush.pattern.get();
            break;
        default:
            c.Brush.Style = bsSolid;
        }
    }

    // ---- figures ----
    static void flattenBezier(std::vector<DPoint>& out, DPoint p0, DPoint p1, DPoint p2, DPoint p3) {
        // Sixteen straight segments per cubic, at t = 1/16 .. 1. The start point is not added,
        // because the caller already has it as the last point.
        for (int i = 1; i <= 16; ++i) {
            const double t = i / 16.0, u = 1 - t;
            out.push_back(
                {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                 u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
        }
    }
    // Each group of three points is one cubic, starting from the last point so far. One or two
    // points left over at the end are ignored. Example: a start and six points give 1 + 32 = 33
    // points.
    static std::vector<DPoint> bezierPoints(const std::vector<DPoint>& pts, DPoint start) {
        std::vector<DPoint> out{start};
        for (size_t i = 0; i + 2 < pts.size(); i += 3)
            flattenBezier(out, out.back(), pts[i], pts[i + 1], pts[i + 2]);
        return out;
    }
    // 48 points, 7.5 degrees apart, starting at the right-hand end of the box's horizontal axis.
    static std::vector<DPoint> ellipsePoints(double l, double t, double r, double b) {
        std::vector<DPoint> out;
        const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
        for (int i = 0; i < 48; ++i)
            out.push_back({cx + rx * std::cos(i * M_PI / 24), cy + ry * std::sin(i * M_PI / 24)});
        return out;
    }

    // Fills figures (logical points) with the brush by the fill mode, sampling pixel centres.
    void fillFigures(TCanvas& c, const std::vector<Figure>& figs) {
        // One straight edge in pixels of the surface being drawn on. dir is +1 for an edge that
        // runs downward and -1 for one that runs upward; the winding rule uses it.
        struct Edge {
            double x0, y0, x1, y1;
            int dir;
        };
        std::vector<Edge> edges;
        double top = 1e18, bottom = -1e18;
        for (const Figure& f : figs) {
            if (f.pts.size() < 2) continue;
            for (size_t i = 0; i < f.pts.size(); ++i) {
                TPoint a = pix(f.pts[i]), b = pix(f.pts[(i + 1) % f.pts.size()]);
                // A horizontal edge never crosses a row's sample line, so it is left out.
                if (a.y == b.y) continue;
                edges.push_back({double(a.x), double(a.y), double(b.x), double(b.y), a.y < b.y ? 1 : -1});
                top = std::min(top, double(std::min(a.y, b.y)));
                bottom = std::max(bottom, double(std::max(a.y, b.y)));
            }
        }
        if (edges.empty()) return;
        TBitmap& bmp = *c.Target();
        // Sorted by top so that the row loop can add edges in order through next.
        std::sort(edges.begin(), edges.end(),
                  [](const Edge& a, const Edge& b) { return std::min(a.y0, a.y1) < std::min(b.y0, b.y1); });
        raster::SpanSet set;
        // Rows are limited to the target, which is the scratch surface when clipped, so only rows
        // that exist are walked.
        const int y0 = std::max(0, int(top)), y1 = std::min(bmp.Height(), int(bottom) + 1);
        std::vector<const Edge*> active;
        size_t next = 0;
        std::vector<std::pair<double, int>> xs;
        for (int y = y0; y < y1; ++y) {
            // Each row is sampled at its pixel centre.
            const double yc = y + 0.5;
            while (next < edges.size() && std::min(edges[next].y0, edges[next].y1) <= yc)
                active.push_back(&edges[next++]);
            // An edge counts for the half-open range from its top (inclusive) to its bottom
            // (exclusive). A vertex shared by two edges is therefore crossed once, not twice.
            std::erase_if(active, [&](const Edge* e) { return std::max(e->y0, e->y1) <= yc; });
            xs.clear();
            for (const Edge* e : active)
                if (std::min(e->y0, e->y1) <= yc)
                    xs.push_back({e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->dir});
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                // Fill mode 2 sums edge directions (nonzero winding). Any other mode flips parity.
                // The run between crossings i and i+1 is filled while the count is nonzero.
                wind = st_.fillMode == 2 ? wind + xs[i].second : (wind ^ 1);
                if (wind != 0) {
                    // A pixel is filled when its centre lies in [x_i, x_i+1). Example: crossings
                    // at 2.3 and 5.7 give ceil(1.8) = 2 and ceil(5.2) = 6, so pixels 2..5 are
                    // filled.
                    const int a = int(std::ceil(std::clamp(xs[i].first - 0.5, -kCoordLimit, kCoordLimit)));
                    const int b =
                        int(std::ceil(std::clamp(xs[i + 1].first - 0.5, -kCoordLimit, kCoordLimit)));
                    set.Add(y, std::max(a, 0), std::min(b, bmp.Width()));
                }
            }
        }
        // All rows are collected before anything is painted, and the brush and the rop2 mode are
        // applied once, in a single paint.
        set.Normalise();
        applyBrush(c);
        raster::Paint(bmp, set, raster::BrushInk(bmp, c.Brush, penModeOf(st_.rop2)));
    }
    void strokeFigures(TCanvas& c, const std::vector<Figure>& figs) {
        applyPen(c);
        // A null pen draws nothing, but the fill has already been done.
        if (c.Pen.Style == psClear) return;
        for (const Figure& f : figs) {
            std::vector<TPoint> pts;
            for (const DPoint& p : f.pts)
                pts.push_back(pix(p));
            // Closed figures repeat their first point. A figure with only one point draws no line.
            if (f.closed && !pts.empty()) pts.push_back(pts.front());
            if (pts.size() >= 2) c.Polyline(pts);
        }
    }
    void drawFigures(std::vector<Figure> figs, bool fill, bool stroke) {
        // Inside a path, figures are only collected in logical coordinates; FILLPATH,
        // STROKEANDFILLPATH or STROKEPATH draws them later with the state at that time.
        if (inPath_) {
            for (Figure& f : figs)
                path_.push_back(std::move(f));
            return;
        }
        // Filling walks every edge on every row it spans; stroking walks every outline pixel
        // with the pen's tip.
        TRect box;
        bool any = false;
        double edges = 0, length = 0;
        for (const Figure& f : figs) {
            TPoint last{};
            for (size_t i = 0; i < f.pts.size(); ++i) {
                const TPoint q = pix(f.pts[i]);
                // The pixel box of every vertex, used to find where the record can reach.
                box =
                    any ? UnionRect(box, Rect(q.x, q.y, q.x + 1, q.y + 1)) : Rect(q.x, q.y, q.x + 1, q.y + 1);
                any = true;
                // Each segment is counted as the pixels a line covers: the longer of its two sides
                // plus one. Example: (0,0) to (30,40) counts 41.
                if (i > 0) length += std::max(std::abs(q.x - last.x), std::abs(q.y - last.y)) + 1;
                last = q;
            }
            // Each point starts one edge, the closing one included, so a figure has as many edges
            // as points.
            edges += double(f.pts.size());
            if (f.closed && f.pts.size() > 1) {
                const TPoint q = pix(f.pts.front());
                length += std::max(std::abs(q.x - last.x), std::abs(q.y - last.y)) + 1;
            }
        }
        if (!any) return;
        const int pen = penPixels();
        const TRect reach = around(box, pen + 2);
        const TRect rows = IntersectRect(reach, Rect(0, 0, out_.Width(), out_.Height()));
        // Filling pays for every edge on every row inside the picture; stroking pays for the
        // outline length times the pen width. begin() adds the area. Example: 100 edges over 200
        // rows, plus a 1000-pixel outline with a 3-pixel pen, adds 20,000 + 3,000.
        TCanvas* c = begin(reach, (fill ? edges * rows.Height() : 0) + (stroke ? length * pen : 0));
        if (!c) return;
        if (fill) fillFigures(*c, figs);
        if (stroke) strokeFigures(*c, figs);
        end();
    }
    // An open figure, stroked only.
    void polyline(std::vector<DPoint> pts) { drawFigures({Figure{std::move(pts), false}}, false, true); }
    // Every figure is closed, then filled and stroked.
    void polygons(std::vector<Figure> figs) {
        for (Figure& f : figs)
            f.closed = true;
        drawFigures(std::move(figs), true, true);
    }
    void lineTo(DPoint p) {
        if (inPath_) {
            // A new figure starts at the current position when the path is empty or a moveTo or
            // CLOSEFIGURE came before; otherwise the point extends the last figure.
            if (path_.empty() || pathNewFigure_) path_.push_back({{st_.pos}, false});
            pathNewFigure_ = false;
            path_.back().pts.push_back(p);
        } else {
            // Outside a path, each lineTo is drawn as its own two-point line.
            polyline({st_.pos, p});
        }
        st_.pos = p;
    }
    void moveTo(DPoint p) {
        // Outside a path this only moves the current position; inside one it makes the next lineTo
        // start a new figure.
        st_.pos = p;
        pathNewFigure_ = true;
    }

    enum class Shape { Rect, Ellipse, RoundRect, Arc, Pie, Chord };
    // For RoundRect, a and bb are the corner's logical width and height. For Arc, Pie and Chord,
    // (a,bb) and (c2,d) are the logical start and end points.
    void shape(Shape s, double l, double t, double r, double b, double a = 0, double bb = 0, double c2 = 0,
               double d = 0) {
        if (inPath_) {
            Figure f;
            // Rect and RoundRect are recorded as a four-corner outline; every other shape is
            // recorded as the 48-point ellipse of its box.
            if (s == Shape::Rect || s == Shape::RoundRect)
                f.pts = {{l, t}, {r, t}, {r, b}, {l, b}};
            else
                f.pts = ellipsePoints(l, t, r, b);
            f.closed = true;
            path_.push_back(std::move(f));
            return;
        }
        // Mapped before begin(), so these are picture coordinates, used for the reach.
        const TPoint p1 = pix(l, t), p2 = pix(r, b);
        const int pen = penPixels();
        // Stroking pays twice the box's width plus height, times the pen width. Example: a 100×50
        // box with a 2-pixel pen pays 2 × 152 × 2 = 608.
        const double outline = 2.0 * (std::abs(p2.x - p1.x) + std::abs(p2.y - p1.y) + 2) * pen;
        TCanvas* c = begin(around(Rect(p1.x, p1.y, p2.x, p2.y), pen + 2), outline);
        if (!c) return;
        applyPen(*c);
        applyBrush(*c);
        // p1 and p2 predate begin(), so the offset is taken off here by hand.
        TRect box = NormalizeRect(Rect(p1.x - offX_, p1.y - offY_, p2.x - offX_, p2.y - offY_));
        // Mapped after begin(), so these already carry the scratch offset.
        const TPoint q1 = pix(a, bb), q2 = pix(c2, d);
        switch (s) {
        case Shape::Rect:
            c->Rectangle(box);
            break;
        case Shape::Ellipse:
            c->Ellipse(box);
            break;
        case Shape::RoundRect: {
            // The corner sizes are clamped to the box, so a rounding larger than the shape cannot
            // be asked for.
            const int cw = std::clamp(int(std::lround(std::fabs(a * scaleX()))), 0, box.Width());
            const int ch = std::clamp(int(std::lround(std::fabs(bb * scaleY()))), 0, box.Height());
            c->RoundRect(box.Left, box.Top, box.Right, box.Bottom, cw, ch);
            break;
        }
        case Shape::Arc:
            c->Arc(box.Left, box.Top, box.Right, box.Bottom, q1.x, q1.y, q2.x, q2.y);
            break;
        case Shape::Pie:
            c->Pie(box.Left, box.Top, box.Right, box.Bottom, q1.x, q1.y, q2.x, q2.y);
            break;
        case Shape::Chord:
            c->Chord(box.Left, box.Top, box.Right, box.Bottom, q1.x, q1.y, q2.x, q2.y);
            break;
        }
        end();
    }

    void setPixel(double x, double y, TColor color) {
        // In picture coordinates, for the reach; p below is mapped again after begin(), so it is
        // in the coordinates of the surface being drawn on.
        const TPoint at = pix(x, y);
        TCanvas* c = begin(Rect(at.x, at.y, at.x + 1, at.y + 1));
        if (!c) return;
        const TPoint p = pix(x, y);
        // Only the colour's low 24 bits are used.
        c->SetPixels(p.x, p.y, color & 0xFFFFFF);
        end();
    }

    void text(double x, double y, const QString& s, unsigned options, const TRect* opaqueLogical) {
        // Starts from the canvas's current font and then sets every attribute that the state
        // holds.
        TFont f = out_.Canvas().Font;
        f.Name = st_.font.face.empty() ? "Arial" : st_.font.face;
        const double h = st_.font.height * scaleY();
        const int px = std::clamp(int(std::lround(std::fabs(h))), 1, 2000);
        // A zero height gives -12. Any other height keeps the sign of its scaled value, with a
        // magnitude of 1..2000 pixels. Example: height -20 with scaleY 0.5 gives -10.
        f.Height = st_.font.height == 0 ? -12 : (h < 0 ? -px : px);
        f.Style = 0;
        // Weights of 600 and above draw bold.
        if (st_.font.weight >= 600) f.Style |= fsBold;
        if (st_.font.italic) f.Style |= fsItalic;
        if (st_.font.underline) f.Style |= fsUnderline;
        if (st_.font.strikeOut) f.Style |= fsStrikeOut;
        f.Escapement = st_.font.escapement;
        f.Color = st_.textColor & 0xFFFFFF;
        // Where the text can reach: its cell turned any way about its corner, with the margin
        // the canvas renders it in.
        out_.Canvas().Font = f;
        // Set on the picture's canvas first, only so that the text can be measured.
        const std::string utf8 = s.toStdString();
        const int tw = out_.Canvas().TextWidth(utf8), th = out_.Canvas().TextHeight(utf8);
        // With align bit 1 set the text is placed at the current position and the record's point
        // is ignored.
        TPoint p = (st_.textAlign & 1) ? pix(st_.pos) : pix(x, y);
        int left = p.x, top = p.y;
        // Bits 2 and 4 together centre the text on the point; bit 2 alone puts its right edge
        // there. Example: a width of 60 centred moves left by 30.
        if ((st_.textAlign & 6) == 6)
            left -= tw / 2;
        else if (st_.textAlign & 2)
            left -= tw;
        // Bits 8 and 16 together put the baseline on the point, taken as four fifths of the
        // height; bit 8 alone puts the bottom there.
        if ((st_.textAlign & 24) == 24)
            top -= th * 4 / 5; // the baseline, near enough for any face the layer maps to
        else if (st_.textAlign & 8)
            top -= th;
        // Large enough for the text cell rotated to any angle about its corner. Example: a width
        // of 60 and a height of 12 give a radius of 104.
        const int radius = tw + 3 * th + 8;
        TRect reach = Rect(left - radius, top - radius, left + radius + 1, top + radius + 1);
        // The background box is drawn only when the record gives a rectangle and option bit 2 is
        // set.
        const bool opaque = opaqueLogical && (options & 2); // ETO_OPAQUE
        TRect opaqueBox;
        if (opaque) {
            // Mapped before begin(), so the offset is taken off by hand when the box is filled.
            const TPoint a = pix(opaqueLogical->Left, opaqueLogical->Top),
                         b = pix(opaqueLogical->Right, opaqueLogical->Bottom);
            opaqueBox = NormalizeRect(Rect(a.x, a.y, b.x, b.y));
            reach = UnionRect(reach, around(opaqueBox, 1));
        }
        TCanvas* c = begin(reach);
        if (!c) return;
        c->Font = f;
        if (opaque) {
            c->Brush.Bitmap = nullptr;
            c->Brush.Style = bsSolid;
            c->Brush.Color = st_.bkColor & 0xFFFFFF;
            c->FillRect(Rect(opaqueBox.Left - offX_, opaqueBox.Top - offY_, opaqueBox.Right - offX_,
                             opaqueBox.Bottom - offY_));
        }
        c->Brush.Bitmap = nullptr;
        // A mode of 1 leaves the background behind the glyphs untouched; any other mode fills it
        // with bkColor.
        c->Brush.Style = st_.bkMode == 1 ? bsClear : bsSolid;
        c->Brush.Color = st_.bkColor & 0xFFFFFF;
        c->TextOut(left - offX_, top - offY_, utf8);
        end();
    }

    // ---- block copies ----
    void blit(double x, double y, double w, double h, const TBitmap* src, int sx, int sy, int sw, int sh,
              std::uint32_t rop) {
        // Picture coordinates for the reach; a and b are mapped again after begin() for the
        // drawing.
        const TPoint to1 = pix(x, y), to2 = pix(x + w, y + h);
        // A shrinking copy reads every source pixel it covers.
        const double read =
            src ? std::min(std::fabs(double(sw) * sh), double(src->Width()) * src->Height()) : 0;
        TCanvas* c = begin(around(Rect(to1.x, to1.y, to2.x, to2.y), 1), read);
        if (!c) return;
        applyBrush(*c);
        const TPoint a = pix(x, y), b = pix(x + w, y + h);
        const int dw = b.x - a.x, dh = b.y - a.y;
        // With no source, the raster operation combines only the brush with the picture.
        if (!src) {
            TRect r = NormalizeRect(Rect(a.x, a.y, b.x, b.y));
            BitBlt(*c, r.Left, r.Top, r.Width(), r.Height(), nullptr, 0, 0, rop);
        } else {
            // The record's modes have the canvas's values (BLACKONWHITE 1 .. HALFTONE 4).
            c->StretchMode =
                st_.stretchMode >= 1 && st_.stretchMode <= 4 ? st_.stretchMode : int(BLACKONWHITE);
            TBitmap source(*src);
            StretchBlt(*c, a.x, a.y, dw, dh, source.Canvas(), sx, sy, sw, sh, rop);
        }
        end();
    }
    // Whether the DIB whose header starts at `off` is small enough to be held while playing; the
    // record pays for decoding it.
    bool dibAllowed(const Reader& r, size_t off) {
        // A 12-byte (core) header holds 16-bit sizes at +4 and +6; the larger headers hold 32-bit
        // sizes at +4 and +8. The height's absolute value is taken because a negative height marks
        // a top-down DIB. Example: 3000 × -2000 is 6,000,000 pixels and is refused.
        const bool core = r.u32(off) == 12;
        const long long w = core ? r.u16(off + 4) : std::abs((long long)r.s32(off + 4));
        const long long h = core ? r.u16(off + 6) : std::abs((long long)r.s32(off + 8));
        if (w * h > kMaxPlayPixels) return false;
        // Paid before decoding, so an allowed DIB still counts against the work budget.
        charge(double(w * h));
        return true;
    }
    // An embedded DIB of a record: header and table at infoOff, pixels at bitsOff.
    std::optional<TBitmap> dib(const Reader& r, size_t infoOff, size_t infoLen, size_t bitsOff,
                               size_t bitsLen) {
        // Ranges outside the record or an empty header refuse the DIB.
        if (infoLen == 0 || !r.has(infoOff, infoLen) || !r.has(bitsOff, bitsLen)) return std::nullopt;
        if (!dibAllowed(r, infoOff)) return std::nullopt;
        try {
            return ReadDib(r.bytes(infoOff, infoLen), r.bytes(bitsOff, bitsLen));
        } catch (const EInvalidGraphic&) {
            // A DIB that fails to decode only skips the record that holds it (or makes its brush
            // black); the rest of the file still plays.
            return std::nullopt;
        }
    }
    // A WMF DIB: header, table and pixels in one piece to the record's end.
    std::optional<TBitmap> packedDib(const Reader& r, size_t off) {
        // Everything from off to the record's end is taken as the DIB.
        if (!r.has(off, 4) || !dibAllowed(r, off)) return std::nullopt;
        try {
            return ReadDib(r.bytes(off, r.size() - off));
        } catch (const EInvalidGraphic&) {
            return std::nullopt;
        }
    }
    // The top row of a source rectangle given from the bottom of a bottom-up DIB.
    static int dibTop(const Reader& r, size_t infoOff, const TBitmap& b, int ySrc, int cySrc) {
        const bool topDown = r.u32(infoOff) != 12 && r.s32(infoOff + 8) < 0;
        // For a bottom-up DIB the source y counts from the bottom. Example: 100 rows, ySrc 10 and
        // a height of 30 give top row 60.
        return topDown ? ySrc : b.Height() - ySrc - cySrc;
    }

    // ---- objects ----
    void store(GdiObject o, std::optional<size_t> at) {
        if (at) {
            // EMF records name their slot. An index outside the table drops the object.
            if (*at < objects_.size()) objects_[*at] = std::move(o);
            return;
        }
        // WMF records name no slot: the object takes the lowest Empty slot, and is dropped when
        // none is free.
        for (GdiObject& slot : objects_)
            if (slot.kind == GdiObject::Empty) {
                slot = std::move(o);
                return;
            }
    }
    void select(std::uint32_t index) {
        // An EMF index with the high bit set names a stock object. 0..4 are solid brushes from
        // white to black, 5 a null brush, 6 and 7 white and black pens, 8 a null pen, and 10..17
        // except 15 the default font; any other number changes nothing.
        if (emf_ && (index & 0x80000000u)) {
            const std::uint32_t stock = index & 0x7FFFFFFF;
            static const TColor greys[] = {clWhite, 0xC0C0C0, 0x808080, 0x404040, clBlack};
            if (stock <= 4) st_.brush = BrushObj{0, greys[stock], 0, nullptr};
            if (stock == 5) st_.brush = BrushObj{1, clWhite, 0, nullptr};
            if (stock == 6) st_.pen = PenObj{0, 0, clWhite};
            if (stock == 7) st_.pen = PenObj{0, 0, clBlack};
            if (stock == 8) st_.pen = PenObj{5, 0, clBlack};
            if (stock >= 10 && stock <= 17 && stock != 15) st_.font = FontObj{};
            return;
        }
        // An index outside the table is ignored. Selecting an Empty or Other slot changes nothing.
        if (index >= objects_.size()) return;
        const GdiObject& o = objects_[index];
        if (o.kind == GdiObject::Pen) st_.pen = o.pen;
        if (o.kind == GdiObject::Brush) st_.brush = o.brush;
        if (o.kind == GdiObject::Font) st_.font = o.font;
    }
    void remove(std::uint32_t index) {
        // The state holds copies of the selected objects, so deleting one does not change what is
        // drawn until something else is selected.
        if (index < objects_.size()) objects_[index] = GdiObject{};
    }
    // Pattern brushes are held in the object table; all of them together are held to the bound
    // of one picture, and a pattern past it (or past the side a pattern may have) paints black.
    GdiObject brushObject(int style, TColor color, int hatch, std::optional<TBitmap> pattern) {
        GdiObject o;
        o.kind = GdiObject::Brush;
        // The colour keeps only its low 24 bits.
        o.brush = BrushObj{style, color & 0xFFFFFF, hatch, nullptr};
        if (style == 3 || style == 5 || style == 6) {
            // The running total grows only for a pattern that passes the side test. A pattern
            // refused here falls back to solid black.
            if (pattern && pattern->Width() <= kMaxPatternSide && pattern->Height() <= kMaxPatternSide &&
                (patternPixels_ += (long long)pattern->Width() * pattern->Height()) <= kMaxPlayPixels) {
                // Converted to 24-bit, whatever format the DIB had.
                pattern->SetPixelFormat(pf24bit);
                o.brush.pattern = std::make_shared<TBitmap>(std::move(*pattern));
            } else {
                o.brush.style = 0;
                o.brush.color = clBlack;
            }
        }
        return o;
    }
    void save() {
        // Past kMaxSaveDepth the state is not saved.
        if (saved_.size() < kMaxSaveDepth) saved_.push_back(st_);
    }
    void restore(int n) {
        // Only relative counts are handled: -2 pops two states. A zero or positive value changes
        // nothing, and popping stops when the stack is empty.
        if (n >= 0) return;
        for (int i = 0; i < -n && !saved_.empty(); ++i) {
            st_ = saved_.back();
            saved_.pop_back();
        }
    }
    void intersectClip(double l, double t, double r, double b) {
        // Mapped with the transform in force now. The clip is the axis-aligned box of the two
        // mapped corners, intersected with any clip already set, so it can only shrink until a
        // RestoreDC or an EMF record that turns clipping off.
        const TPoint a = pix(l, t), c = pix(r, b);
        const TRect box = NormalizeRect(Rect(a.x, a.y, c.x, c.y));
        st_.clip = st_.clipped ? IntersectRect(st_.clip, box) : box;
        st_.clipped = true;
    }

    void wmfRecord(const Reader& r, std::uint16_t fn);
    void emfRecord(const Reader& r, std::uint32_t type);
    // Four bytes a point, x then y, signed; callers check the range with has() first.
    std::vector<DPoint> points16(const Reader& r, size_t off, size_t n) const {
        std::vector<DPoint> pts;
        for (size_t i = 0; i < n; ++i)
            pts.push_back({double(r.s16(off + 4 * i)), double(r.s16(off + 4 * i + 2))});
        return pts;
    }
    // Eight bytes a point, x then y, signed 32-bit.
    std::vector<DPoint> points32(const Reader& r, size_t off, size_t n) const {
        std::vector<DPoint> pts;
        for (size_t i = 0; i < n; ++i)
            pts.push_back({double(r.s32(off + 8 * i)), double(r.s32(off + 8 * i + 4))});
        return pts;
    }

    bool emf_;
    TBitmap out_;
    TBitmap scratch_;
    // Where the scratch surface sits in the picture while a clipped record draws.
    int offX_ = 0, offY_ = 0;
    double work_ = 0;
    // Pixels of every pattern brush held so far, measured against kMaxPlayPixels.
    long long patternPixels_ = 0;
    DcState st_;
    std::vector<DcState> saved_;
    std::vector<GdiObject> objects_;
    // Defaults of 1 keep toDevice from dividing by zero before setFrame.
    double frameL_ = 0, frameT_ = 0, frameW_ = 1, frameH_ = 1;
    // 96 pixels per inch until the EMF header gives the reference device.
    double refPerMmX_ = 96 / 25.4, refPerMmY_ = 96 / 25.4;
    bool inPath_ = false;
    // Set by moveTo and CLOSEFIGURE; cleared by the next lineTo in a path once that lineTo has
    // started a figure.
    bool pathNewFigure_ = true;
    std::vector<Figure> path_;
};

// ---------------------------------------------------------------------------------------------
// WMF

void Player::playWmf(const Reader& file, size_t start) {
    // Each record opens with its size in 16-bit words (32 bits) and a 16-bit function number.
    size_t at = start;
    while (at < file.size()) {
        if (!file.has(at, 6)) return;
        // Held as 64 bits, so words * 2 cannot overflow.
        const unsigned long long words = file.u32(at);
        const std::uint16_t fn = file.u16(at + 4);
        // A size under three words cannot hold its own header, and one reaching past the end of
        // the file ends playback with what has been drawn.
        if (words < 3 || words * 2 > file.size() - at) return;
        if (fn == 0) return; // META_EOF
        charge(kRecordWork);
        // The record's Reader covers only its parameters, after the 6-byte header.
        wmfRecord(Reader(file.bytes(at + 6, size_t(words * 2 - 6))), fn);
        at += size_t(words * 2);
    }
}

void Player::wmfRecord(const Reader& r, std::uint16_t fn) {
    // The i-th 16-bit parameter, signed. Parameters are stored last-first, so for example
    // SETWINDOWORG reads y from p(0) and x from p(1).
    auto p = [&](size_t i) { return double(r.s16(2 * i)); };
    // Complete 16-bit parameters only; a trailing odd byte is not counted.
    const size_t nParams = r.size() / 2;
    auto need = [&](size_t n) { return nParams >= n; };
    switch (fn) {
    case 0x0201: // SETBKCOLOR
        // The colour spans the first two parameters.
        if (need(2)) st_.bkColor = r.u32(0) & 0xFFFFFF;
        break;
    case 0x0102: // SETBKMODE
        if (need(1)) st_.bkMode = r.u16(0);
        break;
    case 0x0103: // SETMAPMODE: the window always maps onto the bitmap
        break;
    case 0x0104: // SETROP2
        if (need(1)) st_.rop2 = r.u16(0);
        break;
    case 0x0106: // SETPOLYFILLMODE
        if (need(1)) st_.fillMode = r.u16(0);
        break;
    case 0x0107: // SETSTRETCHBLTMODE
        if (need(1)) st_.stretchMode = r.u16(0);
        break;
    case 0x0209: // SETTEXTCOLOR
        if (need(2)) st_.textColor = r.u32(0) & 0xFFFFFF;
        break;
    case 0x012E: // SETTEXTALIGN
        if (need(1)) st_.textAlign = r.u16(0);
        break;
    case 0x020B: // SETWINDOWORG
        if (need(2)) st_.winOrgY = p(0), st_.winOrgX = p(1);
        break;
    case 0x020C: // SETWINDOWEXT
        // A zero extent is ignored because toDevice divides by it.
        if (need(2) && p(0) != 0 && p(1) != 0) st_.winExtY = p(0), st_.winExtX = p(1);
        break;
    case 0x020F: // OFFSETWINDOWORG
        if (need(2)) st_.winOrgY += p(0), st_.winOrgX += p(1);
        break;
    case 0x0410: // SCALEWINDOWEXT
        if (need(4) && p(0) != 0 && p(2) != 0 && p(1) != 0 && p(3) != 0) {
            // Each extent is multiplied by its numerator over its denominator. Example: x extent
            // 1000 with numerator 2 and denominator 4 becomes 500.
            const double ey = st_.winExtY * p(1) / p(0), ex = st_.winExtX * p(3) / p(2);
            if (ex != 0 && ey != 0) st_.winExtX = ex, st_.winExtY = ey;
        }
        break;
    case 0x020D: // SETVIEWPORTORG, SETVIEWPORTEXT and their offsets: the bitmap is the viewport
    case 0x020E:
    case 0x0211:
    case 0x0412:
        break;
    case 0x001E: // SAVEDC
        save();
        break;
    case 0x0127: // RESTOREDC
        // RESTOREDC passes a signed count; only negative values restore.
        if (need(1)) restore(r.s16(0));
        break;
    case 0x0416: // INTERSECTCLIPRECT
        // The parameters are bottom, right, top, left.
        if (need(4)) intersectClip(p(3), p(2), p(1), p(0));
        break;
    case 0x0214: // MOVETO
        if (need(2)) moveTo({p(1), p(0)});
        break;
    case 0x0213: // LINETO
        if (need(2)) lineTo({p(1), p(0)});
        break;
    case 0x0325: // POLYLINE
    case 0x0324: // POLYGON
        if (need(1)) {
            // A point count followed by that many x,y pairs; the whole array must lie inside the
            // record.
            const size_t n = r.u16(0);
            if (!r.has(2, 4 * n)) break;
            if (fn == 0x0325)
                polyline(points16(r, 2, n));
            else
                polygons({Figure{points16(r, 2, n), true}});
        }
        break;
    case 0x0538: { // POLYPOLYGON
        if (!need(1)) break;
        // A polygon count, then each polygon's point count, then all the points in order.
        const size_t polys = r.u16(0);
        if (!r.has(2, 2 * polys)) break;
        size_t at = 2 + 2 * polys;
        std::vector<Figure> figs;
        for (size_t i = 0; i < polys; ++i) {
            const size_t n = r.u16(2 + 2 * i);
            // A polygon reaching past the record ends the record with nothing drawn.
            if (!r.has(at, 4 * n)) return;
            figs.push_back({points16(r, at, n), true});
            at += 4 * n;
        }
        polygons(std::move(figs));
        break;
    }
    case 0x041B: // RECTANGLE
        if (need(4)) shape(Shape::Rect, p(3), p(2), p(1), p(0));
        break;
    case 0x0418: // ELLIPSE
        if (need(4)) shape(Shape::Ellipse, p(3), p(2), p(1), p(0));
        break;
    case 0x061C: // ROUNDRECT
        if (need(6)) shape(Shape::RoundRect, p(5), p(4), p(3), p(2), p(1), p(0));
        break;
    case 0x0817: // ARC
    case 0x081A: // PIE
    case 0x0830: // CHORD
        if (need(8))
            shape(fn == 0x0817   ? Shape::Arc
                  : fn == 0x081A ? Shape::Pie
                                 : Shape::Chord,
                  p(7), p(6), p(5), p(4), p(3), p(2), p(1), p(0));
        break;
    case 0x041F: // SETPIXEL
        // The colour is in the first two parameters, then y and x.
        if (need(4)) setPixel(p(3), p(2), r.u32(0));
        break;
    case 0x061D: // PATBLT
        // The raster operation takes the first two parameters, followed by height, width, y and x.
        if (need(6)) blit(p(5), p(4), p(3), p(2), nullptr, 0, 0, 0, 0, r.u32(0));
        break;
    case 0x0940: { // DIBBITBLT
        // The form with nine parameters carries no bitmap; otherwise the packed DIB follows eight
        // parameters, at byte 16, and the source size equals the destination size.
        const bool noSource = nParams == 9;
        if (noSource) {
            if (need(9)) blit(p(8), p(7), p(6), p(5), nullptr, 0, 0, 0, 0, r.u32(0));
        } else if (need(8)) {
            if (auto b = packedDib(r, 16))
                blit(p(7), p(6), p(5), p(4), &*b, int(p(3)), int(p(2)), int(p(5)), int(p(4)), r.u32(0));
        }
        break;
    }
    case 0x0B41: { // DIBSTRETCHBLT
        // Eleven parameters mean no bitmap; otherwise the DIB follows ten parameters, at byte 20.
        const bool noSource = nParams == 11;
        if (noSource) {
            if (need(11)) blit(p(10), p(9), p(8), p(7), nullptr, 0, 0, 0, 0, r.u32(0));
        } else if (need(10)) {
            if (auto b = packedDib(r, 20))
                blit(p(9), p(8), p(7), p(6), &*b, int(p(5)), int(p(4)), int(p(3)), int(p(2)), r.u32(0));
        }
        break;
    }
    case 0x0F43: // STRETCHDIB
        if (need(11)) {
            if (auto b = packedDib(r, 22)) {
                // The source y counts from the DIB's bottom unless the DIB is top-down.
                const int top = dibTop(r, 22, *b, int(p(5)), int(p(3)));
                blit(p(10), p(9), p(8), p(7), &*b, int(p(6)), top, int(p(4)), int(p(3)), r.u32(0));
            }
        }
        break;
    case 0x0521: { // TEXTOUT
        if (!need(1)) break;
        const size_t n = r.u16(0);
        // The string is padded to an even length, and y and x follow it. Example: 5 characters pad
        // to 6, so y is at byte 8 and x at byte 10.
        const size_t padded = (n + 1) & ~size_t(1);
        if (!r.has(2, padded + 4)) break;
        const auto s = r.bytes(2, n);
        text(r.s16(2 + padded + 2), r.s16(2 + padded),
             QString::fromLatin1(reinterpret_cast<const char*>(s.data()), qsizetype(n)), 0, nullptr);
        break;
    }
    case 0x0A32: { // EXTTEXTOUT
        if (!need(4)) break;
        // The parameters are y, x, the character count and the options, then an optional
        // rectangle, then the string.
        const size_t n = r.u16(4);
        const unsigned options = r.u16(6);
        size_t at = 8;
        TRect box;
        // The rectangle is present when either of option bits 2 and 4 is set; text() uses it only
        // for the opaque fill.
        const bool haveRect = options & 6;
        if (haveRect) {
            if (!need(8)) break;
            box = Rect(r.s16(8), r.s16(10), r.s16(12), r.s16(14));
            at = 16;
        }
        if (!r.has(at, n)) break;
        const auto s = r.bytes(at, n);
        text(p(1), p(0), QString::fromLatin1(reinterpret_cast<const char*>(s.data()), qsizetype(n)), options,
             haveRect ? &box : nullptr);
        break;
    }
    case 0x012D: // SELECTOBJECT
        if (need(1)) select(r.u16(0));
        break;
    case 0x01F0: // DELETEOBJECT
        if (need(1)) remove(r.u16(0));
        break;
    case 0x02FA: { // CREATEPENINDIRECT
        GdiObject o;
        o.kind = GdiObject::Pen;
        // Style, x width (the y width is ignored) and the colour at byte 6. A record too short for
        // these still stores a default pen, so that the slots of later objects stay in step.
        if (need(5)) o.pen = PenObj{r.u16(0), std::fabs(p(1)), r.u32(6) & 0xFFFFFF};
        store(o, std::nullopt);
        break;
    }
    case 0x02FC: // CREATEBRUSHINDIRECT
        // A record too short for style, colour and hatch still takes a slot, as a solid black
        // brush.
        store(need(4) ? brushObject(r.u16(0), r.u32(2), r.u16(6), std::nullopt)
                      : brushObject(0, clBlack, 0, std::nullopt),
              std::nullopt);
        break;
    case 0x0142: // DIBCREATEPATTERNBRUSH
        // The DIB follows the style and colour-usage words, at byte 4. A missing or refused DIB
        // gives a solid black brush.
        store(brushObject(5, clBlack, 0, need(2) ? packedDib(r, 4) : std::nullopt), std::nullopt);
        break;
    case 0x02FB: { // CREATEFONTINDIRECT
        GdiObject o;
        o.kind = GdiObject::Font;
        // Height, then width (skipped), escapement at byte 4, weight at 8, the italic, underline
        // and strike-out bytes at 10..12, and a face name of up to 32 bytes from byte 18, stopping
        // at a zero byte.
        if (need(9)) {
            o.font.height = p(0);
            o.font.escapement = r.s16(4);
            o.font.weight = r.s16(8);
            o.font.italic = r.u8(10);
            o.font.underline = r.u8(11);
            o.font.strikeOut = r.u8(12);
            std::string face;
            for (size_t i = 18; i < r.size() && i < 18 + 32 && r.u8(i); ++i)
                face += char(r.u8(i));
            if (!face.empty()) o.font.face = QString::fromLatin1(face.c_str()).toStdString();
        }
        store(o, std::nullopt);
        break;
    }
    case 0x00F7: // CREATEPALETTE, CREATEPATTERNBRUSH, CREATEREGION: take a slot, draw nothing
    case 0x01F9:
    case 0x06FF: {
        GdiObject o;
        o.kind = GdiObject::Other;
        store(o, std::nullopt);
        break;
    }
    default: // escapes and the rest: skipped by their size
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// EMF

void Player::playEmf(const Reader& file) {
    // The header is itself the first record and is skipped by the default case.
    size_t at = 0;
    while (at < file.size()) {
        if (!file.has(at, 8)) return;
        const std::uint32_t type = file.u32(at);
        const std::uint32_t size = file.u32(at + 4);
        // A size under 8 bytes cannot hold the record header; one reaching past the file's end
        // ends playback.
        if (size < 8 || size > file.size() - at) return;
        if (type == 14) return; // EMR_EOF
        charge(kRecordWork);
        // This Reader includes the 8-byte record header, so offsets in emfRecord count from the
        // record's start and parameters begin at byte 8.
        emfRecord(Reader(file.bytes(at, size)), type);
        // Rounded up to a multiple of 4: a size of 13 advances 16.
        at += (size + 3) & ~size_t(3);
    }
}

void Player::emfRecord(const Reader& r, std::uint32_t type) {
    // Counts bytes of the whole record, header included.
    auto need = [&](size_t bytes) { return r.size() >= bytes; };
    auto i32 = [&](size_t off) { return double(r.s32(off)); };
    switch (type) {
    case 9: // SETWINDOWEXTEX
        // Zero extents are ignored, because the mapping in toDevice divides by them.
        if (need(16) && r.s32(8) != 0 && r.s32(12) != 0) st_.winExtX = i32(8), st_.winExtY = i32(12);
        break;
    case 10: // SETWINDOWORGEX
        if (need(16)) st_.winOrgX = i32(8), st_.winOrgY = i32(12);
        break;
    case 11: // SETVIEWPORTEXTEX
        if (need(16) && r.s32(8) != 0 && r.s32(12) != 0) st_.vpExtX = i32(8), st_.vpExtY = i32(12);
        break;
    case 12: // SETVIEWPORTORGEX
        if (need(16)) st_.vpOrgX = i32(8), st_.vpOrgY = i32(12);
        break;
    case 17: // SETMAPMODE
        // Clamped so that the mmPerUnit lookup in toDevice stays inside its table.
        if (need(12)) st_.mapMode = std::clamp(int(r.u32(8)), 1, 8);
        break;
    case 18: // SETBKMODE
        if (need(12)) st_.bkMode = int(r.u32(8));
        break;
    case 19: // SETPOLYFILLMODE
        if (need(12)) st_.fillMode = int(r.u32(8));
        break;
    case 20: // SETROP2
        if (need(12)) st_.rop2 = int(r.u32(8));
        break;
    case 21: // SETSTRETCHBLTMODE
        if (need(12)) st_.stretchMode = int(r.u32(8));
        break;
    case 22: // SETTEXTALIGN
        if (need(12)) st_.textAlign = r.u32(8);
        break;
    case 24: // SETTEXTCOLOR
        if (need(12)) st_.textColor = r.u32(8) & 0xFFFFFF;
        break;
    case 25: // SETBKCOLOR
        if (need(12)) st_.bkColor = r.u32(8) & 0xFFFFFF;
        break;
    case 33: // SAVEDC
        save();
        break;
    case 34: // RESTOREDC
        if (need(12)) restore(r.s32(8));
        break;
    case 35: // SETWORLDTRANSFORM
        // Six floats, in the same order as xf.
        if (need(32))
            for (int i = 0; i < 6; ++i)
                st_.xf[i] = r.f32(8 + 4 * i);
        break;
    case 36: { // MODIFYWORLDTRANSFORM
        if (!need(36)) break;
        double m[6];
        for (int i = 0; i < 6; ++i)
            m[i] = r.f32(8 + 4 * i);
        // Mode 1 resets to the identity, mode 4 replaces the transform, and modes 2 and 3 multiply
        // it on either side; any other mode leaves it unchanged.
        const std::uint32_t mode = r.u32(32);
        const double* a = nullptr;
        const double* b = nullptr;
        double cur[6];
        std::copy(st_.xf, st_.xf + 6, cur);
        if (mode == 1) {
            const double id[6] = {1, 0, 0, 1, 0, 0};
            std::copy(id, id + 6, st_.xf);
            break;
        }
        if (mode == 4) {
            std::copy(m, m + 6, st_.xf);
            break;
        }
        if (mode == 2) a = m, b = cur; // left multiply: m * current
        if (mode == 3) a = cur, b = m;
        if (!a) break;
        // Product of two 2×3 affine matrices whose third column is 0,0,1. Example: mode 2 with m a
        // translation by 10 and the current transform a scale of 2 gives eDx = 20, so m applies
        // first.
        st_.xf[0] = a[0] * b[0] + a[1] * b[2];
        st_.xf[1] = a[0] * b[1] + a[1] * b[3];
        st_.xf[2] = a[2] * b[0] + a[3] * b[2];
        st_.xf[3] = a[2] * b[1] + a[3] * b[3];
        st_.xf[4] = a[4] * b[0] + a[5] * b[2] + b[4];
        st_.xf[5] = a[4] * b[1] + a[5] * b[3] + b[5];
        break;
    }
    case 30: // INTERSECTCLIPRECT
        if (need(24)) intersectClip(i32(8), i32(12), i32(16), i32(20));
        break;
    case 75: // EXTSELECTCLIPRGN with no region and RGN_COPY: clipping off
        // Only a record with no region data and mode 5 changes anything, turning clipping off;
        // other region operations are ignored.
        if (need(16) && r.u32(8) == 0 && r.u32(12) == 5) st_.clipped = false;
        break;
    case 27: // MOVETOEX
        if (need(16)) moveTo({i32(8), i32(12)});
        break;
    case 54: // LINETO
        if (need(16)) lineTo({i32(8), i32(12)});
        break;
    case 15: // SETPIXELV
        if (need(20)) setPixel(i32(8), i32(12), r.u32(16));
        break;
    case 2:  // POLYBEZIER
    case 3:  // POLYGON
    case 4:  // POLYLINE
    case 5:  // POLYBEZIERTO
    case 6:  // POLYLINETO
    case 85: // the same with 16-bit points
    case 86:
    case 87:
    case 88:
    case 89: {
        if (!need(28)) break;
        // The 16-bit forms 85..89 map to 2..6 by subtracting 83; for example, 87 becomes 4,
        // POLYLINE. The count sits at byte 24, after the bounds rectangle.
        const bool small = type >= 85;
        const std::uint32_t kind = small ? type - 83 : type;
        const size_t n = r.u32(24);
        if (!r.has(28, n * (small ? 4 : 8))) break;
        std::vector<DPoint> pts = small ? points16(r, 28, n) : points32(r, 28, n);
        // POLYBEZIER's first point is the start of the first curve.
        if (kind == 2 && !pts.empty()) {
            const DPoint s = pts.front();
            pts.erase(pts.begin());
            polyline(bezierPoints(pts, s));
        } else if (kind == 3) {
            polygons({Figure{std::move(pts), true}});
        } else if (kind == 4) {
            polyline(std::move(pts));
        } else if (kind == 5) {
            // Runs from the current position, and goes through lineTo so that inside a path it
            // extends the current figure and the position ends on the last point.
            const std::vector<DPoint> curve = bezierPoints(pts, st_.pos);
            for (size_t i = 1; i < curve.size(); ++i)
                lineTo(curve[i]);
        } else if (kind == 6) {
            for (const DPoint& q : pts)
                lineTo(q);
        }
        break;
    }
    case 7:  // POLYPOLYLINE
    case 8:  // POLYPOLYGON
    case 90: // the same with 16-bit points
    case 91: {
        if (!need(32)) break;
        const bool small = type >= 90;
        // Polygon count at 24, total point count at 28, then each polygon's count, then all the
        // points.
        const size_t polys = r.u32(24), total = r.u32(28);
        if (!r.has(32, 4 * polys)) break;
        const size_t ptSize = small ? 4 : 8;
        if (!r.has(32 + 4 * polys, total * ptSize)) break;
        size_t at = 32 + 4 * polys, used = 0;
        std::vector<Figure> figs;
        for (size_t i = 0; i < polys; ++i) {
            const size_t n = r.u32(32 + 4 * i);
            // A polygon whose count exceeds the points still unused ends the record with nothing
            // drawn.
            if (n > total - used) return;
            figs.push_back({small ? points16(r, at, n) : points32(r, at, n), false});
            at += n * ptSize;
            used += n;
        }
        // Polylines are stroked open; polygons() closes, fills and strokes the others.
        if (type == 7 || type == 90)
            drawFigures(std::move(figs), false, true);
        else
            polygons(std::move(figs));
        break;
    }
    case 42: // ELLIPSE
    case 43: // RECTANGLE
        // The box is left, top, right, bottom.
        if (need(24)) shape(type == 42 ? Shape::Ellipse : Shape::Rect, i32(8), i32(12), i32(16), i32(20));
        break;
    case 44: // ROUNDRECT
        if (need(32)) shape(Shape::RoundRect, i32(8), i32(12), i32(16), i32(20), i32(24), i32(28));
        break;
    case 45: // ARC
    case 46: // CHORD
    case 47: // PIE
    case 55: // ARCTO
        if (need(40))
            shape(type == 46   ? Shape::Chord
                  : type == 47 ? Shape::Pie
                               : Shape::Arc,
                  i32(8), i32(12), i32(16), i32(20), i32(24), i32(28), i32(32), i32(36));
        break;
    case 59: // BEGINPATH
        // Starting a path discards any earlier path not yet drawn.
        inPath_ = true;
        path_.clear();
        pathNewFigure_ = true;
        break;
    case 60: // ENDPATH
        // The path is kept for a following fill or stroke record.
        inPath_ = false;
        break;
    case 61: // CLOSEFIGURE
        // Closes the last figure; the next lineTo starts a new one.
        if (!path_.empty()) path_.back().closed = true;
        pathNewFigure_ = true;
        break;
    case 68: // ABORTPATH
        inPath_ = false;
        path_.clear();
        break;
    case 62:   // FILLPATH
    case 63:   // STROKEANDFILLPATH
    case 64: { // STROKEPATH
        // Ignored while a path is still being recorded.
        if (inPath_) break;
        // Taken out so that the path is drawn once only.
        std::vector<Figure> figs = std::move(path_);
        path_.clear();
        // Filling closes every figure; stroking alone keeps open figures open.
        if (type != 64)
            for (Figure& f : figs)
                f.closed = true;
        // 62 fills, 63 fills and strokes, 64 strokes.
        drawFigures(std::move(figs), type != 64, type != 62);
        break;
    }
    case 37: // SELECTOBJECT
        if (need(12)) select(r.u32(8));
        break;
    case 40: // DELETEOBJECT
        if (need(12)) remove(r.u32(8));
        break;
    case 38: { // CREATEPEN
        if (!need(28)) break;
        GdiObject o;
        o.kind = GdiObject::Pen;
        // The slot index is at 8, the style at 12, the x width at 16 and the colour at 24.
        o.pen = PenObj{int(r.u32(12)), std::fabs(i32(16)), r.u32(24) & 0xFFFFFF};
        store(o, r.u32(8));
        break;
    }
    case 95: { // EXTCREATEPEN
        if (!need(52)) break;
        GdiObject o;
        o.kind = GdiObject::Pen;
        const std::uint32_t style = r.u32(28);
        // The width is read only when style bit 0x10000 is set. Otherwise it is 0, which applyPen
        // draws 1 pixel wide.
        o.pen = PenObj{int(style & 0xF), (style & 0x10000) ? std::fabs(i32(32)) : 0, r.u32(40) & 0xFFFFFF};
        store(o, r.u32(8));
        break;
    }
    case 39: // CREATEBRUSHINDIRECT
        if (need(24)) store(brushObject(int(r.u32(12)), r.u32(16), int(r.u32(20)), std::nullopt), r.u32(8));
        break;
    case 94: // CREATEDIBPATTERNBRUSHPT
        if (need(32))
            store(brushObject(5, clBlack, 0, dib(r, r.u32(16), r.u32(20), r.u32(24), r.u32(28))), r.u32(8));
        break;
    case 82: { // EXTCREATEFONTINDIRECTW
        // The font's fields start at byte 12: height, width, escapement at 20, orientation, weight
        // at 28, the style bytes at 32..34, and a UTF-16 face name of up to 32 units from byte 40.
        if (!need(12 + 28)) break;
        GdiObject o;
        o.kind = GdiObject::Font;
        o.font.height = i32(12);
        o.font.escapement = r.s32(20);
        o.font.weight = r.s32(28);
        o.font.italic = r.u8(32);
        o.font.underline = r.u8(33);
        o.font.strikeOut = r.u8(34);
        QString face;
        for (size_t i = 0; i < 32 && r.has(40 + 2 * i, 2) && r.u16(40 + 2 * i); ++i)
            face += QChar(r.u16(40 + 2 * i));
        if (!face.isEmpty()) o.font.face = face.toStdString();
        store(o, r.u32(8));
        break;
    }
    case 83:   // EXTTEXTOUTA
    case 84: { // EXTTEXTOUTW
        if (!need(76)) break;
        // Reference point at 36 and 40, character count at 44, string offset (from the record's
        // start) at 48, options at 52, rectangle at 56..68.
        const double x = i32(36), y = i32(40);
        const size_t n = r.u32(44), off = r.u32(48);
        const unsigned options = r.u32(52);
        const TRect box = Rect(r.s32(56), r.s32(60), r.s32(64), r.s32(68));
        QString s;
        if (type == 84) {
            // Two bytes a character, taken one UTF-16 unit at a time.
            if (!r.has(off, 2 * n)) break;
            for (size_t i = 0; i < n; ++i)
                s += QChar(r.u16(off + 2 * i));
        } else {
            if (!r.has(off, n)) break;
            const auto b = r.bytes(off, n);
            s = QString::fromLatin1(reinterpret_cast<const char*>(b.data()), qsizetype(n));
        }
        text(x, y, s, options, &box);
        break;
    }
    case 76:   // BITBLT
    case 77: { // STRETCHBLT
        // A BITBLT record needs 100 bytes; a STRETCHBLT record adds the source size at 100 and
        // 104.
        if (!need(type == 76 ? 100 : 108)) break;
        const double x = i32(24), y = i32(28), w = i32(32), h = i32(36);
        const std::uint32_t rop = r.u32(40);
        const int sx = r.s32(44), sy = r.s32(48);
        const std::uint32_t offBmi = r.u32(84), cbBmi = r.u32(88), offBits = r.u32(92), cbBits = r.u32(96);
        // Without a bitmap the raster operation uses only the brush.
        if (cbBmi == 0) {
            blit(x, y, w, h, nullptr, 0, 0, 0, 0, rop);
        } else if (auto b = dib(r, offBmi, cbBmi, offBits, cbBits)) {
            // A BITBLT copies a source area as large as its destination.
            const int sw = type == 76 ? int(w) : r.s32(100), sh = type == 76 ? int(h) : r.s32(104);
            blit(x, y, w, h, &*b, sx, sy, sw, sh, rop);
        }
        break;
    }
    case 81: { // STRETCHDIBITS
        if (!need(80)) break;
        // Destination at 24 and 28, source rectangle at 32..44, DIB offsets and sizes at 48..60,
        // raster operation at 68, destination size at 72 and 76.
        const int sx = r.s32(32), sy = r.s32(36), sw = r.s32(40), sh = r.s32(44);
        const std::uint32_t offBmi = r.u32(48), cbBmi = r.u32(52), offBits = r.u32(56), cbBits = r.u32(60);
        if (auto b = dib(r, offBmi, cbBmi, offBits, cbBits))
            blit(i32(24), i32(28), i32(72), i32(76), &*b, sx, dibTop(r, offBmi, *b, sy, sh), sw, sh,
                 r.u32(68));
        break;
    }
    default: // comments (and EMF+ inside them), escapes and the rest: skipped by their size
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Headers

struct Layout {
    bool emf = false;
    int width = 0;
    int height = 0;
    size_t recordsAt = 0;
    size_t objects = 0;
    // The window used for a WMF's mapping: its bounds when placeable, or its first window extent.
    double winOrgX = 0, winOrgY = 0, winExtX = 0, winExtY = 0;                 // WMF
    // The frame in reference-device pixels, and the reference device's pixels per millimetre, for
    // an EMF.
    double frameL = 0, frameT = 0, frameW = 0, frameH = 0, refX = 0, refY = 0; // EMF
};

int sizeFrom(double v) {
    // Refuses sizes that are not finite or are beyond a billion, before they become int.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) fail("size out of range");
    return int(std::nearbyint(std::fabs(v)));
}

Layout parse(const Reader& f) {
    Layout L;
    // An EMF opens with a record of type 1 that holds a fixed signature at byte 40 and is at least
    // 88 bytes long.
    if (f.size() >= 88 && f.u32(0) == 1 && f.u32(40) == 0x464D4520) {
        L.emf = true;
        // The frame is in hundredths of a millimetre.
        const double fl = f.s32(24), ft = f.s32(28), fr = f.s32(32), fb = f.s32(36);
        const double devX = f.s32(72), devY = f.s32(76), mmX = f.s32(80), mmY = f.s32(84);
        if (devX <= 0 || devY <= 0 || mmX <= 0 || mmY <= 0) fail("no reference device");
        // Hundredths of a millimetre at 96 pixels per inch. Example: a frame 21000 wide (210 mm)
        // gives 793.7, which becomes 794.
        L.width = sizeFrom((fr - fl) * 96 / 2540);
        L.height = sizeFrom((fb - ft) * 96 / 2540);
        L.refX = devX / mmX, L.refY = devY / mmY;
        L.frameL = fl / 100 * L.refX, L.frameT = ft / 100 * L.refY;
        L.frameW = (fr - fl) / 100 * L.refX, L.frameH = (fb - ft) / 100 * L.refY;
        // The object table's size, from the header.
        L.objects = f.u16(56);
        if (L.frameW == 0 || L.frameH == 0) fail("empty frame");
    } else {
        size_t at = 0;
        // A placeable WMF adds a 22-byte header: bounds at 6..12 and units per inch at 14, ahead
        // of the standard header.
        const bool placeable = f.u32(0) == 0x9AC6CDD7u;
        if (placeable) {
            if (!f.has(0, 22)) fail("file shorter than its header");
            const double l = f.s16(6), t = f.s16(8), r = f.s16(10), b = f.s16(12);
            const int inch = f.u16(14);
            if (inch == 0) fail("no units per inch");
            // Example: bounds 0..1440 at 1440 units per inch give 96 pixels.
            L.width = sizeFrom((r - l) * 96 / inch);
            L.height = sizeFrom((b - t) * 96 / inch);
            L.winOrgX = l, L.winOrgY = t, L.winExtX = r - l, L.winExtY = b - t;
            at = 22;
        }
        if (!f.has(at, 18)) fail("file shorter than its header");
        const std::uint16_t kind = f.u16(at);
        // The standard header is type 1 or 2, with a header size of 9 words.
        if ((kind != 1 && kind != 2) || f.u16(at + 2) != 9) fail("not a metafile");
        L.objects = f.u16(at + 10);
        L.recordsAt = at + 18;
        if (!placeable) {
            // The picture's size is its first window extent.
            size_t p = L.recordsAt;
            bool found = false;
            while (f.has(p, 6)) {
                const unsigned long long words = f.u32(p);
                const std::uint16_t fn = f.u16(p + 4);
                if (words < 3 || words * 2 > f.size() - p || fn == 0) break;
                if (fn == 0x020C && words >= 5) {
                    L.winExtY = f.s16(p + 6), L.winExtX = f.s16(p + 8);
                    found = true;
                    break;
                }
                p += size_t(words * 2);
            }
            if (!found) fail("no window extent");
            L.width = sizeFrom(L.winExtX);
            L.height = sizeFrom(L.winExtY);
        }
    }
    if (!PictureSizeAllowed(L.width, L.height)) fail("zero or too large size");
    // Played no larger than the bound, keeping its proportions.
    const double w = L.width, h = L.height;
    // The largest scale at or under 1 that keeps both sides within kMaxPlaySide and the area
    // within kMaxPlayPixels. Example: 10000×5000 gives min(0.4096, 0.2896), which is 2896×1448.
    const double shrink = std::min({1.0, kMaxPlaySide / std::max(w, h), std::sqrt(kMaxPlayPixels / (w * h))});
    if (shrink < 1) {
        L.width = std::clamp(int(std::floor(w * shrink)), 1, kMaxPlaySide);
        L.height = std::clamp(int(std::floor(h * shrink)), 1, kMaxPlaySide);
    }
    return L;
}

} // namespace

TPoint MetafileSize(std::span<const std::uint8_t> file) {
    // Reads the headers only, with no playback; the size reported is the one already held to the
    // bounds.
    const Layout L = parse(Reader(file));
    return {L.width, L.height};
}

TBitmap PlayMetafile(std::span<const std::uint8_t> file) {
    const Reader f(file);
    const Layout L = parse(f);
    Player player(L.emf, L.width, L.height);
    // The object count comes from the header and is cut to kMaxObjects.
    player.setObjectCount(L.objects);
    if (L.emf) {
        player.setFrame(L.frameL, L.frameT, L.frameW, L.frameH);
        player.setRefPixelsPerMm(L.refX, L.refY);
        player.playEmf(f);
    } else {
        player.setInitialWindow(L.winOrgX, L.winOrgY, L.winExtX, L.winExtY);
        player.playWmf(f, L.recordsAt);
    }
    // A record that ends playback early still returns what was drawn; only header failures and an
    // exhausted work budget throw.
    return std::move(player.result());
}
