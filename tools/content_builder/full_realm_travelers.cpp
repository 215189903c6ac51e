// The full realm's three wandering travellers (officers 1300, 1301 and 1306): a healer, a builder and
// a seer, none of whom has appeared or serves anyone; each starts in a city of his own and roams the
// realm from there.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_records.h"
#include "gamedata/person.h"
#include "strategy/turn/turn_traveler_visit.h"

namespace content_builder {

namespace {

constexpr int32_t kTravelerBirth = 140;
constexpr int32_t kTravelerLife = 90;

struct STraveler {
    int32_t nNumber;
    SFullOfficer officer;  // his location is the city he starts in
};

// Invented names (Shift-JIS) with their readings; abilities: leadership, war ability, intelligence,
// politics.
const STraveler kTravelers[] = {
    {1300,
     {"\x8e\x52", "\x91\x90\x88\xc1",
      "\x82\xe2\x82\xdc\x82\xbb\x82\xa4\x82\xa0\x82\xf1", 0, kTravelerBirth, kTravelerLife,
      kMibunMitoujou, kNone, kNone, 3, kNone, kNone, kNone, 1300, kNone, kNone, kNone, {20, 25, 88, 70}, 30, 0, 0,
      {kNone, kNone}, kNone, kNone}},
    {1301,
     {"\x8a\xd6", "\x8d\x49",
      "\x82\xb9\x82\xab\x82\xbd\x82\xad\x82\xdd", 0, kTravelerBirth, kTravelerLife,
      kMibunMitoujou, kNone, kNone, 17, kNone, kNone, kNone, 1301, kNone, kNone, kNone, {45, 60, 72, 80}, 75, 0, 0,
      {kNone, kNone}, kNone, kNone}},
    {1306,
     {"\x90\xaf", "\x93\x56\x97\xef", "\x82\xd9\x82\xb5\x82\xc4\x82\xf1\x82\xea\x82\xab", 0,
      kTravelerBirth, kTravelerLife, kMibunMitoujou, kNone, kNone, 31, kNone, kNone, kNone, 1306, kNone, kNone,
      kNone, {15, 10, 95, 60}, 120, 0, 0, {kNone, kNone}, kNone, kNone}},
};

}  // namespace

bool bIsTravelerNumber(int32_t number)
{
    return std::find(std::begin(traveler_visit::kTravelers), std::end(traveler_visit::kTravelers), number) !=
           std::end(traveler_visit::kTravelers);
}

void FillTravelers(CScenarioBuilder& builder)
{
    using S = SPersonSaveData;
    for (const STraveler& t : kTravelers) {
        const uint32_t slot = static_cast<uint32_t>(t.nNumber);
        builder.EditRecord<S>(DATA_KIND_PERSON, slot, [&](S& r) {
            const SFullOfficer& o = t.officer;
            ResetOfficer(r, slot);
            PutText(r.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, o.strSei.c_str());
            PutText(r.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, o.strMei.c_str());
            PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, o.strRuby.c_str());
            r.Set<S::kSex>(o.nSex);
            r.Set<S::kFace>(t.nNumber);
            r.Set<S::kBirthYear>(o.nBirth);
            r.Set<S::kDebutYear>(o.nBirth + kDebutAge);
            r.Set<S::kDeathYear>(o.nBirth + o.nLife);
            SetOfficerTraits(r, slot, o, 0, 0, 0);
            r.Set<S::kLocation>(o.nLocation);
        });
    }
}

}  // namespace content_builder
