// The text areas' scratch surfaces, least form: the calls are recorded; no surface exists until
// glyphs are drawn.
#include "gamedata/stand_in_journal.h"
#include "ui/framework/text_area.h"

void CreateTextAreaSurface(ovra::IMemoryAllocator* /*allocator*/)
{
    DestroyTextAreaSurface();
    g_StandInJournal.Record("CreateTextAreaSurface");
}

void DestroyTextAreaSurface() { g_StandInJournal.Record("DestroyTextAreaSurface"); }
