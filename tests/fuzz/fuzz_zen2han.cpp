// Fuzz target for the half-width katakana conversion: any bytes as the text, in a block of exactly the
// text's size and its terminator, into a destination of exactly the size asked, so that any read past
// the terminator or write past the size is caught. The output always ends in 0 inside the size and
// holds nothing but half-width katakana bytes and zeros.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "shell/game_helpers.h"

namespace {

using fuzz_env::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Byte 0: the destination's size, 0..255 (0 leaves nothing to write); the rest: the text.
    if (size < 1) {
        return 0;
    }
    const int32_t dstSize = data[0];
    const size_t textSize = size - 1;
    std::unique_ptr<char[]> text(new char[textSize + 1]);
    std::memcpy(text.get(), data + 1, textSize);
    text[textSize] = '\0';

    std::unique_ptr<char[]> dst(new char[dstSize > 0 ? static_cast<size_t>(dstSize) : 1]);
    Check(Zen2han(dst.get(), text.get(), dstSize));
    if (dstSize == 0) {
        return 0;
    }
    Check(dst[dstSize - 1] == '\0');
    for (int32_t i = 0; i < dstSize; ++i) {
        const auto c = static_cast<unsigned char>(dst[i]);
        Check(c == 0 || IsEnableHankakuKatakana(c));
    }
    return 0;
}
