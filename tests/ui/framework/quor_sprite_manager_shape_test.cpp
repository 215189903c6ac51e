// The sprite manager's tree against a plain height-balanced tree kept beside it: every add walks
// from the root (left only for a strictly lower priority) and every change recomputes the heights up
// to the root, a removal with two children takes the in-order predecessor into the place, and a tree
// a batch left owed is built over the list with the middle sprite at the root when next used. Random
// runs of adds in runs of one priority, removals and priority changes (often of the sprite added
// last), and batch re-adds (slices of a list, shuffled ones, sprites of no manager) must leave the
// manager's tree with the plain tree's shape after every step that looks at it, and an unseen frame
// stepping exactly the stepping sprites listed.
#include "ui/framework/quor_sprite_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "ui/framework/quor_sprite_screen.h"

namespace quor_sprite_manager_shape_test {

// The plain tree over pool indices, keyed by the priorities in keys.
class CPlainTree {
public:
    explicit CPlainTree(const std::vector<uint32_t>& keys) : m_Keys(keys), m_Nodes(keys.size()) {}

    void Add(int32_t id) {
        Build();
        Insert(id);
        ListAfterEquals(id);
    }
    void Remove(int32_t id) {
        std::erase(m_List, id);
        if (!m_bOwed) {
            Delete(id);
        }
    }
    // The key of id changed already.
    void Move(int32_t id) {
        Build();
        Delete(id);
        Insert(id);
        std::erase(m_List, id);
        ListAfterEquals(id);
    }
    // A batch in: in key order (equal keys in the batch's order), each after every listed equal key.
    void AddBatch(std::vector<int32_t> ids) {
        std::stable_sort(ids.begin(), ids.end(), [this](int32_t a, int32_t b) { return m_Keys[a] < m_Keys[b]; });
        for (int32_t id : ids) {
            ListAfterEquals(id);
        }
        m_bOwed = true;
    }
    void RemoveBatch(const std::vector<int32_t>& ids) {
        for (int32_t id : ids) {
            std::erase(m_List, id);
        }
        m_bOwed = true;
    }
    const std::vector<int32_t>& List() const { return m_List; }
    // As CQuorSpriteManager::vGetTreeShape, with the pool indices standing for the sprites.
    std::vector<int32_t> Shape() {
        Build();
        std::vector<int32_t> shape;
        AppendShape(m_nRoot, shape);
        return shape;
    }

private:
    struct SNode {
        int32_t nLeft = -1;
        int32_t nRight = -1;
        int32_t nParent = -1;
        int32_t nHeight = 0;
    };

