// The faces of the officers who fight the sample's first battle (the first pair of neighbouring
// cities of different forces): the portraits add them to the plain faces every sample draws, so that
// the battle's command bars and icons show their faces.
#pragma once

#include <cstdint>

namespace content_builder {

// The attacker's two commanders and the defender's one, by face number (each officer's face is his
// own number in the full realm).
inline constexpr uint32_t kSampleBattleFaces[] = {34, 35, 129};

}  // namespace content_builder
