// The sprite manager's draw order: a height-balanced tree keyed by priority whose in-order sequence
// is kept equal to the intrusive list, so adding, removing and re-prioritising cost O(log n) and
// drawing walks the list; and the creation and end of its screen effects.
#include "ui/framework/quor_sprite_manager.h"

#include <algorithm>
#include <vector>

CQuorSpriteManager::CQuorSpriteManager() : CQuorBaseList(&m_Header) {}

CQuorSpriteManager::~CQuorSpriteManager() { Destroy(); }

bool CQuorSpriteManager::bCreate() {
    for (CQuorScreenEffect& effect : m_aScreenEffect) {
        if (!effect.bCreate()) {
            return false;
        }
    }
    return true;
}

void CQuorSpriteManager::Destroy() {
    for (CQuorScreenEffect& effect : m_aScreenEffect) {
        effect.Destroy();
    }
    // Every sprite leaves: no tree is kept balanced on the way.
    m_bTreeOwed = true;
    while (CQuorSprite* sprite = pcGetFirstSprite()) {
        sprite->m_pManager = nullptr;
        if (!bManagedRemoveSprite(sprite)) {
            bRemoveLink(sprite);
        }
        sprite->m_bSteppedUndrawn = false;
    }
    m_vSteppedUndrawn.clear();
    m_pLastAdded = nullptr;
    // Every sprite is out: whatever tree was owed is empty.
    m_bTreeOwed = false;
    m_Header.m_pTreeLeft = &CQuorSprite::s_EmptyNode;
}

bool CQuorSpriteManager::bHoldsPlaced(const CQuorSprite* sprite) const {
    // While the tree is owed, every listed sprite is placed in the tree to be built.
    return sprite != nullptr && sprite->owner == this &&
           (m_bTreeOwed || (sprite->m_pTreeParent != sprite && sprite->m_ppTreeSlot != nullptr));
}

void CQuorSpriteManager::BuildOwedTree() {
    if (m_bTreeOwed) {
        m_bTreeOwed = false;
        RebuildTreeFromList();
    }
}

void CQuorSpriteManager::UnlistSteppedUndrawn(CQuorSprite* sprite) {
    if (sprite->m_bSteppedUndrawn) {
        sprite->m_bSteppedUndrawn = false;
        std::erase(m_vSteppedUndrawn, sprite);
    }
}

bool CQuorSpriteManager::bManagedAddSprite(CQuorSprite* sprite) {
    if (!bFreeToAdd(sprite)) {
        return false;
    }
    BuildOwedTree();
    // Sprites are mostly added in runs of one priority: the last one added then tells where the next
    // goes without a walk from the root (the same slot the walk finds).
    CQuorSprite* after = pcFollowedByNew(sprite->m_uiPriority);
    const bool bLeft = after != nullptr ? bAttachAfter(sprite, after) : bAttach(sprite);
    CQuorSprite* parent = sprite->m_pTreeParent;
    RebalanceAfterAttach(sprite);
    // A new leaf sits right before its parent when it is a left child, right after it otherwise; the
    // header's link is the anchor, so the first sprite of an empty tree goes to the end of the list.
    if (bLeft) {
        bInsertLinkPrev(sprite, parent);
    } else {
        bInsertLinkNext(sprite, parent);
    }
    ListIfSteppedUndrawn(sprite);
    m_pLastAdded = sprite;
    return true;
}

bool CQuorSpriteManager::bManagedRemoveSprite(CQuorSprite* sprite) {
    if (!bHoldsPlaced(sprite)) {
        return false;
    }
    // An owed tree is built from the list as it will stand: the sprite only leaves the list.
    if (!m_bTreeOwed) {
        Rebalance(pcDetach(sprite));
    }
    if (sprite == m_pLastAdded) {
        m_pLastAdded = nullptr;
    }
    sprite->ResetTreeNode();
    bRemoveLink(sprite);
    UnlistSteppedUndrawn(sprite);
    return true;
}

