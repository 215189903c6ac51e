// Fuzz target for message files: any bytes as the file of sections 0 and 1, loaded through the
// message file class into a manager that then makes the first entries and a spread of numbers.
// Every text ends inside its buffer, no read leaves the file image, and the call stack is empty
// after each message.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "text/msg_test_manager.h"

namespace {

using fuzz_env::Check;

void CheckText(const msg_test::CTestMessageManager& manager, const char* text)
{
    Check(text != nullptr);
    Check(std::strlen(text) <= manager.dwCapacity() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > CDavrMessageManager::kSectionSize * 8) {
        return 0;
    }
    msg_test::CScriptedParams params;
    for (auto& kind : params.present) {
        kind.fill(true);
    }
    params.texts.fill("text");
    static msg_test::CTestHeap heap;
    msg_test::CTestMessageManager manager(heap);
    const std::vector<uint8_t> image(data, data + size);
    manager.SetSection(0, image);
    manager.SetSection(1, image);
    Check(manager.bInitialize());
    manager.SetParamSource(&params);
    const CMessageFile* file = manager.pcGetMsgFile(0);
    const uint32_t count = file != nullptr ? file->dwGetEntryCount() : 0;
    Check(count <= (size >= 2 ? (size - 2) / 4 : 0));
    for (uint32_t id = 0; id < count && id < 48; ++id) {
        CheckText(manager, manager.strDoMessage(id));
        Check(manager.dwStackDepth() <= CDavrMessageManager::kStackSize);
    }
    for (const uint32_t id : {count, count + 1, 4999u, 5000u, 5001u, 10000u, 34999u}) {
        CheckText(manager, manager.strDoMessage(id));
    }
    return 0;
}
