// The online configuration, a single record inside the game data (its contents grow with the online
// records; for now Initialize only records the call).
#pragma once

#include "gamedata/object.h"

class CNetConfig : public CObject {
public:
    constexpr CNetConfig() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_CONFIG; }
    void Initialize();
};