void CQuorSpriteManager::ReleaseForBatch(CQuorSprite* sprite) {
    if (sprite->m_bSteppedUndrawn) {
        std::erase(m_vSteppedUndrawn, sprite);
    }
    if (sprite == m_pLastAdded) {
        m_pLastAdded = nullptr;
    }
    // The tree is built when next needed: a batch added next (the sprites moved back) needs none.
    m_bTreeOwed = true;
}

void CQuorSpriteManager::TakeOutForBatch(CQuorSprite* sprite) {
    ReleaseForBatch(sprite);
    sprite->ResetTreeNode();
    bRemoveLink(sprite);
}

uint32_t CQuorSpriteManager::uiManagedRemoveSprites(CQuorSprite* const* sprites, uint32_t count) {
    uint32_t removed = 0;
    for (uint32_t i = 0; i < count; ++i) {
        CQuorSprite* sprite = sprites[i];
        if (!bHoldsPlaced(sprite)) {
            continue;
        }
        TakeOutForBatch(sprite);
        sprite->m_bSteppedUndrawn = false;
        ++removed;
    }
    return removed;
}

uint32_t CQuorSpriteManager::uiManagedAddSprites(CQuorSprite* const* sprites, uint32_t count) {
    return uiTakeIntoOrder(sprites, count, nullptr, 0, false);
}

uint32_t CQuorSpriteManager::uiManagedTakeOverSprites(CQuorSprite* const* sprites, uint32_t count,
                                                      CQuorSpriteManager* const* sources, uint32_t sourceCount) {
    return uiTakeIntoOrder(sprites, count, sources, sourceCount, true);
}

void CQuorSpriteManager::AppendToChain(SBatchChain& chain, CQuorSprite* first, CQuorSprite* last) {
    if (chain.pLast != nullptr) {
        chain.bSorted = chain.bSorted && chain.pLast->m_uiPriority <= first->m_uiPriority;
        chain.pLast->next = first;
        first->previous = chain.pLast;
    } else {
        chain.pFirst = first;
    }
    chain.pLast = last;
}

void CQuorSpriteManager::EndRun(SBatchChain& chain, CQuorSprite*& first, CQuorSprite*& last) {
    if (first != nullptr) {
        UnlinkRun(first, last);
        AppendToChain(chain, first, last);
        first = nullptr;
        last = nullptr;
    }
}

uint32_t CQuorSpriteManager::uiTakeIntoOrder(CQuorSprite* const* sprites, uint32_t count,
                                             CQuorSpriteManager* const* sources, uint32_t sourceCount,
                                             bool bRegister) {
    SBatchChain chain;
    // The sprites taken from a source that still stand together in its list, first to last: they
    // leave the list as one block when the run ends.
    CQuorSprite* runFirst = nullptr;
    CQuorSprite* runLast = nullptr;
    // The batch's sprites nearly all come from one manager: the source is looked for only when the
    // owner differs from the last sprite's.
    const CQuorBaseList* lastOwner = nullptr;
    CQuorSpriteManager* source = nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        CQuorSprite* sprite = sprites[i];
        if (sprite == nullptr) {
            continue;
        }
        if (sprite->owner != lastOwner) {
            lastOwner = sprite->owner;
            CQuorSpriteManager* const* found = std::find_if(
                sources, sources + sourceCount, [lastOwner](const CQuorSpriteManager* m) { return m == lastOwner; });
            source = found != sources + sourceCount ? *found : nullptr;
        }
        if (source != nullptr && source->bHoldsPlaced(sprite)) {
            // A sprite taken out of a source keeps its note of whether it steps unseen (a kind's
            // answer never changes). Its tree node is left as it was: both trees are owed now and
            // built before any use, and the mark placed is what a batch or a single add asks.
            source->ReleaseForBatch(sprite);
            sprite->owner = nullptr;
            sprite->m_nTreeHeight = 1;
            if (runLast != nullptr && runLast->next == sprite) {
                runLast = sprite;
            } else {
                EndRun(chain, runFirst, runLast);
                runFirst = sprite;
                runLast = sprite;
            }
        } else if (bFreeToAdd(sprite)) {
            // One that was in no manager asks its kind.
            sprite->m_nTreeHeight = 1;
            sprite->m_bSteppedUndrawn = sprite->bStepsUndrawn();
            EndRun(chain, runFirst, runLast);
            bRemoveLink(sprite);
            AppendToChain(chain, sprite, sprite);
        } else if (bRegister) {
            sprite->m_pManager = sprite->owner == this ? this : nullptr;
        }
    }
    EndRun(chain, runFirst, runLast);
    return chain.pFirst != nullptr ? MergeChain(chain, bRegister) : 0;
}

