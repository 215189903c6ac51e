// The content kind each content button sets.
#include "strategy/diplomacy/gaikou_rules_marker.h"

#include <array>

namespace gaikou_rules_marker {

// Translates a button into its content kind through a table indexed by the button's number, so the
// entries must keep the order of E_MARKERBTN. Six kinds stand twice, for demand and tribute:
// buttons 6 and 13 both give GAIKOU_NAIYOU_GOLD.
constexpr std::array<EGaikouNaiyou, MARKERBTN_NUM> kButtonKinds{
    GAIKOU_NAIYOU_MITSUGIMONO, GAIKOU_NAIYOU_DOUMEI,   GAIKOU_NAIYOU_DOUMEI_ENCHOU, GAIKOU_NAIYOU_TEISEN,
    GAIKOU_NAIYOU_TEISEN_ENCHOU, GAIKOU_NAIYOU_YOUSEI, GAIKOU_NAIYOU_GOLD,         GAIKOU_NAIYOU_HYOUROU,
    GAIKOU_NAIYOU_HEIRYOKU,    GAIKOU_NAIYOU_MEIHIN,   GAIKOU_NAIYOU_HORYO,         GAIKOU_NAIYOU_GIHOU,
    GAIKOU_NAIYOU_KANKOKU,     GAIKOU_NAIYOU_GOLD,     GAIKOU_NAIYOU_HYOUROU,       GAIKOU_NAIYOU_HEIRYOKU,
    GAIKOU_NAIYOU_MEIHIN,      GAIKOU_NAIYOU_HORYO,    GAIKOU_NAIYOU_GIHOU,         GAIKOU_NAIYOU_NONE,
};

}  // namespace gaikou_rules_marker

EGaikouNaiyou eGetMarkerButtonNaiyou(E_MARKERBTN button) {
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295.
    const uint32_t b = static_cast<uint32_t>(button);
    return b < gaikou_rules_marker::kButtonKinds.size() ? gaikou_rules_marker::kButtonKinds[b] : GAIKOU_NAIYOU_NONE;
}
