// Fuzz target for the game's message manager: any bytes as the message files of sections 0 and 1,
// read through the manager's own file reader, then messages made with arguments of every kind
// (officers, forces and cities of the game data, handles of the other kinds, numbers and texts).
// Every text ends inside its ring buffer, the arguments are cleared after each message, and making
// messages changes nothing in the game data (the replays check the whole object after each input).
//
// Input: 8 bytes, then the file image. Bytes 0-3: the number of slot 0 (big-endian; slot i holds it
// plus i); bytes 4-6: the first officer, force and city (slot i holds the one numbered first + i);
// byte 7: which arguments are set (bit 0 objects, bit 1 numbers, bit 2 texts).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "text/msg_test_manager.h"
#include "text/msg_unbound_handles.h"
#include "text/quor_message_manager.h"

namespace {

using fuzz_env::Check;

constexpr size_t kPrefixBytes = 8;
constexpr uint32_t kMessagesPerSection = 48;

void SetUp(fuzz_env::CGameDataReset& /*reset*/) { g_GameData.Initialize(); }

// The arguments the input's prefix asks for (the same for every message of the input: they are made
// once and given each message's number as it is made).
CMsgArgs ArgsFor(const uint8_t* prefix, const msg_test::SUnboundHandles& others)
{
    static const char* const kTexts[] = {
        "text", "", "a longer text that runs well past sixty-three bytes, so that the slot cuts it",
        "\x8a\xbf\x8e\x9a", "%d%s\x1b[1x"};
    CMsgArgs args;
    const int32_t number = static_cast<int32_t>((uint32_t{prefix[0]} << 24) | (uint32_t{prefix[1]} << 16) |
                                                (uint32_t{prefix[2]} << 8) | prefix[3]);
    for (int32_t slot = 0; slot < static_cast<int32_t>(CMsgArgs::kSlotMax); ++slot) {
        if ((prefix[7] & 1) != 0) {
            const auto person = static_cast<int32_t>(prefix[4]) * 4 + slot;
            if (person < CPerson::kPersonNum) {
                args.SetSp(slot, cGetPersonElement()->pcGetPerson(static_cast<EPerson>(person)));
            }
            args.SetForce(slot, cGetForceElement()->pcGetForce(static_cast<EForce>((prefix[5] + slot) % 48)));
            args.SetCity(slot, cGetCityElement()->pcGetCity(static_cast<ECity>((prefix[6] + slot) % 48)));
            args.SetDistrict(slot, &others.district);
            args.SetGunzei(slot, &others.gunzei);
            args.SetButai(slot, &others.butai);
            args.SetHisaku(slot, &others.hisaku);
            args.SetTechnology(slot, &others.technology);
            args.SetItem(slot, &others.item);
            args.SetForeignerForce(slot, &others.foreignForce);
            args.SetForeignerDistrict(slot, &others.foreignDistrict);
            args.SetForeignerGunzei(slot, &others.foreignGunzei);
            args.SetCityTech(slot, &others.cityTech);
        }
        if ((prefix[7] & 2) != 0) {
            args.SetNum(slot, static_cast<int32_t>(static_cast<uint32_t>(number) + static_cast<uint32_t>(slot)));
        }
        if ((prefix[7] & 4) != 0) {
            args.SetStr(slot, kTexts[static_cast<uint32_t>(slot) % std::size(kTexts)]);
        }
    }
    return args;
}

void MakeAndCheck(CQuorMessageManager& manager, uint32_t id, CMsgArgs& args)
{
    args.SetMsgID(id);
    const char* text = manager.strCreateMessage(args);
    Check(text != nullptr);
    Check(strnlen(text, CDavrMessageManager::kRingBufferSize) < CDavrMessageManager::kRingBufferSize);
    Check(manager.GetArgs().GetPerson(0) == nullptr && manager.GetArgs().GetNumber(0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes || size > kPrefixBytes + CDavrMessageManager::kSectionSize * 8) {
        return 0;
    }
    fuzz_env::pGameDataReset(SetUp)->Restore();
    static msg_test::CTestHeap heap;
    static const msg_test::SUnboundHandles others;
    const uint8_t* prefix = data;
    const std::vector<uint8_t> image(data + kPrefixBytes, data + size);

    msg_test::CMemoryFileAccess access;
    access.files[CQuorMessageManager::kFileNames[0]] = image;
    access.files[CQuorMessageManager::kFileNames[1]] = image;
    CQuorMessageManager manager(&access);
    Check(manager.bInitialize(heap.pGet()));
    const CMessageFile* file = manager.pcGetMsgFile(0);
    const uint32_t count = file != nullptr ? file->dwGetEntryCount() : 0;
    Check(count <= (image.size() >= 2 ? (image.size() - 2) / 4 : 0));
    CMsgArgs args = ArgsFor(prefix, others);
    for (uint32_t id = 0; id < count && id < kMessagesPerSection; ++id) {
        MakeAndCheck(manager, id, args);
        MakeAndCheck(manager, CDavrMessageManager::kSectionSize + id, args);
    }
    for (const uint32_t id : {count, 4999u, 10000u, 34999u, 0xFFFFFFFEu}) {
        MakeAndCheck(manager, id, args);
    }
    return 0;
}
