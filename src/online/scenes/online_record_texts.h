// The texts the online scenes show a player's record in: the totals, the streaks, the cards owned
// and obtained, and the distance to the next title (Shift-JIS formats of one or two numbers).
#pragma once

namespace online_record_texts {

constexpr char kWinFormat[] = "%7d\x8f\x9f";                      // "%7d勝"
constexpr char kLossFormat[] = "%7d\x94s";                        // "%7d敗"
constexpr char kDrawFormat[] = "%7d\x95\xaa";                     // "%7d分"
constexpr char kBestStreakFormat[] = "%7d\x98" "A\x8f\x9f";        // "%7d連勝"
constexpr char kStreakFormat[] = "%7d\x98" "A\x8f\x9f\x92\x86";    // "%7d連勝中"
constexpr char kCardsFormat[] = "%d/%d\x96\x87";                  // "%d/%d枚"
constexpr char kObtainedFormat[] = "%d\x96\x87";                  // "%d枚"
constexpr char kNextTitleFormat[] = "\x8e\x9f\x82\xcc\x8f\xcc\x8d\x86\x82\xdc\x82\xc5  \x82\xa0\x82\xc6%d";  // "次の称号まで  あと%d"

}  // namespace online_record_texts
