// The set-up record of one battle: the unit sources of both sides and what the entry points fill in.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"

// Least form until battles are built: the record only knows whether it holds unit sources, which
// the matching fills and which are released after the battle. Copies hold their own.
struct CBtlSceneManager::SInitParam {
    // The unit sources each side can field.
    static constexpr int32_t kUnitSourceNum = 120;

    // Builds the unit sources. Recorded ("CBtlSceneManager::SInitParam::SInitParam").
    SInitParam();
    // A copy holds unit sources of its own (not recorded).
    SInitParam(const SInitParam&) = default;
    SInitParam& operator=(const SInitParam&) = default;

    // Releases the unit sources. Recorded ("CBtlSceneManager::SInitParam::ReleaseUnitSource").
    void ReleaseUnitSource();
};
