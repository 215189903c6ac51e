// Which set of UI parts a content tree carries: the id-coded one, whose pixels name the parts (the
// picture tests decode it; id_coded_parts.h), or the player's, drawn for a person (player_parts.h).
#pragma once

namespace content_builder {

enum class EPartLook {
    ID_CODED,
    PLAYER,
};

}  // namespace content_builder