uint32_t CQuorSpriteManager::MergeChain(SBatchChain& chain, bool bRegister) {
    chain.pLast->next = nullptr;
    // The chain in priority order, equal priorities in the batch's order; a batch in order already
    // (the usual case: effects of one priority) needs no sort.
    if (!chain.bSorted) {
        std::vector<CQuorSprite*>& batch = m_vAddBatch;
        batch.clear();
        for (CQuorBaseLink* link = chain.pFirst; link != nullptr; link = link->next) {
            batch.push_back(static_cast<CQuorSprite*>(link));
        }
        std::stable_sort(batch.begin(), batch.end(),
                         [](const CQuorSprite* a, const CQuorSprite* b) { return a->m_uiPriority < b->m_uiPriority; });
        for (size_t i = 1; i < batch.size(); ++i) {
            batch[i - 1]->next = batch[i];
            batch[i]->previous = batch[i - 1];
        }
        chain.pFirst = batch.front();
        batch.back()->next = nullptr;
    }
    // Merged into the list: a batch sprite goes before the first listed sprite of a higher priority,
    // so the sprites below that one's priority go there together (all that are left, at the end).
    CQuorBaseLink* const end = anchor;
    CQuorBaseLink* listed = end->next;
    CQuorSprite* sprite = chain.pFirst;
    uint32_t merged = 0;
    while (sprite != nullptr) {
        while (listed != end && static_cast<CQuorSprite*>(listed)->m_uiPriority <= sprite->m_uiPriority) {
            listed = listed->next;
        }
        const bool bToEnd = listed == end;
        const uint32_t above = bToEnd ? 0 : static_cast<CQuorSprite*>(listed)->m_uiPriority;
        CQuorSprite* first = sprite;
        CQuorSprite* last = nullptr;
        do {
            sprite->owner = this;
            if (sprite->m_bSteppedUndrawn) {
                m_vSteppedUndrawn.push_back(sprite);
            }
            if (bRegister) {
                sprite->m_pManager = this;
            }
            last = sprite;
            ++merged;
            sprite = static_cast<CQuorSprite*>(sprite->next);
        } while (sprite != nullptr && (bToEnd || sprite->m_uiPriority < above));
        LinkRunBefore(first, last, listed);
    }
    m_bTreeOwed = true;
    return merged;
}

void CQuorSpriteManager::RebuildTreeFromList() {
    size_t count = 0;
    for (const CQuorBaseLink* link = anchor->next; link != anchor; link = link->next) {
        ++count;
    }
    CQuorBaseLink* cursor = anchor->next;
    CQuorSprite* root = pcBuild(cursor, count);
    if (root != &CQuorSprite::s_EmptyNode) {
        root->m_pTreeParent = &m_Header;
        root->m_ppTreeSlot = &m_Header.m_pTreeLeft;
    }
    m_Header.m_pTreeLeft = root;
}

CQuorSprite* CQuorSpriteManager::pcBuildSubtree(CQuorBaseLink*& cursor, size_t count) {
    // The middle sprite is the root: the first half goes left, the rest right (as a build over an
    // array of the order taking the middle index would place them).
    const size_t leftCount = count / 2;
    CQuorSprite* left = pcBuild(cursor, leftCount);
    CQuorSprite* node = pcTake(cursor);
    CQuorSprite* right = pcBuild(cursor, count - leftCount - 1);
    return pcJoin(node, left, right);
}

