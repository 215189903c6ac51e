// Least bodies of the event system's sound entries: per-category volumes kept and recorded, the
// other calls recorded.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

// The list below has one entry per category. If this number grows alone, the added categories
// start at 0 instead of kVolumeStart.
constexpr int32_t kCategoryNum = 16;
constexpr int32_t kVolumeStart = 100;

constinit int32_t s_anCategoryVolume[kCategoryNum] = {
    kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart,
    kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart, kVolumeStart};

}  // namespace

int32_t sndmgrGetVolumeSE(int32_t category) {
    // A category outside 0-15 reads as 0, not as the starting 100.
    return category >= 0 && category < kCategoryNum ? s_anCategoryVolume[category] : 0;
}

void sndmgrSetVolumeSE(int32_t category, int32_t volume) {
    // Recorded before the range check, so category 16 leaves a line though no volume changes. The
    // volume is not clamped: 150 is kept and read back as 150.
    g_StandInJournal.Record("sndmgrSetVolumeSE", category, volume);
    if (category >= 0 && category < kCategoryNum) {
        s_anCategoryVolume[category] = volume;
    }
}

void sndmgrStopAllEV2DSE(uint32_t fade) { g_StandInJournal.Record("sndmgrStopAllEV2DSE", static_cast<int32_t>(fade)); }

void sndmgrReleaseAllVoiceStream(int32_t stop) { g_StandInJournal.Record("sndmgrReleaseAllVoiceStream", stop); }

void sndmgrReadPlaySE(int32_t slot, eSE_ID id, bool loop, int32_t /*arg*/, int32_t fade) {
    // The unnamed fourth parameter is left out of the record; fade takes the fourth number.
    g_StandInJournal.Record("sndmgrReadPlaySE", slot, id, loop ? 1 : 0, fade);
}
