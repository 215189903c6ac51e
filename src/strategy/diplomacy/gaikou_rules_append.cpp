// The detail text of a negotiation content.
#include "strategy/diplomacy/gaikou_rules_append.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/realm_lookup.h"

namespace gaikou_rules_append {
// Turns a negotiation content into the text shown for it. The kind decides how the plain integer
// value is read: as an amount, as the number of an item, person, technology, plan or city, or not
// at all. Fixed texts and plain record names are returned directly, while composed texts are
// formatted into the shared ring of strings. A value with no matching record yields the empty
// text, so each lookup is tested before its name is read.
constexpr int32_t kDoumeiYears = 2;
constexpr int32_t kTeisenMonths = 6;
constexpr int32_t kParamDoumeiEnchou = 538;
constexpr int32_t kParamTeisenEnchou = 539;
// The escapes spell out Shift-JIS bytes, so the text does not depend on the encoding of the source
// file.
constexpr const char* kMonths = "%d\x83\x96\x8c\x8e";  // "%dヶ月"
}  // namespace gaikou_rules_append

const char* strGetAppend(EGaikouNaiyou kind, int32_t value, const CForce* force) {
    using namespace gaikou_rules_append;
    switch (kind) {
    case GAIKOU_NAIYOU_NONE:
        return "\x8d\x76\x95\xa8\x82\xc8\x82\xb5";  // "貢物なし"
    case GAIKOU_NAIYOU_GOLD:
    case GAIKOU_NAIYOU_HYOUROU:
    case GAIKOU_NAIYOU_HEIRYOKU:
        return g_RingStringBuffer.strFormat("%d", value);
    case GAIKOU_NAIYOU_MEIHIN: {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(value)));
        return item != nullptr ? item->strGetName() : "";
    }
    case GAIKOU_NAIYOU_HORYO: {
        const CPerson* person = realm_lookup::pcBoundPerson(static_cast<EPerson>(value));
        return person != nullptr ? person->strGetFullName() : "";
    }
    case GAIKOU_NAIYOU_GIHOU: {
        const CTechnology* tech = pcBound(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(value)));
        if (tech == nullptr) {
            return "";
        }
        // The level held now is raised by one for display: a force at level 2 sees Lv3. Without a
        // force there is no level to show, so the bare name is returned.
        return force != nullptr
                   ? g_RingStringBuffer.strFormat("%sLv%d", tech->strGetName(), force->nGetTechnologyLevel(value) + 1)
                   : tech->strGetName();
    }
    case GAIKOU_NAIYOU_HISAKU: {
        const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(value)));
        return plan != nullptr ? plan->strGetName() : "";
    }
    case GAIKOU_NAIYOU_DOUMEI:
        return g_RingStringBuffer.strFormat("%d\x94\x4e\x8a\xd4", kDoumeiYears);  // "%d年間"
    case GAIKOU_NAIYOU_YOUSEI: {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(value));
        return city != nullptr ? g_RingStringBuffer.strFormat("%s\x82\xd6\x82\xcc\x89\x87\x8c\x52", city->strGetName()) : "";
    }
    case GAIKOU_NAIYOU_TEISEN:
        return g_RingStringBuffer.strFormat(kMonths, kTeisenMonths);
    case GAIKOU_NAIYOU_KANKOKU:
    case GAIKOU_NAIYOU_MITSUGIMONO:
        return "\x97\x76\x8b\x81\x95\xa8\x82\xc8\x82\xb5";  // "要求物なし"
    case GAIKOU_NAIYOU_DOUMEI_ENCHOU:
        // Extensions take their months from the adjustable parameters on each call, unlike the
        // fixed terms of a new alliance or truce; value is ignored.
        return g_RingStringBuffer.strFormat(kMonths, nAdjustParam(kParamDoumeiEnchou));
    case GAIKOU_NAIYOU_TEISEN_ENCHOU:
        return g_RingStringBuffer.strFormat(kMonths, nAdjustParam(kParamTeisenEnchou));
    default:
        return "";
    }
}
