// The online user's two single records inside the game data (their contents grow with the online
// records; for now Initialize only records the call).
#pragma once

#include "gamedata/object.h"

class CNetUser : public CObject {
public:
    constexpr CNetUser() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_USER; }
    void Initialize();
};

class CNetUser2 : public CObject {
public:
    constexpr CNetUser2() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_USER2; }
    void Initialize();
};
