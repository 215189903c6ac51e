// The worker's side of the rankings: the ranking client bound at login and released at logout, and
// one handler per ranking request, each making one NEX call waited on without a time limit and
// answering the adapter's result code. Worker thread only.
#pragma once

#include <cstdint>

#include "online/nex/nex_message_queue.h"
#include "platform/nex/nex_ranking_client.h"

namespace nn::nex {
class NgsFacade;
}

namespace Nuro {

class NexRanking {
public:
    // Makes the client and binds it to the login: 0, or the no-memory code.
    static int32_t bind(nn::nex::NgsFacade* facade);
    static void unbind();
    // Whether request is one of the rankings'; *code then holds its result.
    static bool serve(const NexMessage& request, int32_t* code);

    static int32_t uploadScore(uintptr_t value);
    static int32_t uploadCommonData(uintptr_t value);
    static int32_t getCommonData(uintptr_t value);
    static int32_t readByOwn(uintptr_t value);
    static int32_t readByRange(uintptr_t value);
    static int32_t readByUser(uintptr_t value);
    static int32_t deleteScore(uintptr_t value);
    static int32_t deleteScoreAll();
    static int32_t deleteCommon();
    // The category's total into the held result's total; the read's result does not depend on it.
    static int32_t getTotal(uint32_t category, const nn::nex::RankingOrderParam& order);
    // The adapter's code for a ranking call that did not succeed.
    static int32_t RankingResultErrorCheck(nn::nex::qResult outcome);
};

}  // namespace Nuro
