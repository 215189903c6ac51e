// quor_font_builder [--synthetic] [--font <file>] <content dir>: writes the game's five font files
// under the content folder, rendered from the outline font (by default the IPA Gothic of Debian's
// fonts-ipafont-gothic), the pages' cells with their stems fitted, or, with --synthetic, as index
// patterns.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "font_builder/font_files.h"

int main(int argc, char** argv)
{
    bool synthetic = false;
    std::string font = font_builder::kOutlineFontPath;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--synthetic") == 0) {
            synthetic = true;
        } else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            font = argv[++i];
        } else if (out.empty()) {
            out = argv[i];
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: quor_font_builder [--synthetic] [--font <file>] <content dir>\n");
        return 2;
    }
    std::string error;
    std::unique_ptr<font_builder::IGlyphPainter> painter;
    if (synthetic) {
        painter = std::make_unique<font_builder::CSyntheticPainter>();
    } else {
        painter = font_builder::pMakeOutlinePainter(font, error, font_builder::kPageCellHeight);
    }
    std::vector<content_builder::SContentFile> files;
    if (painter == nullptr || !font_builder::bBuildFontFiles(*painter, &files, error) ||
        !content_builder::bWriteContentFiles(out, files, error)) {
        std::fprintf(stderr, "quor_font_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
