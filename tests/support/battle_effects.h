// An effect manager for the battle's tests, in the program's global place while it runs: every kind
// plays one key of an 8 x 8 picture, so that every effect the battle starts runs; the effects started
// are read back by kind and screen centre.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "support/test_heap.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_archive_format.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"

namespace battle_effects {

class CBattleEffects {
public:
    CBattleEffects() = default;
    // Stops, when still running: declared before the objects holding its effects, it goes after them.
    ~CBattleEffects() { Stop(); }
    CBattleEffects(const CBattleEffects&) = delete;
    CBattleEffects& operator=(const CBattleEffects&) = delete;

    // The scene whose kinds no archive loads (every kind is given its picture here).
    static constexpr int32_t kOwnScene = 99;

    // Made over a heap of its own and put in the global place; false (nothing installed) when it
    // cannot be made.
    bool bStart()
    {
        ovra::IMemoryAllocator* heap = m_Heap.pGet();
        if (!m_Effects.bCreate(heap) ||
            !m_Effects.bInitEffect4Scene(static_cast<CEffectManager::EFFECT_SCENE>(kOwnScene))) {
            m_Effects.Destroy();
            return false;
        }
        m_pKey = static_cast<SEffectKey*>(heap->AllocZ(sizeof(SEffectKey), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        if (m_pKey == nullptr) {
            m_Effects.Destroy();
            return false;
        }
        *m_pKey = SEffectKey{0.0f, 0.0f, 8.0f, 8.0f, 4.0f, 4.0f};
        m_pHeap = heap;
        for (int32_t kind = 0; kind < EFFECT_KIND_NUM; ++kind) {
            SEffectConfig* config = m_Effects.pcGetConfig(kind);
            CQuorSurface* surface = m_Effects.pcGetSurface(kind);
            if (config == nullptr || surface == nullptr ||
                !surface->bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
                Stop();
                return false;
            }
            config->pKeys = m_pKey;
            config->uiKeyCount = 1;
        }
        m_pSaved = g_pEffectManager;
        g_pEffectManager = &m_Effects;
        m_bInstalled = true;
        return true;
    }
    // Puts the program's manager back and gives everything back to the heap.
    void Stop()
    {
        if (!m_Effects.isCreated()) {
            return;
        }
        if (m_bInstalled) {
            g_pEffectManager = m_pSaved;
            m_bInstalled = false;
        }
        m_Effects.ClearEffectAnimeAll(0);
        for (int32_t kind = 0; kind < EFFECT_KIND_NUM; ++kind) {
            if (SEffectConfig* config = m_Effects.pcGetConfig(kind)) {
                config->pKeys = nullptr;
                config->uiKeyCount = 0;
            }
        }
        m_Effects.Destroy();
        if (m_pKey != nullptr) {
            m_pHeap->Free(m_pKey);
            m_pKey = nullptr;
        }
    }

    // Every effect in play, in the slots' order: "kind@x,y" with its centre on the screen.
    std::vector<std::string> Active() const
    {
        std::vector<std::string> out;
        for (const CEffectAnime* effect : ActiveEffects()) {
            out.push_back(strOf(*effect));
        }
        return out;
    }
    // The effects in play that were not in play at the last Started (all of them the first time).
    std::vector<std::string> Started()
    {
        std::vector<std::string> out;
        std::vector<const CEffectAnime*> now = ActiveEffects();
        for (const CEffectAnime* effect : now) {
            if (std::find(m_Seen.begin(), m_Seen.end(), effect) == m_Seen.end()) {
                out.push_back(strOf(*effect));
            }
        }
        m_Seen = now;
        return out;
    }
    static std::string strOf(const CEffectAnime& effect)
    {
        return std::to_string(effect.eGetKind()) + "@" + std::to_string(effect.ptGetCenter().x) + "," +
               std::to_string(effect.ptGetCenter().y);
    }
    CEffectManager& rGet() { return m_Effects; }

private:
    std::vector<const CEffectAnime*> ActiveEffects() const
    {
        std::vector<const CEffectAnime*> out;
        for (int32_t b = CEffectManager::BUFFER_MAP; b <= CEffectManager::BUFFER_ROUTE; ++b) {
            const auto buffer = static_cast<CEffectManager::EBuffer>(b);
            for (uint32_t i = 0; const CEffectAnime* effect = m_Effects.pcGetSlot(buffer, i); ++i) {
                if (effect->isActive()) {
                    out.push_back(effect);
                }
            }
        }
        return out;
    }

    CTestHeap m_Heap{1u << 20};
    CEffectManager m_Effects;
    CEffectManager* m_pSaved = nullptr;
    ovra::IMemoryAllocator* m_pHeap = nullptr;
    SEffectKey* m_pKey = nullptr;
    bool m_bInstalled = false;
    std::vector<const CEffectAnime*> m_Seen;
};

}  // namespace battle_effects
