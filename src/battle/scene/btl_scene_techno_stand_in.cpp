// Least form of the sides' technology factors (none until the player's actions give them).
#include "battle/scene/btl_scene_manager.h"

int32_t CBtlSceneManager::nGetTechnoFuctor(int32_t /*side*/, int32_t /*technology*/) const { return 0; }
