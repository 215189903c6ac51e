// An officer's own troop unit and the status the lists show for him.
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace {

// The unit record's fields as the officer's unit is filled: the signed 13-bit value of bits 20..8.
constexpr SRawField kButaiHeika = RawSignedBits(0, 19, 12);
constexpr SRawField kButaiSoldier = RawI16(4);
constexpr SRawField kButaiWounded = RawI16(6);
// Four fields share the four bytes from 8 on: percent in the low byte, value in bits 20..8, status
// in bits 23..21 and formation in byte 11. A changed width must not run into its neighbour.
constexpr SRawField kButaiPercent = RawU8(8);
constexpr SRawField kButaiStatus = RawSignedBits(8, 23, 21);
constexpr SRawField kButaiValue = RawSignedBits(8, 20, 8);
constexpr SRawField kButaiFormation = RawI8(11);
constexpr SRawField kButaiEquipment = RawBits(12, 31, 12);
constexpr SRawField kButaiFormationSoldier = RawI32(16);

}  // namespace

EPerson CPerson::MakeButai(ECity /*city*/, EHeika heika, int32_t soldiers, EHeisou heisou, int32_t /*unused*/) {
    const EPerson self = eGetNumber();
    CButai* unit = cGetButaiElement()->pcGetButai(static_cast<EButai>(self));
    if (unit == nullptr) {
        // The unit has the officer's own number. Without such a unit nothing is written, yet the
        // same number is returned, so the result doesn't tell success.
        return self;
    }
    SButaiSaveData& r = *unit->pGetRecord();
    // The clamped number goes into the soldiers, equipment and formation fields alike, so the
    // three agree in a newly filled unit.
    const int32_t held = FuncMinMax(0, soldiers, CButai::kMaxSoldier);
    r.SetMinMax<kButaiHeika, 0, 17>(heika);
    r.Set<kButaiSoldier>(held);
    r.Set<kButaiWounded>(0);
    r.Set<kButaiPercent>(100);
    r.Set<kButaiStatus>(0);
    r.Set<kButaiValue>(-2);
    r.SetMinMaxKeepNone<kButaiFormation, 0, 6>(heisou);
    r.Set<kButaiEquipment>(held);
    r.Set<kButaiFormationSoldier>(held);
    return self;
}

EPerson CPerson::DissolveButai(ECity /*city*/) {
    const EPerson self = eGetNumber();
    static_cast<void>(cGetButaiElement()->pcGetButai(static_cast<EButai>(self)));
    return self;
}

int32_t CPerson::HanteiDispMibun() const {
    switch (eGetMibun()) {
        case kMibunGeneki:
            // The order decides for an officer with several posts: a sovereign who is also a mayor
            // shows 0, not 2.
            if (IsSovereign()) {
                return 0;
            }
            if (IsDistrictRuler()) {
                return 1;
            }
            return IsCityMayor() ? 2 : 3;
        case kMibunHoryo: return 4;
        case kMibunZaiya: return 5;
        case kMibunMihakken: return 6;
        case kMibunMitoujou: return 7;
        case kMibunShibou: return 8;
        default: return 9;
    }
}
