// The notice box's least body: records the notice and returns as if the player confirmed it.
#include <cstdio>

#include "gamedata/stand_in_journal.h"
#include "ui/widgets/inp_confirm.h"

namespace inp_confirm_stand_in {

uint32_t s_uiCount = 0;
char s_szLastText[inp_confirm_record::kTextMax + 1] = {};

}  // namespace inp_confirm_stand_in

void InpConfirm(const char* text, ovra::IMemoryAllocator* allocator)
{
    static_cast<void>(allocator);
    g_StandInJournal.Record("InpConfirm");
    ++inp_confirm_stand_in::s_uiCount;
    std::snprintf(inp_confirm_stand_in::s_szLastText, sizeof(inp_confirm_stand_in::s_szLastText), "%s",
                  text != nullptr ? text : "");
}

uint32_t inp_confirm_record::uiGetCount() { return inp_confirm_stand_in::s_uiCount; }

const char* inp_confirm_record::pcGetLastText() { return inp_confirm_stand_in::s_szLastText; }

void inp_confirm_record::Clear()
{
    inp_confirm_stand_in::s_uiCount = 0;
    inp_confirm_stand_in::s_szLastText[0] = '\0';
}
