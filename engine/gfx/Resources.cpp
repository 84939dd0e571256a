/*
 * Stores sprites by folder and clips by name, and answers lookups without adding entries. Both
 * sprite lookups go through LoadAll, so an unknown folder simply behaves as an empty one.
 */
#include "engine/gfx/Resources.h"

namespace engine {

void Resources::AddSprite(const std::string& folder, SpritePtr sprite) {
    folders_[folder].push_back(std::move(sprite));
}

const std::vector<SpritePtr>& Resources::LoadAll(const std::string& folder) const {
    // Static, so the reference returned for an unknown folder stays valid after the call.
    static const std::vector<SpritePtr> kNone;
    const auto it = folders_.find(folder);
    return it == folders_.end() ? kNone : it->second;
}

SpritePtr Resources::Sprite(const std::string& folder, size_t index) const {
    const std::vector<SpritePtr>& all = LoadAll(folder);
    return index < all.size() ? all[index] : nullptr;
}

SpritePtr Resources::FindSprite(const std::string& folder, const std::string& name) const {
    for (const SpritePtr& s : LoadAll(folder)) {
        // A folder may hold null sprites; they are skipped. Among equal names the first added
        // wins.
        if (s && s->name == name) return s;
    }
    return nullptr;
}

void Resources::PaintAll() const {
    for (const auto& [folder, sprites] : folders_) {
        for (const SpritePtr& s : sprites) {
            if (s && s->bitmap) s->bitmap->Paint();
        }
    }
}

void Resources::AddClip(AudioClipPtr clip) {
    // A later clip of the same name replaces the earlier one.
    if (clip) clips_[clip->name] = std::move(clip);
}

AudioClipPtr Resources::Clip(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
