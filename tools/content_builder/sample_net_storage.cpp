// The card storage's entries of the sample online configuration, each with what it rules.
#include "content_builder/sample_net_storage.h"

namespace content_builder {

namespace {

// A Tokyo date and time (year, month, day, hour, minute) in five entries from first.
void PutDate(std::map<uint32_t, int32_t>& e, uint32_t first, int32_t year, int32_t month, int32_t day, int32_t hour,
             int32_t minute)
{
    const int32_t fields[5] = {year, month, day, hour, minute};
    for (uint32_t k = 0; k < 5; ++k) {
        e[first + k] = fields[k];
    }
}

}  // namespace

void AddSampleNetStorageEntries(std::map<uint32_t, int32_t>& e)
{
    e[2] = 10;     // play points regained per hour (a new player holds 300 of 300)
    e[5] = 3;      // every third win earns a card draw
    e[318] = 200;  // the highest card limit items and matches raise it to
    e[319] = 10;   // the card limit rises by one every ten battles
    e[320] = 5;    // and by one every five wins
    // The rarity weights (of 1,000) of draw category 0, the ordinary draw (the sample cards' draw
    // kinds): common, uncommon, rare, super rare.
    e[32] = 600;
    e[33] = 280;
    e[34] = 100;
    e[35] = 20;
    // Draw category 1, the better draw: no commons.
    e[36] = 0;
    e[37] = 600;
    e[38] = 300;
    e[39] = 100;
    // Draw category 2, the best draw: rare and super rare cards only.
    e[40] = 0;
    e[41] = 0;
    e[42] = 700;
    e[43] = 300;
    // The secret plans the card mode grants, battle plans all, for a battle books one (plan n: value at
    // 197 + n, rule at 257 + n; rule 1 always, 2 by brave points, 3 by battles, 4 by wins): plans 10-12
    // always, 13 at 2,000 brave, 14 after 20 battles, 15 after 10 wins.
    for (uint32_t plan = 10; plan < 13; ++plan) {
        e[257 + plan] = 1;
    }
    e[257 + 13] = 2;
    e[197 + 13] = 2000;
    e[257 + 14] = 3;
    e[197 + 14] = 20;
    e[257 + 15] = 4;
    e[197 + 15] = 10;
    // The campaign rotation starts on 1 June 2027 at 05:00 Tokyo time: no campaign runs before it.
    PutDate(e, 405, 2027, 6, 1, 5, 0);
    // The collaboration windows, start then end (Tokyo time): collaboration 0 ran in October and
    // November 2026, collaboration 1 runs through 2027's first half, 2 and 3 come later in 2027, and
    // 4 (on collaboration 1's flags) in 2028.
    PutDate(e, 410, 2026, 10, 1, 12, 0);
    PutDate(e, 415, 2026, 11, 30, 23, 59);
    PutDate(e, 420, 2027, 1, 15, 12, 0);
    PutDate(e, 425, 2027, 6, 30, 23, 59);
    PutDate(e, 430, 2027, 8, 1, 12, 0);
    PutDate(e, 435, 2027, 8, 31, 23, 59);
    PutDate(e, 440, 2027, 10, 1, 12, 0);
    PutDate(e, 445, 2027, 10, 31, 23, 59);
    PutDate(e, 450, 2028, 1, 1, 12, 0);
    PutDate(e, 455, 2028, 1, 31, 23, 59);
}

}  // namespace content_builder
