// Fuzz target for the game-server stand-in's side of a link: the input is the byte stream a console
// sends, given to a session in parts whose sizes the input's first byte sets. Whatever arrives, the
// session's answers are whole frames that the console's decoder takes (the ranking, data-store,
// matchmaking and friends bodies of successful answers too), a link that closes ends with an error or a bye, and nothing is
// answered after it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "platform/gameserver/gameserver_datastore_wire.h"
#include "platform/gameserver/gameserver_frame.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_ranking_wire.h"
#include "platform/gameserver/gameserver_session.h"

namespace {

constexpr size_t kMaxInput = 3 * plat::gameserver::kFrameBufferSize;

plat::gameserver::SServerTime FixedTime() { return plat::gameserver::SServerTime{2026, 12, 31, 12, 0, 0}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace plat::gameserver;
    if (size == 0) {
        return 0;
    }
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    const size_t part = size_t{data[0]} * 7 + 1;
    const size_t length = size - 1 < kMaxInput ? size - 1 : kMaxInput;
    uint8_t* input = s_Input.pTakeToFill(static_cast<uint32_t>(length));
    if (length != 0) {
        std::memcpy(input, data + 1, length);
    }
    CGameServerSession session(&FixedTime);
    for (size_t offset = 0; offset < length; offset += part) {
        session.OnBytes(input + offset, length - offset < part ? length - offset : part);
    }

    std::vector<uint8_t> buffer(kFrameBufferSize);
    CFrameAssembler assembler(buffer.data(), buffer.size());
    const std::vector<uint8_t>& output = session.rGetOutput();
    size_t offset = 0;
    SGameServerReply last{};
    bool any = false;
    while (offset < output.size() || assembler.uiGetHeld() != 0) {
        offset += assembler.Feed(output.data() + offset, output.size() - offset);
        SFrameView view{};
        const EFrameResult next = assembler.eNext(&view);
        fuzz_env::Check(next != FRAME_TOO_LONG);
        if (next == FRAME_NEED_MORE) {
            fuzz_env::Check(offset == output.size() && assembler.uiGetHeld() == 0);
            break;
        }
        SGameServerReply reply{};
        fuzz_env::Check(bDecodeReply(view, &reply));
        fuzz_env::Check(std::memchr(reply.szServer, '\0', sizeof(reply.szServer)) != nullptr);
        if (reply.uiStatus == STATUS_OK && isRankingOp(reply.uiOp)) {
            SRankingReply ranking;
            fuzz_env::Check(bDecodeRankingReply(reply.uiOp, reply.pBody, reply.uiBodySize, kRankingReadMax, &ranking));
        } else if (reply.uiStatus == STATUS_OK && isDataStoreOp(reply.uiOp)) {
            SStoreReply store;
            fuzz_env::Check(bDecodeStoreReply(reply.uiOp, reply.pBody, reply.uiBodySize, kStoreSearchMax, &store));
        } else if (reply.uiStatus == STATUS_OK && isMatchmakeOp(reply.uiOp)) {
            SMatchReply match;
            fuzz_env::Check(bDecodeMatchReply(reply.uiOp, reply.pBody, reply.uiBodySize, kMatchBrowseMax, &match));
        } else if (reply.uiStatus == STATUS_OK && isFriendsOp(reply.uiOp)) {
            SFriendLists lists;
            fuzz_env::Check(bDecodeFriendLists(reply.pBody, reply.uiBodySize, &lists));
        }
        last = reply;
        any = true;
        assembler.Consume();
    }
    if (session.bIsClosing()) {
        fuzz_env::Check(any && (last.uiOp == OP_ERROR || last.uiOp == OP_BYE || last.uiStatus == STATUS_VERSION));
        const size_t before = output.size();
        const uint8_t more[kFrameHeaderSize] = {0, 0, 0, 0, 0, 0, 0, 1, 0, OP_TIME};
        session.OnBytes(more, sizeof(more));
        fuzz_env::Check(session.rGetOutput().size() == before);
    }
    return 0;
}