    int32_t nHeight(int32_t id) const { return id < 0 ? 0 : m_Nodes[id].nHeight; }
    void ListAfterEquals(int32_t id) {
        const auto at = std::upper_bound(m_List.begin(), m_List.end(), m_Keys[id],
                                         [this](uint32_t key, int32_t listed) { return key < m_Keys[listed]; });
        m_List.insert(at, id);
    }
    void Build() {
        if (m_bOwed) {
            m_bOwed = false;
            m_nRoot = nBuild(0, m_List.size(), -1);
        }
    }
    int32_t nBuild(size_t first, size_t count, int32_t parent) {
        if (count == 0) {
            return -1;
        }
        const size_t half = count / 2;
        const int32_t id = m_List[first + half];
        SNode& node = m_Nodes[id];
        node.nParent = parent;
        node.nLeft = nBuild(first, half, id);
        node.nRight = nBuild(first + half + 1, count - half - 1, id);
        node.nHeight = std::max(nHeight(node.nLeft), nHeight(node.nRight)) + 1;
        return id;
    }
    // The field of id's parent (or the root) that points to id.
    int32_t& rSlotOf(int32_t id) {
        const int32_t parent = m_Nodes[id].nParent;
        if (parent < 0) {
            return m_nRoot;
        }
        return m_Nodes[parent].nLeft == id ? m_Nodes[parent].nLeft : m_Nodes[parent].nRight;
    }
    void Replace(int32_t id, int32_t child) {
        rSlotOf(id) = child;
        if (child >= 0) {
            m_Nodes[child].nParent = m_Nodes[id].nParent;
        }
    }
    void Insert(int32_t id) {
        int32_t parent = -1;
        int32_t* slot = &m_nRoot;
        while (*slot >= 0) {
            parent = *slot;
            slot = m_Keys[id] < m_Keys[parent] ? &m_Nodes[parent].nLeft : &m_Nodes[parent].nRight;
        }
        *slot = id;
        m_Nodes[id] = SNode{-1, -1, parent, 1};
        Restore(parent);
    }
    void Delete(int32_t id) {
        SNode& node = m_Nodes[id];
        int32_t low = node.nParent;
        if (node.nRight < 0) {
            Replace(id, node.nLeft);
        } else if (node.nLeft < 0) {
            Replace(id, node.nRight);
        } else {
            int32_t pred = node.nLeft;
            while (m_Nodes[pred].nRight >= 0) {
                pred = m_Nodes[pred].nRight;
            }
            low = pred;
            if (pred != node.nLeft) {
                low = m_Nodes[pred].nParent;
                Replace(pred, m_Nodes[pred].nLeft);
                m_Nodes[pred].nLeft = node.nLeft;
                m_Nodes[node.nLeft].nParent = pred;
            }
            m_Nodes[pred].nRight = node.nRight;
            m_Nodes[node.nRight].nParent = pred;
            Replace(id, pred);
        }
        m_Nodes[id] = SNode{};
        Restore(low);
    }
    int32_t nRotate(int32_t id, bool bLeft) {
        SNode& node = m_Nodes[id];
        const int32_t up = bLeft ? node.nRight : node.nLeft;
        int32_t& upInner = bLeft ? m_Nodes[up].nLeft : m_Nodes[up].nRight;
        const int32_t inner = upInner;
        Replace(id, up);
        (bLeft ? node.nRight : node.nLeft) = inner;
        if (inner >= 0) {
            m_Nodes[inner].nParent = id;
        }
        upInner = id;
        node.nParent = up;
        node.nHeight = std::max(nHeight(node.nLeft), nHeight(node.nRight)) + 1;
        m_Nodes[up].nHeight = std::max(nHeight(m_Nodes[up].nLeft), nHeight(m_Nodes[up].nRight)) + 1;
        return up;
    }
    // Every node from id up to the root: rotated when its children's heights differ by two, its
    // height recomputed.
    void Restore(int32_t id) {
        while (id >= 0) {
            const int32_t hl = nHeight(m_Nodes[id].nLeft);
            const int32_t hr = nHeight(m_Nodes[id].nRight);
            if (hl > hr + 1) {
                const SNode& left = m_Nodes[m_Nodes[id].nLeft];
                if (nHeight(left.nRight) > nHeight(left.nLeft)) {
                    nRotate(m_Nodes[id].nLeft, true);
                }
                id = nRotate(id, false);
            } else if (hr > hl + 1) {
                const SNode& right = m_Nodes[m_Nodes[id].nRight];
                if (nHeight(right.nLeft) > nHeight(right.nRight)) {
                    nRotate(m_Nodes[id].nRight, false);
                }
                id = nRotate(id, true);
            } else {
                m_Nodes[id].nHeight = std::max(hl, hr) + 1;
            }
            id = m_Nodes[id].nParent;
        }
    }
    void AppendShape(int32_t id, std::vector<int32_t>& shape) const {
        if (id < 0) {
            shape.push_back(-1);
            return;
        }
        shape.push_back(static_cast<int32_t>(std::find(m_List.begin(), m_List.end(), id) - m_List.begin()));
        AppendShape(m_Nodes[id].nLeft, shape);
        AppendShape(m_Nodes[id].nRight, shape);
    }

