// The message compiler's command line: "compile [--no-placeholders] SOURCE... FOLDER" writes
// VQXMSG00.vqx to VQXMSG06.vqx into FOLDER from the sources read one after the other as one text
// (refusing, with --no-placeholders, a source that still holds a "MSG " placeholder text);
// "decompile FOLDER" prints the source of the files in FOLDER.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "message_compiler/msg_compiler.h"

namespace {

std::string strFileName(const std::string& folder, uint32_t k)
{
    char name[32];
    std::snprintf(name, sizeof(name), "/VQXMSG%02u.vqx", k);
    return folder + name;
}

// A compile error "line N: what" of the joined sources as "SOURCE: line M: what".
void PrintError(const std::string& error, const std::vector<std::pair<uint32_t, const char*>>& firstLines)
{
    uint32_t line = 0;
    // An error without a "line N:" prefix belongs to no particular source and is printed whole
    // below, under the first source's name.
    if (std::sscanf(error.c_str(), "line %u:", &line) == 1 && !firstLines.empty()) {
        size_t k = 0;
        while (k + 1 < firstLines.size() && firstLines[k + 1].first <= line) {
            ++k;
        }
        const std::string what = error.substr(error.find(':'));
        std::fprintf(stderr, "%s: line %u%s\n", firstLines[k].second, line - firstLines[k].first + 1, what.c_str());
        return;
    }
    std::fprintf(stderr, "%s: %s\n", firstLines.empty() ? "" : firstLines.front().second, error.c_str());
}

int Usage()
{
    std::fprintf(stderr, "usage: quor_message_compiler compile [--no-placeholders] SOURCE... FOLDER | decompile FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // The argc test comes first because argv[1] and argv[2] are read after it.
    const bool noPlaceholders = argc >= 3 && std::strcmp(argv[1], "compile") == 0 &&
                                std::strcmp(argv[2], "--no-placeholders") == 0;
    const int firstSource = noPlaceholders ? 3 : 2;
    // Demands at least one source besides the folder: four arguments without the option, five with
    // it, counting the program name.
    if (argc >= firstSource + 2 && std::strcmp(argv[1], "compile") == 0) {
        const char* folder = argv[argc - 1];
        // Each source starts on a line of its own; a failure names the source of its line.
        std::string source;
        std::vector<std::pair<uint32_t, const char*>> firstLines;
        uint32_t lines = 0;
        for (int i = firstSource; i < argc - 1; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "%s: cannot read\n", argv[i]);
                return 1;
            }
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Without the added line feed the last line would run into the next source's first
            // line, and the line count below would be one short.
            if (text.empty() || text.back() != '\n') {
                text += '\n';
            }
            firstLines.emplace_back(lines + 1, argv[i]);
            lines += static_cast<uint32_t>(std::count(text.begin(), text.end(), '\n'));
            source += text;
        }
        uint32_t line = 0;
        uint32_t number = 0;
        // A source that does not parse gives false here, so its error is reported by Compile.
        if (noPlaceholders && msgc::bFindPlaceholder(source, line, number)) {
            PrintError("line " + std::to_string(line) + ": message " + std::to_string(number) +
                           " is a placeholder (\"MSG ...\"): write its text",
                       firstLines);
            return 1;
        }
        const msgc::SCompileResult result = msgc::Compile(source);
        if (!result.bOk) {
            PrintError(result.strError, firstLines);
            return 1;
        }
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            std::ofstream out(strFileName(folder, k), std::ios::binary);
            out.write(reinterpret_cast<const char*>(result.aSection[k].data()),
                      static_cast<std::streamsize>(result.aSection[k].size()));
            // A file that could not be opened is caught here too, since its stream has already
            // failed. Files of lower k have been written by then and stay.
            if (!out) {
                std::fprintf(stderr, "%s: cannot write\n", strFileName(folder, k).c_str());
                return 1;
            }
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "decompile") == 0) {
        msgc::SectionImages images;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            std::ifstream in(strFileName(argv[2], k), std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "%s: cannot read\n", strFileName(argv[2], k).c_str());
                return 1;
            }
            images[k].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string source;
        std::string error;
        if (!msgc::bDecompile(images, source, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::fwrite(source.data(), 1, source.size(), stdout);
        return 0;
    }
    return Usage();
}
