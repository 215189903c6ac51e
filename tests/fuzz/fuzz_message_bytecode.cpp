// Fuzz target for the message byte-code: any bytes as entry 0 of section 0 (the same bytes, reversed,
// as entry 1 and as the entries of section 1, so calls and jumps find somewhere to go), run by the
// interpreter with every parameter answering. Each run ends with a terminated text within the
// output buffer's capacity and no read outside the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "text/msg_test_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_env::Check;
    if (size > 4096) {
        return 0;
    }
    std::vector<uint8_t> code(data, data + size);
    std::vector<uint8_t> reversed(code.rbegin(), code.rend());
    msg_test::CScriptedParams params;
    for (auto& kind : params.present) {
        kind.fill(true);
    }
    params.numbers = {0, 1, 2, -1, 7, 100, -100, 2147483647, 5};
    params.texts.fill(std::string(64, 'T'));
    params.strColumnText = std::string(64, 'C');
    params.checkResults[0] = 1;
    params.checkResults[2] = -5;
    static msg_test::CTestHeap heap;
    msg_test::CTestMessageManager manager(heap);
    manager.SetSection(0, msg_test::ImageOf({code, reversed}));
    manager.SetSection(1, msg_test::ImageOf({reversed, code, code}));
    Check(manager.bInitialize());
    manager.SetParamSource(&params);
    for (const uint32_t id : {0u, 1u, 5001u}) {
        const char* text = manager.strDoMessage(id);
        Check(std::strlen(text) <= manager.dwCapacity() + 1);
        Check(manager.dwStackDepth() <= CDavrMessageManager::kStackSize);
    }
    manager.strChangeMessageBuffer(nullptr, 0);
    manager.dwDoMessageEvent(0);
    return 0;
}
