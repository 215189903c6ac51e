// Linked into the test programs whose screens and turns run without a display: the force map only
// records what is asked of it there, as a whole-program test asks with QUOR_FORCE_MAP_RECORD_ONLY=1.
// The program itself draws the map; a test that draws it turns the mode off for its own span.
#include <gtest/gtest.h>

#include "strategy/screen/force_map.h"

namespace {

class CForceMapRecordOnly : public ::testing::Environment {
public:
    void SetUp() override { CForceMap::SetRecordOnly(1); }
    void TearDown() override { CForceMap::SetRecordOnly(0); }
};

// Registered before main runs the tests; GoogleTest owns the object.
[[maybe_unused]] ::testing::Environment* const g_pForceMapRecordOnly =
    ::testing::AddGlobalTestEnvironment(new CForceMapRecordOnly);

}  // namespace
