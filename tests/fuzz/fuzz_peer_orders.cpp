// Fuzz target for the orders an online peer sends in its lockstep packets: the input's first byte
// picks the peer's side (bit 0), the rest is cut into 20-byte order records as the packet is walked,
// up to its 40 orders or the trailer. A record short of 20 bytes is refused with the order untouched;
// a whole one reads back to its very bytes. An order the check lets in names only the peer's own
// units, armies and side, positions on the path grid and a duel of two of the 32 units; the trailer,
// a duel's result and the types never executed are never let in.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "battle/field/btl_types.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzz_env::Check;

constexpr uint32_t kPacketOrders = 40;
// The path grid: 256 squares of 50 mm with 10 fraction bits per axis.
constexpr int64_t kGridMilliMeters = 256LL * 50 * 1024;

bool bPeersMask(int32_t mask, int32_t peer)
{
    const uint32_t others = peer == 0 ? 0xFFFF0000u : 0x0000FFFFu;
    return (static_cast<uint32_t>(mask) & others) == 0;
}

bool bPeersUnit(int32_t unit, int32_t peer)
{
    return unit >= peer * btl::kUnitSlotsPerSide && unit < (peer + 1) * btl::kUnitSlotsPerSide;
}

bool bOnGrid(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kGridMilliMeters && y < kGridMilliMeters; }

void CheckTaken(const CBtlCommand& order, int32_t peer)
{
    const int32_t* p = order.anParam;
    switch (order.eCommand) {
    case BTL_COMMAND_NULL:
    case BTL_COMMAND_ERROR:
        return;
    case BTL_COMMAND_MOVE:
    case BTL_COMMAND_MOVE_NPC:
    case BTL_COMMAND_MOVE_MIDDLE:
        Check(bPeersMask(p[0], peer) && bOnGrid(p[1], p[2]));
        return;
    case BTL_COMMAND_DELETE_MIDDLE_TARGET:
    case BTL_COMMAND_ATTACK:
    case BTL_COMMAND_ATTACK_NPC:
        Check(bPeersMask(p[0], peer));
        return;
    case BTL_COMMAND_GROUPING:
        Check(bPeersUnit(p[0], peer) && bPeersMask(p[1], peer));
        return;
    case BTL_COMMAND_ORGANIZE:
        Check(bPeersMask(p[1], peer));
        return;
    case BTL_COMMAND_SENPOU:
        Check(bPeersUnit(p[0], peer));
        return;
    case BTL_COMMAND_HISAKU:
    case BTL_COMMAND_GIVE_UP:
        Check(p[0] == peer);
        return;
    case BTL_COMMAND_SINGLE_COMBAT_DO:
        Check(p[0] >= 0 && p[0] < 32 && p[1] >= 0 && p[1] < 32);
        return;
    case BTL_COMMAND_ALL_UNIT_RETREAT:
        Check(btl::bArmy(p[0]) && btl::nSideOfArmy(p[0]) == peer);
        return;
    default:
        // A duel's result, the trailer and every type from 16 on.
        Check(false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int32_t peer = data[0] & 1;
    constexpr uint32_t kMaxInput = kPacketOrders * CBtlCommand::kRecordBytes;
    const uint32_t length = static_cast<uint32_t>(size - 1 < kMaxInput ? size - 1 : kMaxInput);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeCopy(data + 1, length);
    for (uint32_t at = 0; at < length; at += CBtlCommand::kRecordBytes) {
        const uint32_t left = length - at;
        CBtlCommand order;
        const int32_t untouched[CBtlCommand::kParamNum] = {0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A};
        order.Set(BTL_COMMAND_NUM, 0x5A5A5A5A, untouched, CBtlCommand::kParamNum);
        if (!CBtlCommand::bRead(bytes + at, left, &order)) {
            Check(left < CBtlCommand::kRecordBytes);
            Check(order.eCommand == BTL_COMMAND_NUM && order.nTick == 0x5A5A5A5A && order.anParam[0] == 0x5A5A5A5A &&
                  order.anParam[2] == 0x5A5A5A5A);
            break;
        }
        uint8_t written[CBtlCommand::kRecordBytes];
        order.Write(written);
        Check(std::memcmp(written, bytes + at, sizeof(written)) == 0);
        if (order.eCommand == BTL_COMMAND_TRAILER) {
            Check(!CBtlSceneManager::bPeerOrderValid(order, peer));
            break;
        }
        if (CBtlSceneManager::bPeerOrderValid(order, peer)) {
            CheckTaken(order, peer);
        }
    }
    return 0;
}
