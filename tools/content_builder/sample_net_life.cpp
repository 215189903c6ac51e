// The sample's online configuration entries of the card data's life cycle.
#include "content_builder/sample_net_life.h"

namespace content_builder {

void AddSampleLifeCycleEntries(std::map<uint32_t, int32_t>& entries)
{
    // The eight starter cards of a new player, user cards 1 to 8 (the sample kinds 0 to 7); the
    // starter deck (user cards 3, 1, 5, 6, 7, 8: kinds 2, 0, 4, 5, 6, 7) costs 23 of the 24 a deck may.
    for (uint32_t i = 0; i < 8; ++i) {
        entries[321 + i] = static_cast<int32_t>(i);
    }
    // The early bonus went to players who started by 2014-12-31 (year, month, day), the early-player
    // flag to those before 2014-12-31 23:59 Tokyo time: past for every sample player.
    entries[86] = 2014;
    entries[87] = 12;
    entries[88] = 31;
    entries[395] = 2014;
    entries[396] = 12;
    entries[397] = 31;
    entries[398] = 23;
    entries[399] = 59;
    // A match left running costs 30 brave points (its card-limit rise is that of any battle).
    entries[91] = 30;
}

}  // namespace content_builder