bool CQuorSpriteManager::bManagedMoveSprite(CQuorSprite* sprite) {
    if (!bHoldsPlaced(sprite)) {
        return false;
    }
    BuildOwedTree();
    Rebalance(pcDetach(sprite));
    sprite->ResetTreeNode();
    const bool bLeft = bAttach(sprite);
    CQuorSprite* parent = sprite->m_pTreeParent;
    Rebalance(sprite);
    if (bLeft) {
        bMoveLinkPrev(sprite, parent);
    } else {
        bMoveLinkNext(sprite, parent);
    }
    return true;
}

bool CQuorSpriteManager::bAttach(CQuorSprite* sprite) {
    CQuorSprite* empty = &CQuorSprite::s_EmptyNode;
    CQuorSprite* parent = &m_Header;
    CQuorSprite** slot = &m_Header.m_pTreeLeft;
    bool bLeft = true;
    // Equal priorities go right, so a sprite follows every sprite that has its priority already.
    for (CQuorSprite* node = *slot; node != empty; node = *slot) {
        parent = node;
        bLeft = sprite->m_uiPriority < node->m_uiPriority;
        slot = bLeft ? &node->m_pTreeLeft : &node->m_pTreeRight;
    }
    Hang(sprite, parent, slot);
    return bLeft;
}

bool CQuorSpriteManager::bAttachAfter(CQuorSprite* sprite, CQuorSprite* after) {
    // The empty slot between after and the next sprite: after's right one, or else the left one of
    // the first node of after's right subtree.
    CQuorSprite* empty = &CQuorSprite::s_EmptyNode;
    CQuorSprite* parent = after->m_pTreeRight;
    if (parent == empty) {
        Hang(sprite, after, &after->m_pTreeRight);
        return false;
    }
    while (parent->m_pTreeLeft != empty) {
        parent = parent->m_pTreeLeft;
    }
    Hang(sprite, parent, &parent->m_pTreeLeft);
    return true;
}

void CQuorSpriteManager::Replace(CQuorSprite* node, CQuorSprite* child) {
    *node->m_ppTreeSlot = child;
    if (child != &CQuorSprite::s_EmptyNode) {
        child->m_pTreeParent = node->m_pTreeParent;
        child->m_ppTreeSlot = node->m_ppTreeSlot;
    }
}

CQuorSprite* CQuorSpriteManager::pcDetach(CQuorSprite* sprite) {
    CQuorSprite* empty = &CQuorSprite::s_EmptyNode;
    if (sprite->m_pTreeRight == empty) {
        CQuorSprite* low = sprite->m_pTreeParent;
        Replace(sprite, sprite->m_pTreeLeft);
        return low;
    }
    if (sprite->m_pTreeLeft == empty) {
        CQuorSprite* low = sprite->m_pTreeParent;
        Replace(sprite, sprite->m_pTreeRight);
        return low;
    }
    // Two children: the in-order predecessor (the rightmost node of the left subtree) leaves its
    // own place to its left child and takes the removed sprite's place.
    CQuorSprite* pred = sprite->m_pTreeLeft;
    while (pred->m_pTreeRight != empty) {
        pred = pred->m_pTreeRight;
    }
    CQuorSprite* low = pred;
    if (pred != sprite->m_pTreeLeft) {
        low = pred->m_pTreeParent;
        Replace(pred, pred->m_pTreeLeft);
        pred->m_pTreeLeft = sprite->m_pTreeLeft;
        pred->m_pTreeLeft->m_pTreeParent = pred;
        pred->m_pTreeLeft->m_ppTreeSlot = &pred->m_pTreeLeft;
    }
    pred->m_pTreeRight = sprite->m_pTreeRight;
    pred->m_pTreeRight->m_pTreeParent = pred;
    pred->m_pTreeRight->m_ppTreeSlot = &pred->m_pTreeRight;
    pred->m_nTreeHeight = sprite->m_nTreeHeight;
    Replace(sprite, pred);
    return low;
}

