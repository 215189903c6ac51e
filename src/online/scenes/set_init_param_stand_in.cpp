// The least form of the battle's start record from a match: no battle can be set up from a match
// yet, so the matching leaves the room again.
#include "online/scenes/set_init_param.h"

bool bSetInitParam(CBtlSceneManager::SInitParam* /*param*/, int32_t* /*side*/, _SNetEntryHistory* /*history*/)
{
    return false;
}
