// Fuzz target for the formatter: a format and its arguments drawn from the input, formatted into a
// bounded buffer and compared with the unbounded output.
//
// Input: one byte choosing the buffer size (1 to 256), then the format up to the first zero byte,
// then argument bytes. Integers are read four bytes at a time from the argument bytes (0 once they run
// out); every string argument is one of a fixed table of terminated strings, one of them cut from the
// input, so no conversion ever reads memory it does not own. Widths and precisions taken from the
// arguments, and digit runs in the format, are kept below 1,000 so one input stays quick.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/lowlib/printf_core.h"

namespace {

class CFuzzArgs final : public IPrintfArgs {
public:
    CFuzzArgs(const uint8_t* data, size_t size, const char* inputText)
        : m_pData(data), m_uiSize(size), m_pcInputText(inputText)
    {
    }

    int32_t nGetInt(EUse use) override
    {
        uint32_t value = 0;
        for (int32_t i = 0; i < 4; ++i) {
            value = (value << 8) | uiNextByte();
        }
        const int32_t n = static_cast<int32_t>(value);
        return use == USE_VALUE ? n : n % 1000;
    }

    const char* pcGetString() override
    {
        static const char* const kTable[] = {
            "", "abc", "\x82\xa0\x82\xa2", "%d%s", "a\x82", nullptr,
            "a string that is longer than most of the buffers it is formatted into, so that cuts happen"};
        const uint32_t pick = uiNextByte() % (std::size(kTable) + 1);
        return pick == std::size(kTable) ? m_pcInputText : kTable[pick];
    }

private:
    uint32_t uiNextByte() { return m_uiPos < m_uiSize ? m_pData[m_uiPos++] : 0u; }

    const uint8_t* m_pData;
    size_t m_uiSize;
    size_t m_uiPos = 0;
    const char* m_pcInputText;
};

std::string* g_pFull = nullptr;
void Capture(int c) { g_pFull->push_back(static_cast<char>(c)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const uint32_t bufferSize = 1u + data[0];
    ++data;
    --size;

    // The format: up to the first zero byte, at most 512 bytes, digit runs cut to three digits.
    std::string format;
    size_t pos = 0;
    int32_t digitRun = 0;
    for (; pos < size && data[pos] != 0 && format.size() < 512; ++pos) {
        const char c = static_cast<char>(data[pos]);
        digitRun = (c >= '0' && c <= '9') ? digitRun + 1 : 0;
        if (digitRun <= 3) {
            format.push_back(c);
        }
    }
    if (pos < size) {
        ++pos; // the zero byte
    }
    const uint8_t* argData = data + pos;
    const size_t argSize = size - pos;
    // A terminated string cut from the argument bytes.
    const std::string inputText(reinterpret_cast<const char*>(argData), argSize < 64 ? argSize : 64);

    // The whole output, unbounded.
    std::string full;
    g_pFull = &full;
    CFuzzArgs fullArgs(argData, argSize, inputText.c_str());
    const int32_t produced = PrintfMainArgs(Capture, format.c_str(), fullArgs);
    g_pFull = nullptr;
    if (produced != static_cast<int32_t>(full.size())) {
        std::abort();
    }

    // The bounded output: exactly the buffer's bytes, so any write past it is caught.
    std::vector<char> buffer(bufferSize, '\x55');
    CFuzzArgs boundedArgs(argData, argSize, inputText.c_str());
    const int32_t stored = VSNprintfArgs(buffer.data(), bufferSize, format.c_str(), boundedArgs);
    const size_t expected = full.size() < bufferSize - 1u ? full.size() : bufferSize - 1u;
    if (stored != static_cast<int32_t>(expected) || buffer[expected] != '\0' ||
        std::memcmp(buffer.data(), full.data(), expected) != 0) {
        std::abort();
    }
    return 0;
}
