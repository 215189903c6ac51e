// Small helpers every standard dialog and control shares: UI-part groups and parts named by number,
// and the sound effect as the dialogs play it.
#pragma once

#include <cstdint>

#include "sound/sound_manager.h"
#include "ui/widgets/layout_helper.h"

// Loads (load non-zero) or unloads UI-part group number group.
inline void LoadDialogParts(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }
inline ESurfaceParts DialogPart(int32_t part) { return static_cast<ESurfaceParts>(part); }
// The sound effect id, not looped, cancel type 3.
inline void PlayDialogSE(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3));
}
