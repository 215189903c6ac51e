// The goods a computer force wishes from another in a negotiation, never what was refused already.
#include "gamedata/realm/force.h"
#include "rules/quorfunc_wish.h"
#include "strategy/diplomacy/gaikou_com.h"

namespace gaikou_com_kibou {

// Appends (kind, v) for each listed record not refused yet; whether any was appended.
template <class TIndex>
bool bAppendUnrefused(EGaikouNaiyou kind, const TIndex* list, int32_t n, const CGaikouYouken& refused,
                      CGaikouYouken& out) {
    // Stays false for an empty list or one refused in full, which sends the caller on to the next
    // kind.
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = static_cast<int32_t>(list[i]);
        if (!refused.IsNaiyouExisting(kind, v)) {
            out.Add(kind, v);
            any = true;
        }
    }
    return any;
}

}  // namespace gaikou_com_kibou

// Tries the kinds in a fixed order of preference and returns the first with something left to ask
// for, so out gains entries of that one kind at most. Changing the order of the blocks changes
// what computer forces ask for first.
EGaikouNaiyou eDecideKibouBusshi(CForce* force, CForce* other, const CGaikouYouken& refused, CGaikouYouken& out) {
    namespace k = gaikou_com_kibou;
    if (force == nullptr || other == nullptr) {
        return GAIKOU_NAIYOU_NONE;
    }
    {
        EPerson list[quorfunc::kKibouHoryoRoom];
        const int32_t n = quorfunc::GatherKibouHoryo(list, force, other);
        // List kinds are refused value by value: if prisoner 12 was refused, prisoner 15 can still
        // be asked for.
        if (k::bAppendUnrefused(GAIKOU_NAIYOU_HORYO, list, n, refused, out)) {
            return GAIKOU_NAIYOU_HORYO;
        }
    }
    {
        ETechnology list[quorfunc::kKibouGihouRoom];
        const int32_t n = quorfunc::GatherKibouGihou(list, force, other);
        if (k::bAppendUnrefused(GAIKOU_NAIYOU_GIHOU, list, n, refused, out)) {
            return GAIKOU_NAIYOU_GIHOU;
        }
    }
    // This kind and the next two have no candidates, so a single refusal, whatever its value,
    // rules the kind out for as long as it stays in refused.
    if (quorfunc::IsHeiryokuKibou(force, 0) != 0 && !refused.IsNaiyouExisting(GAIKOU_NAIYOU_HEIRYOKU)) {
        return GAIKOU_NAIYOU_HEIRYOKU;
    }
    if (quorfunc::IsHyourouKibou(force) != 0 && !refused.IsNaiyouExisting(GAIKOU_NAIYOU_HYOUROU)) {
        return GAIKOU_NAIYOU_HYOUROU;
    }
    if (quorfunc::IsKinKibou(force) != 0 && !refused.IsNaiyouExisting(GAIKOU_NAIYOU_GOLD)) {
        return GAIKOU_NAIYOU_GOLD;
    }
    {
        EItem list[quorfunc::kKibouItemRoom];
        const int32_t n = quorfunc::GatherKibouItem(list, force, other);
        if (k::bAppendUnrefused(GAIKOU_NAIYOU_MEIHIN, list, n, refused, out)) {
            return GAIKOU_NAIYOU_MEIHIN;
        }
    }
    // Also the result for a null force; callers take it as no wish at all.
    return GAIKOU_NAIYOU_NONE;
}
