// Test support for the decisions that send envoys to foreign tribes: the asking prices made plain
// (every revision factor 1,000 per mille, so a request costs its base) and the staggered gates opened.
#pragma once

#include <cstdint>

#include "ai_realm_fixture.h"

namespace iminzoku_request_support {

// The first and last tuning parameters of the tribes' revision factors and price bases, and those of
// the negotiation technology's factor.
inline constexpr int32_t kFactorFirst = 700;
inline constexpr int32_t kFactorLast = 830;
inline constexpr int32_t kNegotiationFirst = 1026;
inline constexpr int32_t kNegotiationLast = 1031;
inline constexpr int32_t kPermille = 1000;
// The base price of a raid and of a withdrawal once every factor reads 1,000.
inline constexpr int32_t kBasePrice = 1000;
// A game key that makes the staggered difficulty and standing gates pass for every force.
inline constexpr int32_t kOpenGateKey = -1000;

const char* const kCommit = "CStrategyIminzokuCmdCtrl::PostProcess";
// The journalled record: envoy, city, foreign force, turns, purpose, target city.
enum : uint32_t { kFieldEnvoy = 0, kFieldCity = 1, kFieldForeigner = 2, kFieldTurn = 3, kFieldPurpose = 4, kFieldTarget = 5 };

class CIminzokuRequestTest : public ai_realm_fixture::CAiRealmTest {
public:
    // Open to the set-up steps of the tests' case tables.
    using CAiRealmTest::pcArmy;
    using CAiRealmTest::pcCity;
    using CAiRealmTest::pcDistrict;
    using CAiRealmTest::SetParam;
    using CAiRealmTest::Unit;

protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        for (int32_t p = kFactorFirst; p <= kFactorLast; ++p) {
            SetParam(p, kPermille);
        }
        for (int32_t p = kNegotiationFirst; p <= kNegotiationLast; ++p) {
            SetParam(p, kPermille);
        }
        GameKey(kOpenGateKey);
    }
};

}  // namespace iminzoku_request_support
