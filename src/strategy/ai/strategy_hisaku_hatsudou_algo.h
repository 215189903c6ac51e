// The strategy AI's decision on secret-plan activation.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CStrategyHisakuHatsudouAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kHisakuNum = 60;
    // The plans this decision uses, by number.
    static constexpr EHisaku kRikan = static_cast<EHisaku>(1);
    static constexpr EHisaku kShuudatsu = static_cast<EHisaku>(2);
    static constexpr EHisaku kSenryou = static_cast<EHisaku>(5);
    static constexpr EHisaku kSesshou = static_cast<EHisaku>(7);
    static constexpr EHisaku kFuuin = static_cast<EHisaku>(8);
    static constexpr EHisaku kKyuuzai = static_cast<EHisaku>(9);
    static constexpr EHisaku kDokusen = static_cast<EHisaku>(20);
    static constexpr EHisaku kMeikou = static_cast<EHisaku>(21);
    static constexpr EHisaku kUgou = static_cast<EHisaku>(22);
    static constexpr EHisaku kBougi = static_cast<EHisaku>(23);
    static constexpr EHisaku kFuuto = static_cast<EHisaku>(24);
    static constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);

    // Activates at most one of the force's plans: the first of the urgent situations met, then the
    // looser second pass, then the targeted plan with the best chance of success.
    void Update(CTacMainBase* screen) override;

    // A computer district of a force free to start a plan this month.
    bool bCheckExecute(CForce* force);
    // executors[60] and points[60] for the plans of kinds 0 and 1, affordable or not; true when some
    // plan has an executor.
    bool bListupHisaku(EPerson* executors, int32_t* points, CForce* force);
    // The chosen plan (-1 none) and its target (null for plans without one).
    EHisaku eDeciceHisaku(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target);

    // The decision functions: true when the plan should be used; second is the second pass; the
    // targeted and scored ones give their target and (when score is not null) its success chance.
    bool bDecideMeikouTokushuKensaku(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target);
    bool bDecideKyuuzaiTokushuKensaku(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target);
    bool bDecideSesshou(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target,
                        int32_t second);
    bool bDecideFuuin(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target, int32_t second);
    bool bDecideRikan(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target, int32_t second,
                      int32_t* score);
    bool bDecideSenryou(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target,
                        int32_t second);
    bool bDecideMeikou(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target, int32_t second);
    bool bDecideShuudatsu(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target,
                          int32_t second, int32_t* score);
    bool bDecideKyuuzai(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target);
    bool bDecideDokusen(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target,
                        int32_t second, int32_t* score);
    bool bDecideBougi(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target, int32_t second,
                      int32_t* score);
    bool bDecideUgou(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target, int32_t second,
                     int32_t* score);
    bool bDecideFuuto(const EPerson* executors, const int32_t* points, CForce* force, CForce*& target, int32_t second,
                      int32_t* score);
    // friendship plus (tuning parameter 764 when eloquent) is below tuning parameter threshold.
    bool bDecideSesshouSub(int32_t friendship, int32_t eloquent, int32_t threshold) const;

    // The plan's record exists and the force can pay its executor's point while keeping the reserve.
    bool bCheckExecuteHatsudou(EHisaku plan, CForce* force, const EPerson* executors, const int32_t* points,
                               int32_t* stock, int32_t* point, int32_t* searchMax, int32_t* reserved);
    // The commit of the chosen plan against target (null: the own force).
    void ExecuteHatsudou(CTacMainBase* screen, EHisaku plan, CForce* force, const EPerson* executors,
                         const int32_t* points, CForce* target);

private:
    // The value of one candidate target of a targeted plan: whether it stays, and its key value.
    struct SQualification {
        bool bKeep;
        int32_t nKey;
    };
    template <typename TQualify>
    bool bDecideTarget(EHisaku plan, const EPerson* executors, CForce* force, CForce*& target, int32_t second,
                       int32_t* score, TQualify&& qualify);
    // The plan has an executor, and in the second pass the force holds tuning parameter 1166 points.
    bool bCheckPass(EHisaku plan, const EPerson* executors, const CForce* force, int32_t second) const;
};
