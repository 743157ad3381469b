// The image browser's thumbnail run over a folder of large JPEGs, in the real windows on the
// offscreen platform: every file decoded at full size, then again at 1:8 for its thumbnail.
//   browser_bench --make DIR      writes 40 JPEGs of 2000 x 1500 into DIR
//   browser_bench --thumbnails DIR runs the sheet and prints the milliseconds it took
//   browser_bench --plain DIR      the yardstick, also in one process: libjpeg-turbo alone decodes
//                                  every file at full size and at 1:8 and prints the milliseconds
#include "Application.h"
#include "MessageBox.h"
#include "ModalSeam.h"
#include "OrvantaProgram.h"
#include "PictureWriters.h"
#include "ProgramFolder.h"
#include "Screen.h"
#include "TImage.h"
#include "imview.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace {

// A photograph-like picture: smooth gradients with a little noise and some edges.
TBitmap photo(int w, int h, unsigned seed) {
    TBitmap b(w, h);
    unsigned r = seed * 2654435761u;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = b.Row32(y);
        for (int x = 0; x < w; ++x) {
            r = r * 1664525u + 1013904223u;
            const int n = int(r >> 28);
            const int red = (x * 255 / w + n) & 0xFF, green = (y * 255 / h + n) & 0xFF;
            const int blue = ((x / 125 + y / 125) % 2) ? 200 : 40;
            row[x] =
                0xFF000000u | (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | std::uint32_t(blue);
        }
    }
    return b;
}

// The same decodes as the run, with nothing but libjpeg-turbo: each file read into memory, then
// decoded at full size and at 1:8 into 32-bit rows.
void decodePlain(const std::vector<std::uint8_t>& bytes, int eighths, std::vector<std::uint8_t>& out) {
    jpeg_decompress_struct ci{};
    jpeg_error_mgr err{};
    ci.err = jpeg_std_error(&err);
    jpeg_create_decompress(&ci);
    jpeg_mem_src(&ci, bytes.data(), (unsigned long)bytes.size());
    jpeg_read_header(&ci, TRUE);
    ci.scale_num = JDIMENSION(eighths);
    ci.scale_denom = 8;
    ci.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&ci);
    const std::size_t stride = std::size_t(ci.output_width) * 4;
    out.resize(stride * ci.output_height);
    while (ci.output_scanline < ci.output_height) {
        JSAMPROW row = out.data() + stride * ci.output_scanline;
        jpeg_read_scanlines(&ci, &row, 1);
    }
    jpeg_finish_decompress(&ci);
    jpeg_destroy_decompress(&ci);
}

int plainDecodes(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".jpg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    QElapsedTimer clock;
    clock.start();
    std::vector<std::uint8_t> pixels;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        decodePlain(bytes, 8, pixels);
        decodePlain(bytes, 1, pixels);
    }
    std::printf("%lld\n", (long long)clock.elapsed());
    return files.size() == 40 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s --make DIR | --thumbnails DIR | --plain DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[2];
    if (std::strcmp(argv[1], "--plain") == 0) return plainDecodes(dir);
    if (std::strcmp(argv[1], "--make") == 0) {
        std::filesystem::create_directories(dir);
        for (int i = 0; i < 40; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/p%02d.jpg", i);
            WriteJpegPicture(photo(2000, 1500, unsigned(i + 1)), dir + name, 90, false);
        }
        return 0;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const std::filesystem::path program = std::filesystem::temp_directory_path() / "browser-bench-program";
    std::filesystem::create_directories(program / "bin");
    ProgramFolder::SetRoot(program);
    Screen->SetSize(1024, 768);
    StartOrvanta();
    picform1->DirectoryListBox1->SetDirectory(dir);
    picform1->FileListBox1->Update();
    ModalSeam().QueueButton(IDNO); // "Save Thumbnails?": one sheet of 40
    QElapsedTimer clock;
    clock.start();
    picform1->SpeedButton6Click(nullptr);
    std::printf("%lld\n", (long long)clock.elapsed());
    return picform1->Image1->Picture().Height() == 1500 ? 0 : 1;
}
