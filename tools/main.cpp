// vexo-draw OUTDIR: draws every picture the program ships and writes the files
// into OUTDIR (and OUTDIR/icons). The output depends on nothing but this code.
#include "BmpWriter.h"
#include "FaceImages.h"
#include "IcoWriter.h"
#include "IconImage.h"
#include "PngWriter.h"
#include "ToolbarImages.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

void WriteFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void WriteFaces(const std::filesystem::path &dir) {
    for (int value = 1; value <= 6; ++value)
        WriteFile(dir / ("DICE" + std::to_string(value) + ".bmp"),
                  EncodeBmp4(DrawFace(value), kStandardPalette));
}

void WriteToolbar(const std::filesystem::path &dir) {
    WriteFile(dir / "im1d.bmp", EncodeBmp24(DrawOneDieTile()));
    WriteFile(dir / "im2ds.bmp", EncodeBmp24(DrawSeparateDiceTiles()));
    WriteFile(dir / "im2de.bmp", EncodeBmp24(DrawTwoDiceTile()));
    WriteFile(dir / "imHelp.bmp", EncodeBmp24(DrawHelpButton()));
    WriteFile(dir / "imClose.bmp", EncodeBmp24(DrawCloseButton()));
}

void WriteIcons(const std::filesystem::path &dir) {
    const IndexedImage icon = DrawIcon32();
    WriteFile(dir / "MAINICON.ico",
              EncodeIco8(icon, std::vector<Rgb>(kIconColours.begin(), kIconColours.end())));
    WriteFile(dir / "icons" / "vexo-des-32.png", EncodePng(ExpandIcon(icon)));
    for (int size : {48, 64, 128, 256})
        WriteFile(dir / "icons" / ("vexo-des-" + std::to_string(size) + ".png"),
                  EncodePng(DrawIcon(size)));
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: vexo-draw OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir / "icons");
        WriteFaces(dir);
        WriteToolbar(dir);
        WriteIcons(dir);
    } catch (const std::exception &e) {
        std::cerr << "vexo-draw: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
