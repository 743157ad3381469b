/*
 * Builds AVI files from TBitmap frames and optional PCM sound, and makes JPEG byte streams for
 * tests. MakeFilm checks the frames, picks an 8-bit palette or 24-bit DIB header, encodes each
 * frame as RLE8, MJPEG or raw rows, splits the sound into one whole-block chunk per frame, and
 * passes the tracks to AssembleAvi. EncodeJpeg compresses with libjpeg row by row from a callback
 * and can follow an explicit scan script, which ManyScanJpeg builds. DamageFile applies random
 * edits to a file's bytes.
 */
#include "FilmBuilder.h"

#include "AviAssembly.h"
#include "FileIO.h"
#include "MediaTypes.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// Copies the bitmap bottom-up into padded DIB rows. 8-bit rows are copied as palette indices;
// other depths are read pixel by pixel and stored as B, G, R.
std::vector<std::uint8_t> dibBits(const TBitmap& f, int bits) {
    const std::size_t stride = std::size_t(DibRowBytes(f.Width(), bits));
    std::vector<std::uint8_t> out(stride * std::size_t(f.Height()), 0);
    for (int y = 0; y < f.Height(); ++y) {
        std::uint8_t* d = out.data() + stride * std::size_t(f.Height() - 1 - y);
        if (bits == 8) {
            std::memcpy(d, f.ScanLine(y), std::size_t(f.Width()));
        } else {
            for (int x = 0; x < f.Width(); ++x) {
                TColor c = f.GetPixel(x, y);
                d[3 * x] = std::uint8_t(GetBValue(c));
                d[3 * x + 1] = std::uint8_t(GetGValue(c));
                d[3 * x + 2] = std::uint8_t(GetRValue(c));
            }
        }
    }
    return out;
}

} // namespace

