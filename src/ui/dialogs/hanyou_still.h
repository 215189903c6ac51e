// The general-purpose still picture: a still shown over the screen until its presentation ends.
#pragma once

#include <cstdint>

// Least form until stills are drawn: Open records its call in the stand-in journal
// ("CHanyouStill::Open": kind) and returns at once, as if the presentation had ended.
class CHanyouStill {
public:
    CHanyouStill() = default;
    CHanyouStill(const CHanyouStill&) = delete;
    CHanyouStill& operator=(const CHanyouStill&) = delete;

    // Shows still picture kind and returns when its presentation has ended.
    void Open(int32_t kind);
};
