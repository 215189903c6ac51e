// The battle sound manager's output for tests: every sound it starts is recorded in the stand-in
// journal ("BtlSound::Play3D": effect, x, y in millimetres, loop; "BtlSound::Play2D": effect, flag)
// and no slot ever sounds. Installed for the recorder's life.
#pragma once

#include <cmath>
#include <cstdint>

#include "battle/scene/btl_sound_manager.h"
#include "gamedata/stand_in_journal.h"

namespace btl_sound_recorder {

class CBtlSoundRecorder {
public:
    CBtlSoundRecorder() { SetBtlSoundOutput(&kOutput); }
    ~CBtlSoundRecorder() { SetBtlSoundOutput(nullptr); }
    CBtlSoundRecorder(const CBtlSoundRecorder&) = delete;
    CBtlSoundRecorder& operator=(const CBtlSoundRecorder&) = delete;

private:
    static int32_t nMillimetres(float axis) { return static_cast<int32_t>(std::lround(axis * 1024.0f)); }

    static constexpr SBtlSoundOutput kOutput{
        [](int32_t, int32_t effect, int32_t loop, float x, float, float z) {
            g_StandInJournal.Record("BtlSound::Play3D", effect, nMillimetres(x), nMillimetres(z), loop);
            return true;
        },
        [](int32_t, int32_t) {},
        [](int32_t) { return false; },
        [](int32_t, float, float, float) {},
        [](float*, float*, float*) { return false; },
        [](int32_t effect, int32_t flag) {
            g_StandInJournal.Record("BtlSound::Play2D", effect, flag);
            return 0;
        },
    };
};

}  // namespace btl_sound_recorder