// Encodes bottom row first in BI_RLE8. Runs of 2 to 255 equal pixels become count/value pairs, and
// stretches of changing pixels use absolute mode. Each row ends with 0,0 and the image ends with
// 0,1.
std::vector<std::uint8_t> EncodeRle8(const TBitmap& f) {
    if (f.PixelFormat() != pf8bit) throw std::invalid_argument("RLE8 needs an 8-bit frame");
    std::vector<std::uint8_t> out;
    const int w = f.Width();
    for (int y = f.Height() - 1; y >= 0; --y) {
        const std::uint8_t* row = f.ScanLine(y);
        int x = 0;
        while (x < w) {
            int run = 1;
            // Row 5 5 5 7 gives a run of 3, written (3,5), and then a lone 7, written (1,7).
            while (x + run < w && run < 255 && row[x + run] == row[x])
                ++run;
            if (run >= 2) {
                out.push_back(std::uint8_t(run));
                out.push_back(row[x]);
                x += run;
                continue;
            }
            // A stretch of changing pixels, up to where a run of two starts.
            int n = 1;
            // The stretch stops before a pixel that begins an equal pair: 1 2 3 3 gives a stretch
            // of 2 (1 and 2), and 3 3 becomes a run.
            while (x + n < w && n < 255 && !(x + n + 1 < w && row[x + n] == row[x + n + 1]))
                ++n;
            // Shorter stretches are written as runs of one, because a count of 0 followed by 1 or
            // 2 would be read as end-of-bitmap or a delta escape.
            if (n < 3) { // absolute mode needs three pixels at least
                for (int k = 0; k < n; ++k) {
                    out.push_back(1);
                    out.push_back(row[x + k]);
                }
            } else {
                out.push_back(0);
                out.push_back(std::uint8_t(n));
                out.insert(out.end(), row + x, row + x + n);
                // Absolute data is padded to an even length.
                if (n & 1) out.push_back(0);
            }
            x += n;
        }
        out.push_back(0);
        out.push_back(0);
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

// Rejects empty films, frames of differing sizes, and non-8-bit frames for RLE8.
std::vector<std::uint8_t> MakeFilm(const FilmSpec& s) {
    if (s.frames.empty()) throw std::invalid_argument("a film needs frames");
    const TBitmap& first = s.frames.front();
    for (const TBitmap& f : s.frames) {
        if (f.Width() != first.Width() || f.Height() != first.Height())
            throw std::invalid_argument("film frames differ in size");
        if (s.coding == FilmCoding::Rle8 && f.PixelFormat() != pf8bit)
            throw std::invalid_argument("RLE8 needs 8-bit frames");
    }
    // MJPEG always gets a 24-bit header; otherwise the first frame's pixel format decides whether
    // the header is indexed.
    const bool indexed = s.coding != FilmCoding::Mjpeg && first.PixelFormat() == pf8bit;
    const int bits = indexed ? 8 : 24;

    AviVideoTrack v;
    v.width = first.Width();
    v.height = first.Height();
    BITMAPINFOHEADER bi;
    bi.biWidth = v.width;
    bi.biHeight = v.height;
    bi.biBitCount = std::uint16_t(bits);
    bi.biSizeImage = std::uint32_t(DibRowBytes(v.width, bits) * v.height);
    std::vector<std::uint8_t> table;
    if (indexed) {
        // The palette is stored as RGBQUAD entries (B, G, R, 0) after the header, and biClrUsed is
        // the entry count.
        for (const PALETTEENTRY& e : first.Palette()->entries) {
            table.push_back(e.peBlue);
            table.push_back(e.peGreen);
            table.push_back(e.peRed);
            table.push_back(0);
        }
        bi.biClrUsed = std::uint32_t(table.size() / 4);
    }
    switch (s.coding) {
    case FilmCoding::Rle8:
        bi.biCompression = BI_RLE8;
        v.handler = mmioFOURCC('m', 'r', 'l', 'e');
        v.compressed = true;
        break;
    case FilmCoding::Mjpeg:
        bi.biCompression = mmioFOURCC('M', 'J', 'P', 'G');
        v.handler = bi.biCompression;
        v.compressed = true;
        break;
    case FilmCoding::Raw:
        v.handler = mmioFOURCC('D', 'I', 'B', ' ');
        break;
    }
    v.format.resize(sizeof bi);
    std::memcpy(v.format.data(), &bi, sizeof bi);
    v.format.insert(v.format.end(), table.begin(), table.end());
    for (const TBitmap& f : s.frames) {
        switch (s.coding) {
        case FilmCoding::Rle8:
            v.frames.push_back(EncodeRle8(f));
            break;
        case FilmCoding::Mjpeg:
            v.frames.push_back(EncodeJpeg(f, s.jpegQuality));
            break;
        case FilmCoding::Raw:
            v.frames.push_back(dibBits(f, bits));
            break;
        }
    }

    std::optional<AviSoundTrack> sound;
    if (s.sound) {
        AviSoundTrack a;
        a.rate = s.sound->rate;
        a.bits = s.sound->bits;
        a.channels = s.sound->channels;
        // Bytes per sample block, at least 1: 16-bit stereo gives 4.
        const std::size_t align = std::size_t(std::max(1, a.channels * a.bits / 8));
        const std::size_t blocks = s.sound->samples.size() / align;
        const std::size_t n = s.frames.size();
        for (std::size_t k = 0; k < n; ++k) {
            // Chunk k covers blocks blocks*k/n to blocks*(k+1)/n, so chunks hold whole blocks and
            // together cover every whole block. For example, 10 blocks over 4 frames give chunks
            // of 2, 3, 2 and 3.
            std::size_t from = blocks * k / n * align, to = blocks * (k + 1) / n * align;
            a.chunks.emplace_back(s.sound->samples.begin() + std::ptrdiff_t(from),
                                  s.sound->samples.begin() + std::ptrdiff_t(to));
        }
        sound = std::move(a);
    }
    AviLayout layout;
    layout.scale = s.scale;
    layout.rate = s.rate;
    return AssembleAvi(v, sound, layout);
}

std::vector<std::uint8_t> EncodeJpeg(const TBitmap& picture, int quality) {
    JpegSpec spec;
    spec.width = picture.Width();
    spec.height = picture.Height();
    spec.quality = quality;
    // Captures picture by reference; the lambda is only called within this function.
    spec.fillRow = [&](int y, std::uint8_t* row) {
        for (int x = 0; x < picture.Width(); ++x) {
            TColor p = picture.GetPixel(x, y);
            row[std::size_t(x) * 3] = std::uint8_t(GetRValue(p));
            row[std::size_t(x) * 3 + 1] = std::uint8_t(GetGValue(p));
            row[std::size_t(x) * 3 + 2] = std::uint8_t(GetBValue(p));
        }
    };
    return EncodeJpeg(spec);
}

// Compresses into a buffer that libjpeg's memory destination allocates, then copies it out and
// releases it with free. With no scans given, the library's default script is used.
std::vector<std::uint8_t> EncodeJpeg(const JpegSpec& spec) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // With libjpeg's standard error manager, a fatal error exits the process instead of returning
    // here.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = JDIMENSION(spec.width);
    c.image_height = JDIMENSION(spec.height);
    switch (spec.colours) {
    case JpegColours::Rgb:
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        break;
    case JpegColours::Grey:
        c.input_components = 1;
        c.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegColours::Cmyk:
        c.input_components = 4;
        c.in_color_space = JCS_CMYK;
        break;
    }
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, spec.quality, TRUE);
    std::vector<jpeg_scan_info> script;
    for (const JpegScan& s : spec.scans) {
        jpeg_scan_info i{};
        // Each scan covers only component 0, so scripts suit grey images. Ss..Se is the
        // coefficient band, and Ah/Al are the successive-approximation bits.
        i.comps_in_scan = 1;
        i.component_index[0] = 0;
        i.Ss = s.ss, i.Se = s.se, i.Ah = s.ah, i.Al = s.al;
        script.push_back(i);
    }
    if (!script.empty()) {
        c.scan_info = script.data();
        c.num_scans = int(script.size());
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> row(std::size_t(spec.width) * std::size_t(c.input_components));
    // fillRow is called once per row, top to bottom, with a buffer of width * components bytes.
    while (c.next_scanline < c.image_height) {
        spec.fillRow(int(c.next_scanline), row.data());
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<std::uint8_t> out(mem, mem + size);
    std::free(mem);
    return out;
}

// A progressive grey JPEG with one first scan per DCT coefficient (Ss = Se = band) at Al =
// refinements, then one refinement scan per bit down to 0. That makes 64*(1+refinements) scans,
// for example 128 with refinements 1.
std::vector<std::uint8_t> ManyScanJpeg(int side, int refinements) {
    JpegSpec spec;
    spec.width = side;
    spec.height = side;
    spec.colours = JpegColours::Grey;
    for (int band = 0; band < 64; ++band) {
        spec.scans.push_back({band, band, 0, refinements});
        for (int al = refinements - 1; al >= 0; --al)
            spec.scans.push_back({band, band, al + 1, al});
    }
    spec.fillRow = [side](int y, std::uint8_t* row) {
        for (int x = 0; x < side; ++x)
            row[x] = std::uint8_t((x * 16 + y * 7) & 0xFF);
    };
    return EncodeJpeg(spec);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    writeFileReplacing(path, bytes);
}

// Applies 1 to 8 random edits: overwrite a byte, write a 32-bit value that is either below 100000
// or within 15 of 0xFFFFFFFF, truncate just after the chosen byte, or flip one bit. Truncation
// keeps at least one byte, and later edits pick positions within the shorter buffer.
void DamageFile(std::vector<std::uint8_t>& b, std::mt19937& rng) {
    const int edits = 1 + int(rng() % 8);
    for (int e = 0; e < edits && !b.empty(); ++e) {
        const std::size_t at = rng() % b.size();
        switch (rng() % 4) {
        case 0:
            b[at] = std::uint8_t(rng());
            break;
        case 1: // a size-like word
            if (at + 4 <= b.size())
                PutU32(b, at, rng() % 3 == 0 ? 0xFFFFFFFFu - (rng() % 16) : std::uint32_t(rng() % 100000));
            break;
        case 2:
            b.resize(at + 1);
            break;
        default:
            b[at] ^= std::uint8_t(1u << (rng() % 8));
            break;
        }
    }
}
