// The catalogue columns the campaign's lists open with, by data kind.
#include "modes/campaign/campaign_list_tabs.h"

#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_kizuna.h"
#include "params/param_person.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"

namespace campaign_list_tabs {

// Picks the column table by data kind and fetches it from the parameter class that owns it, so a
// list can be set up from its kind alone. The switch compares the plain number of the kind. A kind
// without a case gives null, so a caller has to test the result before using the columns.
LIST_TAB_PARAM* pTabs(EDataKind kind)
{
    constexpr int32_t kPersonTabSet = 1;
    switch (static_cast<int32_t>(kind)) {
    case 52: return SParamHeika::pGetTabSet(SParamHeika::kTabSetFeature);
    case 58: return SParamHisaku::pGetTabSet(SParamHisaku::kTabSetIkuseiEdit);
    case 78: return SParamPerson::pGetTabSet(kPersonTabSet);
    case 92: return SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature);
    case 257: return SParamSkill::pGetTabSet(SParamSkill::kTabSetIkusei);
    case 258: return SParamHisaku::pGetTabSet(SParamHisaku::kTabSetIkusei);
    case 259: return SParamTactics::pGetTabSet(SParamTactics::kTabSetIkusei);
    case 260: return SParamKizuna::pGetTabSet(SParamKizuna::kTabSetBasic);
    default: return nullptr;
    }
}

}  // namespace campaign_list_tabs