void CQuorSpriteManager::UpdateHeight(CQuorSprite* node) {
    node->m_nTreeHeight = std::max(node->m_pTreeLeft->m_nTreeHeight, node->m_pTreeRight->m_nTreeHeight) + 1;
}

CQuorSprite* CQuorSpriteManager::pcRotateRight(CQuorSprite* node) {
    CQuorSprite* left = node->m_pTreeLeft;
    CQuorSprite* inner = left->m_pTreeRight;
    CQuorSprite** slot = node->m_ppTreeSlot;
    CQuorSprite* parent = node->m_pTreeParent;
    node->m_pTreeLeft = inner;
    if (inner != &CQuorSprite::s_EmptyNode) {
        inner->m_pTreeParent = node;
        inner->m_ppTreeSlot = &node->m_pTreeLeft;
    }
    left->m_pTreeRight = node;
    node->m_pTreeParent = left;
    node->m_ppTreeSlot = &left->m_pTreeRight;
    *slot = left;
    left->m_pTreeParent = parent;
    left->m_ppTreeSlot = slot;
    UpdateHeight(node);
    UpdateHeight(left);
    return left;
}

CQuorSprite* CQuorSpriteManager::pcRotateLeft(CQuorSprite* node) {
    CQuorSprite* right = node->m_pTreeRight;
    CQuorSprite* inner = right->m_pTreeLeft;
    CQuorSprite** slot = node->m_ppTreeSlot;
    CQuorSprite* parent = node->m_pTreeParent;
    node->m_pTreeRight = inner;
    if (inner != &CQuorSprite::s_EmptyNode) {
        inner->m_pTreeParent = node;
        inner->m_ppTreeSlot = &node->m_pTreeRight;
    }
    right->m_pTreeLeft = node;
    node->m_pTreeParent = right;
    node->m_ppTreeSlot = &right->m_pTreeLeft;
    *slot = right;
    right->m_pTreeParent = parent;
    right->m_ppTreeSlot = slot;
    UpdateHeight(node);
    UpdateHeight(right);
    return right;
}

void CQuorSpriteManager::Rebalance(CQuorSprite* node) {
    while (node != &m_Header) {
        const int32_t hl = node->m_pTreeLeft->m_nTreeHeight;
        const int32_t hr = node->m_pTreeRight->m_nTreeHeight;
        if (hl > hr + 1) {
            CQuorSprite* left = node->m_pTreeLeft;
            if (left->m_pTreeRight->m_nTreeHeight > left->m_pTreeLeft->m_nTreeHeight) {
                pcRotateLeft(left);
            }
            node = pcRotateRight(node);
        } else if (hr > hl + 1) {
            CQuorSprite* right = node->m_pTreeRight;
            if (right->m_pTreeLeft->m_nTreeHeight > right->m_pTreeRight->m_nTreeHeight) {
                pcRotateRight(right);
            }
            node = pcRotateLeft(node);
        } else {
            // A balanced node whose height did not change leaves every node above it as it was.
            const int32_t height = std::max(hl, hr) + 1;
            if (height == node->m_nTreeHeight) {
                return;
            }
            node->m_nTreeHeight = height;
        }
        node = node->m_pTreeParent;
    }
}

