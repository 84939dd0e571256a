// Components of one scene that take part in one per-frame callback, kept in scene order:
// by their object's position in the scene, then by their position on the object. A frame
// walks these lists instead of every object of the scene.
//
// Each entry carries a live bit: its component is active in the hierarchy and enabled.
// The scene sets the bit at every change of either (SetLive), so a pass steps over dead
// entries 64 at a time without touching their components; a bit out of step with
// isActiveAndEnabled() would skip a component that should run or run one that should
// not. With checkLiveBits on (the test binaries) every pass first compares each bit
// with the component's answer and aborts on a difference.
//
// ForEach follows changes made while it runs, as a walk over the scene's objects would:
// an entry inserted behind the one being visited is visited in this pass, one removed
// is not, and none is visited twice. Objects at or past objectLimit (made during this
// pass) and components added to an object after the pass reached it wait for the next.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CallbackList {
public:
    // Inserts c in order, live as c.isActiveAndEnabled() says now.
    void Insert(Component& c);
    void Remove(Component& c);
    // Sets c's live bit; nothing when c is not in the list.
    void SetLive(const Component& c, bool live);
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // The first entry whose live bit differs from its component's answer, or nullptr.
    const Component* OutOfStep() const;
    static inline bool checkLiveBits = false;

    // Visits every live entry, as the comment at the top says.
    template <class Fn>
    void ForEach(size_t objectLimit, Fn&& fn) {
        if (checkLiveBits) CheckLiveBits();
        // A component added to an object after the pass reached it waits: entries carry
        // the insertion count at their insertion, and the pass notes the count as it
        // reaches each object, so it need not ask the object how many components it has.
        size_t currentObject = SIZE_MAX;
        uint64_t reachedAt = 0;
        uint64_t seen = version_, seenLive = liveChanges_;
        for (size_t i = NextLive(0); i < entries_.size();) {
            const Entry e = entries_[i];
            const size_t object = size_t(e.key >> 32);
            if (object >= objectLimit) return;
            if (object != currentObject) {
                currentObject = object;
                reachedAt = inserts_;
            }
            size_t next = NextLive(i + 1);
            if (next < entries_.size()) __builtin_prefetch(entries_[next].component);
            if (e.serial < reachedAt) fn(*e.component);
            if (version_ != seen) {  // entries came or went: carry on after this one
                seen = version_;
                seenLive = liveChanges_;
                next = NextLive(UpperBound(e.key));
            } else if (liveChanges_ != seenLive) {
                seenLive = liveChanges_;
                next = NextLive(i + 1);
            }
            i = next;
        }
    }

private:
    struct Entry {
        uint64_t key;
        Component* component;
        uint64_t serial;  // inserts_ when it was inserted
    };
    static uint64_t Key(const Component& c) {
        return (uint64_t(c.gameObject().sceneIndex()) << 32) | uint64_t(c.index());
    }
    size_t UpperBound(uint64_t key) const;
    size_t Find(const Component& c) const;  // position of c, or size() when absent
    // Position of the first live entry at or after i, or size() when none.
    size_t NextLive(size_t i) const {
        size_t w = i >> 6;
        if (w >= live_.size()) return entries_.size();
        uint64_t bits = live_[w] & (~uint64_t(0) << (i & 63));
        while (bits == 0) {
            if (++w == live_.size()) return entries_.size();
            bits = live_[w];
        }
        return w * 64 + size_t(std::countr_zero(bits));
    }
    // The bit set follows the entries: an insertion or removal shifts the bits behind it.
    // Bits past the last entry stay zero.
    void InsertBit(size_t pos, bool on);
    void EraseBit(size_t pos);
    void CheckLiveBits() const;

    std::vector<Entry> entries_;
    std::vector<uint64_t> live_;
    uint64_t version_ = 0;      // changes at every insertion and removal
    uint64_t liveChanges_ = 0;  // changes at every SetLive
    uint64_t inserts_ = 0;
};

}  // namespace engine
