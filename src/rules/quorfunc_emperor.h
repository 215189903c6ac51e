// The emperor: what a force taking his city does with him, and the installing of another emperor.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace quorfunc {

// When the emperor stays in city (which has just changed force), its new force either ends him (a
// force of kingdom 36, or whose ruler holds rank 0: he is dead, written straight into his record) or
// takes him in; quiet leaves out the sound and the narration. Nothing when the city, its force or a
// living emperor there is missing.
void DoEmperorOpe(ECity city, int32_t quiet);
// Installs emperor (-1: none): he takes the present emperor's place and status, and the present one
// is dead without a location. Records are written directly, without the status change; an
// undiscovered or free officer leaves his city's list, and a serving officer or a prisoner is not
// installed (nothing changes).
void ChangeEmperor(EPerson emperor);

}  // namespace quorfunc
