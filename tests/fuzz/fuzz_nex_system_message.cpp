// Fuzz target for the gathering's system messages as other consoles send them: the input gives a
// gathering of 2 or 4 slots (its first byte), the members present, and messages of a kind, a sender
// and a payload (member 1 is the host), which the worker's receive polling takes one at a time.
// Whatever they say, the member list stays within the gathering's slots (and the 32 a mask can
// name), the session information within its block, every queued answer is well formed, and what a
// dropped message carried changed nothing; a station the host's list left out is refused after.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_nex_adapter.h"
#include "online/net/nuro_core.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"

namespace {

using Nuro::Nex;
using Nuro::NexMember;

constexpr uint32_t kMaxPayload = 600;
constexpr uint32_t kMaxMessages = 24;

uint32_t uiMemberId(uint32_t index) { return 0x100 * (index + 1); }

// The worker object of the adapter (its thread is never started: the target calls its polling).
Nuro::NexThread* pWorker()
{
    static const bool s_bMade = [] {
        fuzz_env::pStartedNexAdapter();
        return Nex::startup2() == NURO_RESULT_SUCCESS;
    }();
    fuzz_env::Check(s_bMade);
    return Nuro::NexThread::getInstance();
}

void PutBe32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i) {
        (*bytes)[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

// Drops every queued request, result and send the previous input left.
void Drain()
{
    Nuro::NexMesssageQueue* queue = Nex::getNexMessageQueue();
    Nuro::NexMessage request{};
    while (queue->takeRequest(&request)) {
    }
    Nuro::NexResultMessage result{};
    while (queue->takeResult(&result)) {
    }
    Nex::clearQueueData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    Nuro::NexThread* worker = pWorker();
    Nex::Context* context = Nex::getContext();
    Drain();
    Nex::clearMemberList();
    Nuro::NexMemberTable& table = context->members;
    table.maxMember = (data[0] & 1) != 0 ? 4 : 2;
    const uint32_t members = 1 + data[1] % table.maxMember;
    table.ownStationId = uiMemberId(0);
    // The member of index 1 (this console when alone) is the session's host.
    table.hostStationId = uiMemberId(members > 1 ? 1 : 0);
    for (uint32_t i = 0; i < members; ++i) {
        NexMember record{};
        record.SetConnectionId(uiMemberId(i));
        record.SetState(NexMember::kStateActive);
        fuzz_env::Check(Nex::addMember(record));
    }
    context->receiveEnabled.store(true);
    context->sessionInfoSize = 0;

    // Each message: kind, sender index, a 16-bit payload length, the payload.
    size_t offset = 2;
    for (uint32_t n = 0; n < kMaxMessages && offset + 4 <= size; ++n) {
        const uint32_t kind = data[offset] % 12;
        const uint32_t sender = uiMemberId(data[offset + 1] % members);
        uint32_t length = wReadBe16(data + offset + 2) % (kMaxPayload + 1);
        offset += 4;
        if (length > size - offset) {
            length = static_cast<uint32_t>(size - offset);
        }
        std::vector<uint8_t> message(60 + length, 0);
        PutBe32(&message, 0, static_cast<uint32_t>(message.size()));
        PutBe32(&message, 4, sender);
        PutBe32(&message, 8, uiMemberId(0));
        PutBe32(&message, 12, 1);
        PutBe32(&message, 20, 1);
        PutBe32(&message, 28, NURO_MODULE_NEX);
        PutBe32(&message, 56, kind);
        if (length != 0) {
            std::memcpy(message.data() + 60, data + offset, length);
        }
        offset += length;
        const Nuro::NexMemberTable before = table;
        const int32_t infoBefore = context->sessionInfoSize;
        const uint32_t droppedBefore = Nuro::NexThread::getSystemDroppedCount();
        const Nuro::EReceiveStore stored =
            Nex::storeReceive(sender, message.data(), static_cast<uint32_t>(message.size()));
        if (stored != Nuro::EReceiveStore::Stored) {
            // A host's list that left out its own sender took away that station's slot: what it sends
            // after is refused at the receive list, changing nothing (an announcement, kind 0, is
            // taken from a station without a slot).
            fuzz_env::Check(stored == Nuro::EReceiveStore::Dropped && kind != 0 && Nex::slotFromConnectionId(sender) < 0);
            fuzz_env::Check(std::memcmp(&before, &table, sizeof(table)) == 0 && infoBefore == context->sessionInfoSize);
            continue;
        }
        worker->receivePolling();
        fuzz_env::Check(Nex::receiveDataCount() == 0);
        if (Nuro::NexThread::getSystemDroppedCount() != droppedBefore) {
            fuzz_env::Check(std::memcmp(&before, &table, sizeof(table)) == 0 && infoBefore == context->sessionInfoSize);
        }
        fuzz_env::Check(table.length <= Nuro::NexMemberTable::kSlotCapacity);
        fuzz_env::Check(table.length <= table.maxMember || table.length == before.length);
        fuzz_env::Check(context->sessionInfoSize >= 0 && context->sessionInfoSize <= Nex::kSessionInfoSize);
        // Every answer queued is a whole system message of module 32.
        Nex::SendData record;
        while (Nex::takeSendData(&record)) {
            fuzz_env::Check(record.buffer != nullptr && record.size >= 60 && uiReadBe32(record.buffer) == record.size);
            fuzz_env::Check(uiReadBe32(record.buffer + 28) == NURO_MODULE_NEX && uiReadBe32(record.buffer + 20) == 1);
            const uint32_t answer = uiReadBe32(record.buffer + 56);
            fuzz_env::Check(answer >= 6 && answer <= 8);
            fuzz_env::Check(answer != 8 || record.size - 60 <= static_cast<uint32_t>(Nex::kSessionInfoSize));
            fuzz_env::Check(answer == 8 || (record.size - 60) % 40 == 0);
            record.deleteData();
        }
        Drain();
    }
    context->receiveEnabled.store(false);
    return 0;
}
