// The catalogue columns the campaign's lists open with, by data kind.
#pragma once

#include "ui/lists/list_ctrl.h"

namespace campaign_list_tabs {

// The columns of a campaign list of kind: troop arms, equipped plans, officers, tactics, the skills, plans
// and tactics to learn and the bonds; null for another kind.
LIST_TAB_PARAM* pTabs(EDataKind kind);

}  // namespace campaign_list_tabs
