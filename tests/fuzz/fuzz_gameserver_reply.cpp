// Fuzz target for the console's reading of the game server's answers: the input is the byte stream
// the server sends, cut into frames and each decoded as a reply. A frame beyond the bound stops the
// stream at its header; a reply that decodes names a known op, carries terminated names and, for a
// server time, a date and time of the calendar; a reply re-encoded from what was decoded decodes to
// the same fields. A ranking, data-store or matchmaking reply's body that decodes holds bounded entries and
// encodes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "platform/gameserver/gameserver_frame.h"
#include "platform/gameserver/gameserver_datastore_wire.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_ranking_wire.h"

namespace {

// Twice the assembler's buffer, so one input can hold more than the assembler has room for at once
// and has to be fed in over several passes.
constexpr size_t kMaxInput = 2 * plat::gameserver::kFrameBufferSize;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace plat::gameserver;
    // Static, so the buffer is set up once and serves every input. The assembler is made anew each
    // time, so no half-read frame carries over.
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    // A longer input is cut, not refused: its first kMaxInput bytes are still tried.
    const size_t length = size < kMaxInput ? size : kMaxInput;
    uint8_t* input = s_Input.pTakeToFill(static_cast<uint32_t>(length));
    // An empty input may come with a null data pointer, which memcpy must not be given even for
    // zero bytes.
    if (length != 0) {
        std::memcpy(input, data, length);
    }
    std::vector<uint8_t> buffer(kFrameBufferSize);
    CFrameAssembler assembler(buffer.data(), buffer.size());
    size_t offset = 0;
    while (true) {
        // Feed returns how many bytes it took, which may be fewer than offered. Once offset
        // reaches length it is offered none, yet the loop goes on, since whole frames may still be
        // held. Only eNext ends it.
        offset += assembler.Feed(input + offset, length - offset);
        SFrameView view{};
        const EFrameResult next = assembler.eNext(&view);
        // A stream that stops inside a frame ends here too; that is an ordinary end, not a failed
        // check.
        if (next != FRAME_READY) {
            break;
        }
        // Tested ahead of the decoder, so the bound is also required of frames whose reply is then
        // refused.
        fuzz_env::Check(view.header.uiPayloadSize <= kFrameMaxPayload);
        SGameServerReply reply{};
        // A refused reply is no failure: its frame is consumed and the stream continues.
        if (bDecodeReply(view, &reply)) {
            fuzz_env::Check((reply.uiOp >= OP_HELLO && reply.uiOp <= OP_UNIQUE_ID) || isFamilyOp(reply.uiOp) ||
                            reply.uiOp == OP_ERROR);
            SRankingReply ranking;
            // The read limit is handed to the decoder and its result is then held to the same
            // limit. A body the decoder refuses is passed over.
            if (isRankingOp(reply.uiOp) && reply.uiStatus == STATUS_OK &&
                bDecodeRankingReply(reply.uiOp, reply.pBody, reply.uiBodySize, kRankingReadMax, &ranking)) {
                fuzz_env::Check(ranking.entries.size() <= kRankingReadMax);
                for (const SRankingEntry& entry : ranking.entries) {
                    fuzz_env::Check(entry.groups.size() <= kRankingGroupsMax);
                    fuzz_env::Check(entry.commonData.size() <= kRankingCommonMax);
                }
                std::vector<uint8_t> again;
                fuzz_env::Check(bEncodeRankingReply(reply.uiOp, ranking, &again));
                // Equal bytes show that the decoder ignored nothing. If it accepted a 41-byte body
                // but skipped the last byte, the encoder would give 40 and the size test would
                // fail. Sizes go first so that memcmp stays inside the body, and the empty case
                // keeps a possibly null data() away from it.
                fuzz_env::Check(again.size() == reply.uiBodySize &&
                                (again.empty() || std::memcmp(again.data(), reply.pBody, again.size()) == 0));
            }
            SStoreReply store;
            if (isDataStoreOp(reply.uiOp) && reply.uiStatus == STATUS_OK &&
                bDecodeStoreReply(reply.uiOp, reply.pBody, reply.uiBodySize, kStoreSearchMax, &store)) {
                fuzz_env::Check(store.data.size() <= kStoreObjectMax && store.metas.size() <= kStoreSearchMax);
                for (const SStoreMeta& meta : store.metas) {
                    fuzz_env::Check(meta.strName.size() <= kStoreNameMax && meta.tags.size() <= kStoreTagsMax &&
                                    meta.ratings.size() <= kStoreRatingSlotsMax);
                }
                std::vector<uint8_t> again;
                fuzz_env::Check(bEncodeStoreReply(reply.uiOp, store, &again));
                fuzz_env::Check(again.size() == reply.uiBodySize &&
                                (again.empty() || std::memcmp(again.data(), reply.pBody, again.size()) == 0));
            }
            SMatchReply match;
            if (isMatchmakeOp(reply.uiOp) && reply.uiStatus == STATUS_OK &&
                bDecodeMatchReply(reply.uiOp, reply.pBody, reply.uiBodySize, kMatchBrowseMax, &match)) {
                fuzz_env::Check(match.gatherings.size() <= kMatchBrowseMax);
                // The key is either absent or full length; any size between fails.
                fuzz_env::Check(match.sessionKey.empty() || match.sessionKey.size() == kMatchSessionKeySize);
                for (const SMatchGathering& gathering : match.gatherings) {
                    fuzz_env::Check(gathering.applicationBuffer.size() <= kMatchBufferMax);
                }
                std::vector<uint8_t> again;
                fuzz_env::Check(bEncodeMatchReply(reply.uiOp, match, &again));
                fuzz_env::Check(again.size() == reply.uiBodySize &&
                                (again.empty() || std::memcmp(again.data(), reply.pBody, again.size()) == 0));
            }
            SFriendLists lists;
            // This decoder takes no limit from the caller, so each list is held to the fixed
            // kFriendListMax on its own.
            if (isFriendsOp(reply.uiOp) && reply.uiStatus == STATUS_OK &&
                bDecodeFriendLists(reply.pBody, reply.uiBodySize, &lists)) {
                fuzz_env::Check(lists.friends.size() <= kFriendListMax && lists.blocked.size() <= kFriendListMax);
                std::vector<uint8_t> again;
                fuzz_env::Check(bEncodeFriendLists(lists, &again));
                fuzz_env::Check(again.size() == reply.uiBodySize &&
                                (again.empty() || std::memcmp(again.data(), reply.pBody, again.size()) == 0));
            }
            // The search is bounded by the array, so a missing terminator is found without reading
            // past it. This applies whatever the op or status.
            fuzz_env::Check(std::memchr(reply.szServer, '\0', sizeof(reply.szServer)) != nullptr);
            if (reply.uiStatus == STATUS_OK && reply.uiOp == OP_TIME) {
                fuzz_env::Check(isServerTimeValid(reply.time));
                uint8_t again[kFrameHeaderSize + 16];
                const size_t encoded = uiEncodeTimeReply(again, sizeof(again), reply.uiRequestId, reply.time);
                fuzz_env::Check(encoded != 0);
                // The second view is put together by hand, without an assembler: the header is
                // read from the encoded bytes and the payload starts right behind it.
                SFrameView view2{};
                fuzz_env::Check(bReadFrameHeader(again, &view2.header));
                view2.pPayload = again + kFrameHeaderSize;
                SGameServerReply reply2{};
                fuzz_env::Check(bDecodeReply(view2, &reply2));
                // The struct is compared as a whole, so a field added to it is covered without a
                // change here.
                fuzz_env::Check(std::memcmp(&reply2.time, &reply.time, sizeof(reply.time)) == 0);
            }
        }
        // Comes last because the checks above still read the frame through view and reply.pBody.
        assembler.Consume();
    }
    return 0;
}
