// The words of a success prospect.
#include "strategy/diplomacy/gaikou_rules_wording.h"

#include <array>

namespace gaikou_rules_wording {
// Picks the word for a success grade, using the grade's number as the index into seven texts.
constexpr std::array<const char*, 7> kGraded{"なし", "低い", "やや低い", "普通", "やや高い", "高い", "確実"};
}  // namespace gaikou_rules_wording

const char* str::strGetSeikouMikomi(ESeikouMikomi grade, int32_t wording) {
    using gaikou_rules_wording::kGraded;
    const uint32_t g = static_cast<uint32_t>(grade);
    // A negative grade turns into a large unsigned number and ends here too, giving an empty text.
    if (g >= kGraded.size()) {
        return "";
    }
    if (wording == kSeikouMikomiWordingPlain) {
        return g == 0 ? kGaikouTextNashi : kGaikouTextAri;
    }
    return kGraded[g];
}
