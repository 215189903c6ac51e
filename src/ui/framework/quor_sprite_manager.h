// The sprite manager of one sprite screen: the registered sprites in draw order (ascending priority,
// equal priorities in registration order), kept as a height-balanced tree keyed by priority (built
// again once after a batch, when next needed) whose in-order sequence is threaded through the
// intrusive list, the screen's four screen effects, and the frame's passes that draw the sprites into
// the display's off-screen picture. The manager owns no sprites.
#pragma once

#include <cstdint>
#include <vector>

#include "core/lowlib/quor_base_list.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/stencil_pass_key.h"

class CQuorSpriteManager : public CQuorBaseList {
public:
    CQuorSpriteManager();
    // Unregisters every sprite still listed (the sprites live on).
    ~CQuorSpriteManager();
    CQuorSpriteManager(const CQuorSpriteManager&) = delete;
    CQuorSpriteManager& operator=(const CQuorSpriteManager&) = delete;

    static constexpr uint32_t kScreenEffectNum = 4;

    // Creates the four screen effects (registered with the active sprite screen's manager); false on
    // the first failure.
    bool bCreate();
    // Destroys the four effects, then unregisters every remaining sprite, first in list order, until
    // the list is empty.
    void Destroy();
    // Screen effect 0 to 3; null for another index.
    CQuorScreenEffect* pcGetScreenEffect(uint32_t index) {
        return index < kScreenEffectNum ? &m_aScreenEffect[index] : nullptr;
    }
    const CQuorScreenEffect* pcGetScreenEffect(uint32_t index) const {
        return index < kScreenEffectNum ? &m_aScreenEffect[index] : nullptr;
    }

    // One frame into the off-screen picture: the clear pass, the stencil pass of the sprites inside
    // the batch, the main pass in draw order broken at every visible sprite drawn outside the batch,
    // the movie's pass while a movie plays, each followed by a wait for the GPU. The stencil pass
    // reaches the device only in a frame where a visible sprite's draw samples the stencil picture:
    // in another frame nothing reads that picture before the next pass clears it again.
    void ManagedDrawToOffScreen();
    // A frame nobody sees: every visible sprite that steps in such a frame (bStepsUndrawn) steps what
    // its draw would change besides the picture, in the order they registered (each step touches
    // only its own sprite); nothing is drawn and the other sprites are not visited.
    void ManagedStepUndrawn();

    // Puts a sprite into the order after every sprite of its priority. False for null or a sprite
    // already in a tree.
    bool bManagedAddSprite(CQuorSprite* sprite);
    // Takes a sprite out of the tree and the list. False for null or a sprite not in a tree.
    bool bManagedRemoveSprite(CQuorSprite* sprite);
    // Re-places a sprite after its priority changed: after every other sprite of the new priority.
    // False for null or a sprite not in a tree.
    bool bManagedMoveSprite(CQuorSprite* sprite);
    // A batch of bManagedRemoveSprite: takes out every sprite of the batch registered here (the
    // others are left as they are); the tree is built again once, when next needed. Answers how many
    // were taken out.
    uint32_t uiManagedRemoveSprites(CQuorSprite* const* sprites, uint32_t count);
    // A batch of bManagedAddSprite in the batch's order: each sprite not in a tree goes after every
    // sprite of its priority, those added before it included; the tree is built again once, when
    // next needed. Null sprites and sprites in a tree are skipped. Answers how many were added.
    uint32_t uiManagedAddSprites(CQuorSprite* const* sprites, uint32_t count);
    // A re-add of a batch into this manager from the given other managers (this one not among them),
    // in one pass: every sprite of the batch placed in one of sources leaves it as
    // uiManagedRemoveSprites takes it out, the batch then goes in as uiManagedAddSprites puts it, and
    // every sprite of the batch listed here afterwards is registered here (its manager set), every
    // other one registered nowhere. Answers how many were added.
    uint32_t uiManagedTakeOverSprites(CQuorSprite* const* sprites, uint32_t count, CQuorSpriteManager* const* sources,
                                      uint32_t sourceCount);

