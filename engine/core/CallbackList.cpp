/*
 * Keeps a key-sorted array of entries and a bit set parallel to it, so that bit i describes entry
 * i. Insert and Remove change the array first, then shift the bits to match, then raise version_,
 * which ForEach compares after a callback to find its place again. Lookups are binary searches on
 * a key recomputed from the object's scene position and the component's index, so an entry is
 * found only while both are as they were at insertion.
 */
#include "engine/core/CallbackList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The bits of a word below position b (b in 0..63).
uint64_t BitsBelow(unsigned b) { return b == 0 ? 0 : ~uint64_t(0) >> (64 - b); }
}  // namespace

size_t CallbackList::UpperBound(uint64_t key) const {
    auto it =
        std::upper_bound(entries_.begin(), entries_.end(), key, [](uint64_t k, const Entry& e) { return k < e.key; });
    return size_t(it - entries_.begin());
}

size_t CallbackList::Find(const Component& c) const {
    const uint64_t key = Key(c);
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, uint64_t k) { return e.key < k; });
    if (it == entries_.end() || it->component != &c) return entries_.size();
    return size_t(it - entries_.begin());
}

void CallbackList::Insert(Component& c) {
    const uint64_t key = Key(c);
    // Mostly an append: objects join their scene at its end.
    const size_t pos = entries_.empty() || entries_.back().key < key ? entries_.size() : UpperBound(key);
    entries_.insert(entries_.begin() + std::ptrdiff_t(pos), Entry{key, &c, inserts_++});
    InsertBit(pos, c.isActiveAndEnabled());
    ++version_;
}

void CallbackList::Remove(Component& c) {
    const size_t pos = Find(c);
    if (pos == entries_.size()) return;
    entries_.erase(entries_.begin() + std::ptrdiff_t(pos));
    EraseBit(pos);
    ++version_;
}

void CallbackList::SetLive(const Component& c, bool live) {
    const size_t pos = Find(c);
    if (pos == entries_.size()) return;
    // Counted even when the bit keeps its value, so a running ForEach looks up its next entry
    // again instead of using the one it found before the callback.
    ++liveChanges_;
    const uint64_t bit = uint64_t(1) << (pos & 63);
    if (live)
        live_[pos >> 6] |= bit;
    else
        live_[pos >> 6] &= ~bit;
}

// entries_ already holds the new entry at pos.
void CallbackList::InsertBit(size_t pos, bool on) {
    live_.resize((entries_.size() + 63) / 64, 0);
    const size_t wp = pos >> 6;
    const unsigned b = unsigned(pos & 63);
    uint64_t carry = live_[wp] >> 63;
    const uint64_t w = live_[wp], low = BitsBelow(b);
    // Bits below b stay and the rest move up one: w = 1011 binary with b = 2 and on = true gives
    // 011 | 10000 | 100 = 10111.
    live_[wp] = (w & low) | ((w & ~low) << 1) | (uint64_t(on) << b);
    for (size_t k = wp + 1; k < live_.size(); ++k) {
        const uint64_t next = live_[k];
        live_[k] = (next << 1) | carry;
        carry = next >> 63;
    }
}

// entries_ no longer holds the entry that was at pos.
void CallbackList::EraseBit(size_t pos) {
    const size_t wp = pos >> 6;
    const unsigned b = unsigned(pos & 63);
    const uint64_t w = live_[wp], low = BitsBelow(b);
    // With b = 63 nothing lies above, and the shift by 64 would be undefined.
    const uint64_t above = b == 63 ? 0 : (w >> (b + 1)) << b;
    live_[wp] = (w & low) | above;
    for (size_t k = wp + 1; k < live_.size(); ++k) {
        live_[k - 1] |= (live_[k] & 1) << 63;
        live_[k] >>= 1;
    }
    // Shrinks only after the loop has taken bit 0 of the last word: going from 65 entries to 64
    // drops the second word.
    live_.resize((entries_.size() + 63) / 64);
}

const Component* CallbackList::OutOfStep() const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const bool bit = (live_[i >> 6] >> (i & 63)) & 1;
        if (bit != entries_[i].component->isActiveAndEnabled()) return entries_[i].component;
    }
    return nullptr;
}

void CallbackList::CheckLiveBits() const {
    const Component* c = OutOfStep();
    if (!c) return;
    std::fprintf(stderr, "CallbackList: live bit of component %zu of \"%s\" is out of step with isActiveAndEnabled\n",
                 c->index(), c->gameObject().name().c_str());
    std::abort();
}

}  // namespace engine