    const std::vector<uint32_t>& m_Keys;
    std::vector<SNode> m_Nodes;
    std::vector<int32_t> m_List;
    int32_t m_nRoot = -1;
    bool m_bOwed = false;
};

// A sprite that steps in a frame nobody sees, counting its steps.
class CSteppingSprite : public CQuorSprite {
public:
    bool bStepsUndrawn() const override { return true; }
    void ManagedStepUndrawn() override { ++m_nSteps; }
    int32_t m_nSteps = 0;
};

// Two screens (places 0 and 1; place 2 is no manager), a pool of visible sprites (every fifth one
// stepping unseen), and the plain trees.
struct SWorld {
    static constexpr int32_t kPool = 150;
    static constexpr int32_t kNowhere = 2;

    SWorld() : plain{CPlainTree(keys), CPlainTree(keys)} {
        for (int32_t i = 0; i < kPool; ++i) {
            std::unique_ptr<CQuorSprite> sprite =
                i % 5 == 4 ? std::make_unique<CSteppingSprite>() : std::make_unique<CQuorSprite>();
            sprite->bCreateAsLine(0, nullptr, static_cast<DRAW_TYPE>(0));
            sprite->SetVisible(1);
            pool.push_back(std::move(sprite));
        }
    }
    CQuorSpriteManager* pcManager(int32_t place) { return screens[place].pcGetSpriteManager(); }
    int32_t nPlaceOf(int32_t id) const {
        for (int32_t place = 0; place < kNowhere; ++place) {
            if (pool[id]->pcGetManager() == screens[place].pcGetSpriteManager()) {
                return place;
            }
        }
        return kNowhere;
    }
    // The pool indices of a manager's order.
    std::vector<int32_t> Order(int32_t place) {
        std::vector<int32_t> order;
        const CQuorSpriteManager* manager = pcManager(place);
        for (const CQuorSprite* s = manager->pcGetFirstSprite(); s != nullptr; s = manager->pcGetNextSprite(s)) {
            order.push_back(static_cast<int32_t>(
                std::find_if(pool.begin(), pool.end(), [s](const auto& p) { return p.get() == s; }) - pool.begin()));
        }
        return order;
    }

