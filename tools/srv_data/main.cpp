// The card-mode block tool: `quor_srv_data new FILE` writes a new player's block, `dump FILE` prints
// a block's fields, `check FILE` runs the validator the program runs on every block it takes in
// (exit 0 valid; 1 refused, with the field; 2 for a usage or file error).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "online/core/net_srv_data.h"
#include "online/core/srv_data_text.h"

namespace {

// Card kinds a block may name without a catalogue at hand: the catalogue's size.
constexpr int32_t kCatalogueKinds = 808;

int Usage()
{
    std::fprintf(stderr, "usage: quor_srv_data new FILE | dump FILE | check FILE\n");
    return 2;
}

// The block in path; false (with a message) for a missing file or one of another size.
bool bRead(const char* path, _SNetCsSrvData* block)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path);
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != sizeof(block->aby)) {
        std::fprintf(stderr, "%s: %zu bytes, a block has %zu\n", path, bytes.size(), sizeof(block->aby));
        return false;
    }
    std::memcpy(block->aby, bytes.data(), sizeof(block->aby));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        return Usage();
    }
    const std::string command = argv[1];
    static _SNetCsSrvData s_Block;
    if (command == "new") {
        MakeNewSrvData(&s_Block);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(s_Block.aby), sizeof(s_Block.aby));
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 2;
        }
        return 0;
    }
    if (command != "dump" && command != "check") {
        return Usage();
    }
    if (!bRead(argv[2], &s_Block)) {
        return 2;
    }
    const char* field = nullptr;
    if (!bCheckSrvData(&s_Block, kCatalogueKinds, &field)) {
        std::printf("refused: %s\n", field);
        return 1;
    }
    if (command == "check") {
        std::printf("valid\n");
        return 0;
    }
    std::string text;
    AppendSrvDataText(s_Block, text);
    std::fputs(text.c_str(), stdout);
    return 0;
}
