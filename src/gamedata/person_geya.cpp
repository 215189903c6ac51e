// An officer leaves his force and becomes a free officer in a neighbouring city.
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"

namespace {

// Ten random swaps, whatever the number of cities.
constexpr int32_t kShuffleSwaps = 10;

}  // namespace

void CPerson::DoGeya(EForce f, int32_t quiet) {
    const EPerson self = eGetNumber();
    const ECity home = quorfunc::eGetPersonShozokuCity(self);
    const CCity* city = cGetCityElement()->pcGetCity(home);
    // Without a home city he stays entirely as he was; not even the refused force is recorded.
    if (city == nullptr) {
        return;
    }
    // With -1 the force refused earlier stays recorded and still steers the choice of city below.
    if (f != -1) {
        SetRefusalForce(f);
        SetRefusalForceCounter(0);
    }

    ECity nearby[CCity::kNearbyNum];
    const int32_t n = city->GatherNearbyCities(nearby, static_cast<EForce>(-1));
    // A city without neighbours keeps him where he is.
    ECity target = home;
    // Without this guard nearby[0] would be read unfilled and the draws would get a limit of -1.
    if (n > 0) {
        for (int32_t i = 0; i < kShuffleSwaps; ++i) {
            const int32_t a = quorfunc::RandI(n - 1, self, home, i, 0);
            // i and home change places against the first draw, so the two calls differ in their
            // arguments.
            const int32_t b = quorfunc::RandI(n - 1, self, i, home, 0);
            const ECity swap = nearby[a];
            nearby[a] = nearby[b];
            nearby[b] = swap;
        }
        // This stays the choice when each neighbour belongs to the refused force.
        target = nearby[0];
        const EForce refused = eGetRefusalForce();
        for (int32_t i = 0; i < n; ++i) {
            const CCity* candidate = cGetCityElement()->pcGetCity(nearby[i]);
            if (candidate != nullptr && candidate->eGetForce() != refused) {
                target = nearby[i];
                break;
            }
        }
    }

    const int32_t code = eGetLocation();
    // A location in this range stands for an action unit, numbered from the first code. The unit
    // is stopped before ChangeMibun gives him his new location.
    if (code >= kLocationActionUnitFirst && code < kLocationActionUnitFirst + kLocationActionUnitNum) {
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(code - kLocationActionUnitFirst), quiet);
    }
    quorfunc::ChangeMibun(self, static_cast<EMibun>(kMibunZaiya), static_cast<ELocation>(target), 0);
    quorfunc::UpdateDataOnChangingBushouDistrict(self, static_cast<EDistrict>(-1), 0, 0,
                                                 static_cast<EForeignerDistrict>(-1));
}