    CQuorSpriteScreen screens[2];
    std::vector<std::unique_ptr<CQuorSprite>> pool;
    std::vector<uint32_t> keys = std::vector<uint32_t>(kPool, 0);
    CPlainTree plain[2];
};

TEST(QuorSpriteManagerShapeTest, TheTreeHasThePlainTreesShapeUnderRandomRuns) {
    constexpr int32_t kSteps = 4000;
    std::mt19937 random(20261230u);
    SWorld world;
    const auto pick = [&random](int32_t most) { return std::uniform_int_distribution<int32_t>(0, most)(random); };
    int32_t lastAdded = -1;
    uint32_t runPriority = 0;
    for (int32_t step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        // Adds come in runs of one priority (a new one now and then, rising or not).
        if (pick(7) == 0) {
            runPriority = static_cast<uint32_t>(pick(20));
        }
        const int32_t action = pick(9);
        int32_t id = pick(SWorld::kPool - 1);
        if (action >= 6 && lastAdded >= 0) {
            id = lastAdded;  // the sprite the manager may still point at
        }
        const int32_t place = world.nPlaceOf(id);
        if (action <= 3) {
            // A single add of a sprite of no manager.
            if (place != SWorld::kNowhere) {
                continue;
            }
            const int32_t to = pick(1);
            world.keys[id] = pick(4) == 0 ? static_cast<uint32_t>(pick(20)) : runPriority;
            world.pool[id]->ChangePriority(world.keys[id]);
            ASSERT_TRUE(world.pool[id]->bAddToManager(world.pcManager(to)));
            world.plain[to].Add(id);
            lastAdded = id;
        } else if (action == 4 || action == 6 || action == 7) {
            // A single removal.
            world.pool[id]->bRemoveFromManager();
            if (place != SWorld::kNowhere) {
                world.plain[place].Remove(id);
            }
        } else if (action == 5 || action == 8) {
            // A priority change.
            const uint32_t priority = static_cast<uint32_t>(pick(20));
            if (priority == world.keys[id]) {
                continue;
            }
            world.keys[id] = priority;
            world.pool[id]->ChangePriority(priority);
            if (place != SWorld::kNowhere) {
                world.plain[place].Move(id);
            }
        } else {
            // A batch re-added to a screen (or to none): a slice of a screen's order, perhaps with a few
            // of its sprites swapped, shuffled or not, and a few sprites of no manager.
            const int32_t from = pick(1);
            const std::vector<int32_t> order = world.Order(from);
            const int32_t first = order.empty() ? 0 : pick(static_cast<int32_t>(order.size()) - 1);
            const int32_t count = order.empty() ? 0 : pick(static_cast<int32_t>(order.size()) - first);
            std::vector<int32_t> batch(order.begin() + first, order.begin() + first + count);
            if (pick(2) == 0) {
                std::shuffle(batch.begin(), batch.end(), random);
            } else if (batch.size() > 2 && pick(1) == 0) {
                std::swap(batch[pick(static_cast<int32_t>(batch.size()) - 1)],
                          batch[pick(static_cast<int32_t>(batch.size()) - 1)]);
            }
            for (int32_t extra = pick(3); extra > 0; --extra) {
                const int32_t loose = pick(SWorld::kPool - 1);
                if (world.nPlaceOf(loose) == SWorld::kNowhere &&
                    std::find(batch.begin(), batch.end(), loose) == batch.end()) {
                    batch.insert(batch.begin() + pick(static_cast<int32_t>(batch.size())), loose);
                }
            }
            const int32_t active = pick(3) == 0 ? SWorld::kNowhere : pick(1);
            std::vector<int32_t> leaving[2];
            for (int32_t b : batch) {
                if (world.nPlaceOf(b) != SWorld::kNowhere) {
                    leaving[world.nPlaceOf(b)].push_back(b);
                }
            }
            std::vector<CQuorSprite*> sprites;
            for (int32_t b : batch) {
                sprites.push_back(world.pool[b].get());
            }
            if (active != SWorld::kNowhere) {
                CQuorSpriteScreenManager::AddSpriteScreen(&world.screens[active]);
            }
            CQuorSprite::ReAddToActiveManager(sprites.data(), static_cast<uint32_t>(sprites.size()));
            if (active != SWorld::kNowhere) {
                CQuorSpriteScreenManager::RemoveSpriteScreen(&world.screens[active]);
            }
            for (int32_t p = 0; p < 2; ++p) {
                if (!leaving[p].empty()) {
                    world.plain[p].RemoveBatch(leaving[p]);
                }
            }
            if (active != SWorld::kNowhere && !batch.empty()) {
                world.plain[active].AddBatch(batch);
            }
        }
        // An unseen frame of both screens steps every stepping sprite listed on one once, and no other.
        std::vector<int32_t> before(SWorld::kPool);
        for (int32_t i = 0; i < SWorld::kPool; ++i) {
            const auto* stepping = dynamic_cast<const CSteppingSprite*>(world.pool[i].get());
            before[i] = stepping != nullptr ? stepping->m_nSteps : 0;
        }
        world.pcManager(0)->ManagedStepUndrawn();
        world.pcManager(1)->ManagedStepUndrawn();
        for (int32_t i = 0; i < SWorld::kPool; ++i) {
            if (const auto* stepping = dynamic_cast<const CSteppingSprite*>(world.pool[i].get())) {
                ASSERT_EQ(stepping->m_nSteps - before[i], world.nPlaceOf(i) == SWorld::kNowhere ? 0 : 1) << i;
            }
        }
        for (int32_t p = 0; p < 2; ++p) {
            ASSERT_EQ(world.Order(p), world.plain[p].List()) << "screen " << p;
            // Looking builds an owed tree: only now and then, so that steps meet trees not built yet.
            if (pick(2) == 0) {
                ASSERT_EQ(world.pcManager(p)->vGetTreeShape(), world.plain[p].Shape()) << "screen " << p;
            }
        }
    }
}

}  // namespace quor_sprite_manager_shape_test
