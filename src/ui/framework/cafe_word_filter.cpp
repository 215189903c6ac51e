// The word-filter service over the platform word filter.
#include "ui/framework/cafe_word_filter.h"

#include "gamedata/stand_in_journal.h"
#include "platform/ngc/ngc.h"

namespace {

CCafeWordFilter* s_pWordFilter = nullptr;

}  // namespace

int32_t CCafeWordFilter::bInitInstance()
{
    static CCafeWordFilter s_Instance;
    g_StandInJournal.Record("CCafeWordFilter::bInitInstance");
    if (s_pWordFilter != nullptr || g_StandInJournal.bTakeFailure("CCafeWordFilter::bInitInstance") ||
        !nn::ngc::Initialize()) {
        return 0;
    }
    s_pWordFilter = &s_Instance;
    return 1;
}

void CCafeWordFilter::TermInstance()
{
    if (s_pWordFilter != nullptr) {
        nn::ngc::Finalize();
        s_pWordFilter = nullptr;
    }
}

CCafeWordFilter* CCafeWordFilter::pGetInstance() { return s_pWordFilter; }

int32_t CCafeWordFilter::nFilterText(char16_t* text) { return nn::ngc::MaskProfaneWords(text); }
