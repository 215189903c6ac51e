// Handles of the object kinds the game data's own message columns do not answer, bound to no record:
// message tests and fuzz targets put them into arguments, where they answer whatever the columns a
// test registers give, or the empty text and 0.
#pragma once

#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/technology.h"

namespace msg_test {

struct SUnboundHandles {
    CDistrict district;
    CGunzei gunzei;
    CButai butai;
    CHisaku hisaku;
    CTechnology technology;
    CItem item;
    CForeignerForce foreignForce;
    CForeignerDistrict foreignDistrict;
    CForeignerGunzei foreignGunzei;
    CCityTech cityTech;
};

}  // namespace msg_test
