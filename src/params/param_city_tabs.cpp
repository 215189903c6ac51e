// The city tab sets in use: a template of set 3 copied over the first record of set 1 before a
// command's list opens, and the run of set 3 a new force's city lists open on.
#include "params/param_city.h"

LIST_TAB_PARAM* SParamCity::pUseTemplateTab(int32_t n)
{
    LIST_TAB_PARAM* templates = pGetTabSet(kTabSetTemplate);
    LIST_TAB_PARAM* set = pGetTabSet(kTabSetCommand);
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(kTemplateNum) || templates == nullptr || set == nullptr) {
        return nullptr;
    }
    set[0] = templates[n];
    return set;
}

LIST_TAB_PARAM* SParamCity::pGetNewForceTabs()
{
    LIST_TAB_PARAM* templates = pGetTabSet(kTabSetTemplate);
    return templates != nullptr ? templates + kRecordNewForce : nullptr;
}
