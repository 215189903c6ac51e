// The online user's card deck, a single record inside the game data (its contents grow with the
// online records; for now Initialize only records the call).
#pragma once

#include "gamedata/object.h"

class CNetDeck : public CObject {
public:
    constexpr CNetDeck() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_DECK; }
    void Initialize();
};
