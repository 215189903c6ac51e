// Least body of a secret plan's picture until the secret-plan command's pictures exist: the surface
// stays as it was and the call is recorded ("CreateHisakuSurface": the picture number).
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/hisaku_surface.h"

void CreateHisakuSurface(CQuorSurface* surface, const CREGION& region, int32_t picture)
{
    static_cast<void>(region);
    if (surface != nullptr && picture >= 0 && picture < 60) {
        g_StandInJournal.Record("CreateHisakuSurface", picture);
    }
}