    // The first and last sprites in draw order, and the neighbours of a listed sprite; null past the
    // ends.
    CQuorSprite* pcGetFirstSprite() const { return pcListed(anchor->next); }
    CQuorSprite* pcGetLastSprite() const { return pcListed(anchor->previous); }
    CQuorSprite* pcGetNextSprite(const CQuorSprite* sprite) const { return pcListed(sprite->next); }
    CQuorSprite* pcGetPrevSprite(const CQuorSprite* sprite) const { return pcListed(sprite->previous); }

    // The root of the tree (null when empty), and a check of the tree for tests: every node's
    // parent, owner slot and height agree with its place, heights of siblings differ by at most 1,
    // and the in-order sequence is the list. Answers the number of sprites, or -1 when a check fails.
    const CQuorSprite* pcGetRoot() const;
    int32_t nCheckTree() const;
    // The tree's shape, for tests: its nodes in pre-order, each as its place in the list (0 for the
    // first sprite), and -1 for every absent child.
    std::vector<int32_t> vGetTreeShape() const;

private:
    CQuorSprite* pcListed(CQuorBaseLink* link) const {
        return link == anchor ? nullptr : static_cast<CQuorSprite*>(link);
    }
    // Places the sprite as a leaf by its priority, walking the tree from its root; answers true when
    // it became a left child.
    bool bAttach(CQuorSprite* sprite);
    // Places the sprite as a leaf right after the listed sprite after in the tree's order (into the one
    // empty slot between after and the next sprite); answers true when it became a left child.
    static bool bAttachAfter(CQuorSprite* sprite, CQuorSprite* after);
    // Hangs a new leaf into slot under parent.
    static void Hang(CQuorSprite* sprite, CQuorSprite* parent, CQuorSprite** slot) {
        *slot = sprite;
        sprite->m_pTreeParent = parent;
        sprite->m_ppTreeSlot = slot;
        sprite->m_nTreeHeight = 0;
    }
    // The listed sprite that a new sprite of priority follows when the last sprite added here tells
    // it (that sprite has the priority or a lower one, and the next sprite a higher one); null when it
    // does not. Only while the tree is built and matches the list.
    CQuorSprite* pcFollowedByNew(uint32_t priority) const {
        CQuorSprite* last = m_pLastAdded;
        if (last == nullptr || last->m_uiPriority > priority) {
            return nullptr;
        }
        CQuorSprite* next = pcListed(last->next);
        return next == nullptr || next->m_uiPriority > priority ? last : nullptr;
    }
    // Takes the sprite out of the tree; answers the lowest node whose subtree changed.
    CQuorSprite* pcDetach(CQuorSprite* sprite);
    void Rebalance(CQuorSprite* node);
    // Rebalance(leaf) for a leaf just attached to a balanced tree, in fewer steps.
    void RebalanceAfterAttach(CQuorSprite* leaf);
    // Whether the sprite is this manager's and placed in its tree.
    bool bHoldsPlaced(const CQuorSprite* sprite) const;
    // Lists a sprite just registered in m_vSteppedUndrawn when it steps unseen; takes one out again.
    void ListIfSteppedUndrawn(CQuorSprite* sprite) {
        sprite->m_bSteppedUndrawn = sprite->bStepsUndrawn();
        if (sprite->m_bSteppedUndrawn) {
            m_vSteppedUndrawn.push_back(sprite);
        }
    }
    void UnlistSteppedUndrawn(CQuorSprite* sprite);
    // What a sprite placed here leaving in a batch costs this manager besides its link: out of
    // m_vSteppedUndrawn (the note on the sprite stays), no longer the last added, the tree left owed.
    void ReleaseForBatch(CQuorSprite* sprite);
    // A batch remove's work on one sprite placed here: released, out of the list, its tree node
    // cleared.
    void TakeOutForBatch(CQuorSprite* sprite);
    // Whether an add takes a sprite (that no source gave up): not null, not the empty node and in no
    // tree.
    static bool bFreeToAdd(const CQuorSprite* sprite) {
        const CQuorSprite* empty = &CQuorSprite::s_EmptyNode;
        return sprite != nullptr && sprite != empty && sprite->m_pTreeLeft == empty &&
               sprite->m_pTreeRight == empty && sprite->m_nTreeHeight == 0;
    }
    // A batch on its way into the order: its sprites chained through their own links in the batch's
    // order (the first one's previous and the last one's next are stale), and whether their
    // priorities never fall.
    struct SBatchChain {
        CQuorSprite* pFirst = nullptr;
        CQuorSprite* pLast = nullptr;
        bool bSorted = true;
    };
    // Appends the sprites first..last (linked to each other, out of any ring, in priority order: a
    // single sprite or a run of a list) to the chain; the chain stays sorted while first comes after
    // its last sprite by priority.
    static void AppendToChain(SBatchChain& chain, CQuorSprite* first, CQuorSprite* last);
    // Ends a run of sprites taken from a source (nothing when first is null): the run leaves the
    // source's list as one block onto the chain, and first and last become null.
    static void EndRun(SBatchChain& chain, CQuorSprite*& first, CQuorSprite*& last);
    // The work of uiManagedAddSprites (no sources, bRegister false) and uiManagedTakeOverSprites
    // (bRegister true): a sprite placed in a source is released there and marked placed (so that a
    // sprite named twice goes in once); a run of such sprites standing together in the source's list
    // leaves it as one block. A sprite that no source gave up goes in when bFreeToAdd takes it and
    // is asked whether it steps unseen (it leaves any list it is linked in); with bRegister, one not
    // taken is registered here when listed here and nowhere otherwise. The chain is then merged in.
    // Answers how many went in.
    uint32_t uiTakeIntoOrder(CQuorSprite* const* sprites, uint32_t count, CQuorSpriteManager* const* sources,
                             uint32_t sourceCount, bool bRegister);
    // Merges the chain into the list (sorted first by priority, equal priorities in the chain's order,
    // unless in order already): each sprite goes before the first listed sprite of a higher priority,
    // the sprites bound for one place linked in as one run; each is listed here, steps unseen as noted
    // on it, and with bRegister is made this manager's. The tree is left owed. Answers how many went
    // in.
    uint32_t MergeChain(SBatchChain& chain, bool bRegister);
    // Builds a balanced tree over the list as it stands (its in-order sequence is the list).
    void RebuildTreeFromList();
    // Builds the tree a batch left owed (nothing when none is): before any use of the tree.
    void BuildOwedTree();
    // The subtree over the count sprites of the list from cursor on, in list order; moves cursor
    // past them and answers the subtree's root (the empty node for none), whose parent and slot the
    // caller sets. Subtrees of up to seven sprites are made in place (halves of up to three under
    // their middle sprite), larger ones by pcBuildSubtree.
    static CQuorSprite* pcBuild(CQuorBaseLink*& cursor, size_t count) {
        if (count > 7) {
            return pcBuildSubtree(cursor, count);
        }
        if (count <= 3) {
            return pcBuildSmall(cursor, count);
        }
        const size_t leftCount = count / 2;
        CQuorSprite* left = pcBuildSmall(cursor, leftCount);
        CQuorSprite* node = pcTake(cursor);
        CQuorSprite* right = pcBuildSmall(cursor, count - leftCount - 1);
        return pcJoin(node, left, right);
    }
    // pcBuild for up to three sprites.
    static CQuorSprite* pcBuildSmall(CQuorBaseLink*& cursor, size_t count) {
        CQuorSprite* empty = &CQuorSprite::s_EmptyNode;
        if (count == 0) {
            return empty;
        }
        CQuorSprite* left = count >= 2 ? pcTakeLeaf(cursor) : empty;
        CQuorSprite* node = pcTake(cursor);
        CQuorSprite* right = count == 3 ? pcTakeLeaf(cursor) : empty;
        return pcJoin(node, left, right);
    }
    static CQuorSprite* pcBuildSubtree(CQuorBaseLink*& cursor, size_t count);
    // The listed sprite at cursor, with cursor moved to the next link; and that sprite made a leaf.
    static CQuorSprite* pcTake(CQuorBaseLink*& cursor) {
        CQuorBaseLink* link = cursor;
        cursor = link->next;
        return &static_cast<CQuorSprite&>(*link);
    }
    static CQuorSprite* pcTakeLeaf(CQuorBaseLink*& cursor) {
        CQuorSprite* leaf = pcTake(cursor);
        leaf->m_pTreeLeft = &CQuorSprite::s_EmptyNode;
        leaf->m_pTreeRight = &CQuorSprite::s_EmptyNode;
        leaf->m_nTreeHeight = 1;
        return leaf;
    }
    // Hangs the built halves (maybe the empty node) under node; a left half is never the shorter.
    static CQuorSprite* pcJoin(CQuorSprite* node, CQuorSprite* left, CQuorSprite* right) {
        node->m_pTreeLeft = left;
        node->m_pTreeRight = right;
        if (left != &CQuorSprite::s_EmptyNode) {
            left->m_pTreeParent = node;
            left->m_ppTreeSlot = &node->m_pTreeLeft;
        }
        if (right != &CQuorSprite::s_EmptyNode) {
            right->m_pTreeParent = node;
            right->m_ppTreeSlot = &node->m_pTreeRight;
        }
        node->m_nTreeHeight = left->m_nTreeHeight + 1;
        return node;
    }
    CQuorSprite* pcRotateLeft(CQuorSprite* node);
    CQuorSprite* pcRotateRight(CQuorSprite* node);
    static void UpdateHeight(CQuorSprite* node);
    // The check behind nCheckTree for one subtree: its height, or -1; appends its nodes in order.
    static int32_t nCheckNode(const CQuorSprite* node, const CQuorSprite* parent, CQuorSprite* const* slot,
                              std::vector<const CQuorSprite*>& order);
    // The pre-order behind vGetTreeShape for one subtree; places holds the listed sprites in order.
    static void AppendShape(const CQuorSprite* node, const std::vector<const CQuorSprite*>& places,
                            std::vector<int32_t>& shape);
    // Puts child (maybe the empty node) into the slot where node stood, with node's parent.
    static void Replace(CQuorSprite* node, CQuorSprite* child);
    // The passes of ManagedDrawToOffScreen.
    static void ClearPass();
    void PreparePass();
    void MainPass();
    // Whether a visible sprite's draw in this frame's main pass samples the stencil picture.
    bool isStencilRead() const;
    // Whether the stencil target holds already what this frame's stencil draws would make.
    bool isStencilHeld() const;

    // Never drawn: its link is the list's anchor and its left child the tree's root.
    CQuorSprite m_Header;
    // The registered sprites that step in a frame nobody sees (a few screen effects), so that such a
    // frame does not walk the whole order.
    std::vector<CQuorSprite*> m_vSteppedUndrawn;
    // The room a batch add out of priority order is sorted in, kept so that each such batch reuses it.
    std::vector<CQuorSprite*> m_vAddBatch;
    // The sprite bManagedAddSprite put in last while it stays listed here (null once it leaves): the
    // next sprite added often follows it.
    CQuorSprite* m_pLastAdded = nullptr;
    // A batch changed the list and the tree is not built over it yet (the list holds the order; the
    // tree's links are stale until built, and may point at sprites that left: a listed sprite's tree
    // node only says, by a height above 0, that it is placed).
    bool m_bTreeOwed = false;
    CQuorScreenEffect m_aScreenEffect[kScreenEffectNum];
    // The room the frame's stencil key is made in, kept so that each frame reuses it.
    mutable CStencilPassKey m_StencilKey;
};
