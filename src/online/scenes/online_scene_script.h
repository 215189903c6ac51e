// Scripted results of the scene manager's run, until the scenes answer the run script themselves.
#pragma once

#include <cstdint>

enum EONLINE_SCENE_RESULT : int32_t {
    ONLINE_SCENE_RESULT_LEAVE = 0,
    ONLINE_SCENE_RESULT_BATTLE = 1,
    ONLINE_SCENE_RESULT_MIMIC_0 = 2,
    ONLINE_SCENE_RESULT_MIMIC_1 = 3,
    ONLINE_SCENE_RESULT_TUTORIAL = 4,
};

namespace online_scene_script {
void PushSceneResult(int32_t result);
using ModalHook = void (*)(void* context);
void SetModalHook(ModalHook hook, void* context);
void SetMatchAnswer(int32_t answer);
void Clear();
}  // namespace online_scene_script