void CQuorSpriteManager::RebalanceAfterAttach(CQuorSprite* leaf) {
    // Rebalance on a tree that was balanced before the leaf came: going up, a node higher than its
    // grown child keeps its height and so does everything above it; one as high grows when its other
    // child is one lower and is rotated as Rebalance rotates it when that child is two lower, which
    // gives its subtree back the height it had.
    leaf->m_nTreeHeight = 1;
    CQuorSprite* child = leaf;
    for (CQuorSprite* node = leaf->m_pTreeParent; node != &m_Header; node = node->m_pTreeParent) {
        const int32_t height = child->m_nTreeHeight;
        if (node->m_nTreeHeight > height) {
            return;
        }
        const bool bLeft = node->m_pTreeLeft == child;
        const CQuorSprite* other = bLeft ? node->m_pTreeRight : node->m_pTreeLeft;
        if (other->m_nTreeHeight == height - 1) {
            node->m_nTreeHeight = height + 1;
            child = node;
            continue;
        }
        if (bLeft) {
            if (child->m_pTreeRight->m_nTreeHeight > child->m_pTreeLeft->m_nTreeHeight) {
                pcRotateLeft(child);
            }
            pcRotateRight(node);
        } else {
            if (child->m_pTreeLeft->m_nTreeHeight > child->m_pTreeRight->m_nTreeHeight) {
                pcRotateRight(child);
            }
            pcRotateLeft(node);
        }
        return;
    }
}

const CQuorSprite* CQuorSpriteManager::pcGetRoot() const {
    const_cast<CQuorSpriteManager*>(this)->BuildOwedTree();
    return m_Header.m_pTreeLeft == &CQuorSprite::s_EmptyNode ? nullptr : m_Header.m_pTreeLeft;
}

int32_t CQuorSpriteManager::nCheckNode(const CQuorSprite* node, const CQuorSprite* parent,
                                       CQuorSprite* const* slot, std::vector<const CQuorSprite*>& order) {
    if (node == &CQuorSprite::s_EmptyNode) {
        return 0;
    }
    if (node->m_pTreeParent != parent || node->m_ppTreeSlot != slot) {
        return -1;
    }
    const int32_t hl = nCheckNode(node->m_pTreeLeft, node, &node->m_pTreeLeft, order);
    order.push_back(node);
    const int32_t hr = nCheckNode(node->m_pTreeRight, node, &node->m_pTreeRight, order);
    if (hl < 0 || hr < 0 || hl > hr + 1 || hr > hl + 1 || node->m_nTreeHeight != std::max(hl, hr) + 1) {
        return -1;
    }
    return node->m_nTreeHeight;
}

int32_t CQuorSpriteManager::nCheckTree() const {
    const_cast<CQuorSpriteManager*>(this)->BuildOwedTree();
    std::vector<const CQuorSprite*> order;
    if (nCheckNode(m_Header.m_pTreeLeft, &m_Header, &m_Header.m_pTreeLeft, order) < 0) {
        return -1;
    }
    const CQuorSprite* listed = pcGetFirstSprite();
    for (size_t i = 0; i < order.size(); ++i) {
        if (listed != order[i] || listed->owner != this ||
            (i > 0 && order[i - 1]->m_uiPriority > order[i]->m_uiPriority)) {
            return -1;
        }
        listed = pcGetNextSprite(listed);
    }
    return listed == nullptr ? static_cast<int32_t>(order.size()) : -1;
}

void CQuorSpriteManager::AppendShape(const CQuorSprite* node, const std::vector<const CQuorSprite*>& places,
                                     std::vector<int32_t>& shape) {
    if (node == &CQuorSprite::s_EmptyNode) {
        shape.push_back(-1);
        return;
    }
    const auto at = std::find(places.begin(), places.end(), node);
    shape.push_back(at == places.end() ? static_cast<int32_t>(places.size()) : static_cast<int32_t>(at - places.begin()));
    AppendShape(node->m_pTreeLeft, places, shape);
    AppendShape(node->m_pTreeRight, places, shape);
}

std::vector<int32_t> CQuorSpriteManager::vGetTreeShape() const {
    const_cast<CQuorSpriteManager*>(this)->BuildOwedTree();
    std::vector<const CQuorSprite*> places;
    for (const CQuorSprite* listed = pcGetFirstSprite(); listed != nullptr; listed = pcGetNextSprite(listed)) {
        places.push_back(listed);
    }
    std::vector<int32_t> shape;
    AppendShape(m_Header.m_pTreeLeft, places, shape);
    return shape;
}
