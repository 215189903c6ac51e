// Fuzz target for what other consoles deliver into the receive list: the input gives the gathering's
// slot count and members, then messages, each with the delivering station, a length and its bytes,
// stored as the worker stores what the direct stream delivered. Every message is either stored or
// dropped and counted; every stored message then has a whole header of a known module from a member
// (or, a console's announcement of itself, from a station without a slot), and the getters, asked for every module, flag pair and member, take all of them, each one matching
// what it was asked for and equal to what a peek showed before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/lowlib/big_endian.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_nex_adapter.h"
#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"

namespace {

using Nuro::EReceiveStore;
using Nuro::Nex;
using Nuro::NexMember;

constexpr uint32_t kMaxMessage = 2048;
constexpr uint32_t kMaxMessages = 64;

uint32_t uiMemberId(uint32_t index) { return 0x100 * (index + 1); }

bool bKnownModule(uint32_t module)
{
    return module == NURO_MODULE_NEX || module == NURO_MODULE_NET || module == NURO_MODULE_SESSION;
}

// Takes with get until it answers null; each message taken must have a sound header, match the
// flags asked for and equal what the peek (when there is one) copied first.
template <typename Get, typename Peek>
uint32_t uiDrain(uint32_t module, bool tcp, bool system, uint32_t sender, Get get, Peek peek)
{
    static uint8_t s_Peeked[kMaxMessage + Nuro::kVoicePrefixSize];
    uint32_t taken = 0;
    for (;;) {
        const uint32_t peeked = peek(s_Peeked, sizeof(s_Peeked));
        uint8_t* message = get();
        fuzz_env::Check((peeked == 0) == (message == nullptr));
        if (message == nullptr) {
            return taken;
        }
        const uint32_t total = uiReadBe32(message);
        fuzz_env::Check(total == peeked && total >= 56 && std::memcmp(message, s_Peeked, total) == 0);
        fuzz_env::Check(uiReadBe32(message + 28) == module && bKnownModule(module));
        fuzz_env::Check((uiReadBe32(message + 16) != 0) == tcp && (uiReadBe32(message + 20) != 0) == system);
        fuzz_env::Check(sender == 0 || uiReadBe32(message + 4) == sender);
        // A station without a slot is heard only announcing itself (an adapter system message of
        // kind 0, as a console that has just joined sends to the host).
        fuzz_env::Check(Nex::slotFromConnectionId(uiReadBe32(message + 4)) >= 0 ||
                        (module == NURO_MODULE_NEX && system && !tcp && total >= 60 && uiReadBe32(message + 56) == 0));
        Nex::releaseBuffer(message);
        ++taken;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    Nuro::NexMemberTable& table = fuzz_env::pStartedNexAdapter()->members;
    Nex::clearMemberList();
    Nex::clearAllReceiveData();
    table.maxMember = data[0] % 33;
    const uint32_t members = 1 + data[1] % 4;
    table.ownStationId = uiMemberId(0);
    for (uint32_t i = 0; i < members; ++i) {
        NexMember record{};
        record.SetConnectionId(uiMemberId(i));
        record.SetState(NexMember::kStateActive);
        fuzz_env::Check(Nex::addMember(record));
    }

    static fuzz_env::CExactBuffer s_Message{kMaxMessage};
    const Nuro::SReceiveDropCounts before = Nex::receiveDropCounts();
    uint32_t stored = 0;
    uint32_t dropped = 0;
    size_t offset = 2;
    for (uint32_t n = 0; n < kMaxMessages && offset + 3 <= size; ++n) {
        const uint8_t selector = data[offset];
        uint32_t length = wReadBe16(data + offset + 1) % (kMaxMessage + 1);
        offset += 3;
        if (length > size - offset) {
            length = static_cast<uint32_t>(size - offset);
        }
        // Stations beyond the members are strangers.
        const uint32_t station = selector < 8 ? uiMemberId(selector) : selector;
        uint8_t* bytes = s_Message.pTakeToFill(length);
        if (length != 0) {
            std::memcpy(bytes, data + offset, length);
        }
        offset += length;
        const EReceiveStore outcome = Nex::storeReceive(station, length == 0 ? nullptr : bytes, length);
        fuzz_env::Check(outcome != EReceiveStore::NoMemory);
        (outcome == EReceiveStore::Stored ? stored : dropped) += 1;
    }
    fuzz_env::Check(Nex::receiveDataCount() == stored);
    fuzz_env::Check(Nex::receiveDropCounts().uiTotal() - before.uiTotal() == dropped);

    uint32_t taken = 0;
    for (const NuroModule module : {NURO_MODULE_NEX, NURO_MODULE_NET, NURO_MODULE_SESSION}) {
        for (const bool system : {false, true}) {
            taken += uiDrain(
                module, false, system, 0, [&] { return Nex::getReceiveData(module, system); },
                [&](uint8_t* out, uint32_t capacity) { return Nex::peekReceiveData(module, system, out, capacity); });
            for (uint32_t i = 0; i < members; ++i) {
                const uint32_t id = uiMemberId(i);
                taken += uiDrain(
                    module, true, system, id, [&] { return Nex::getReceiveDataWithId(module, id, system); },
                    [&](uint8_t* out, uint32_t capacity) {
                        return Nex::peekReceiveDataWithId(module, id, system, out, capacity);
                    });
            }
        }
    }
    fuzz_env::Check(taken == stored && Nex::receiveDataCount() == 0);
    return 0;
}
