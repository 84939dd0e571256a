// Named resource folders: a folder name yields its sprites in order; clips by name.
// The art and sound generators fill them at start-up, with pictures and sounds that
// are made when first used.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"

namespace engine {

class Resources {
public:
    void AddSprite(const std::string& folder, SpritePtr sprite);
    // Every sprite of the folder in the order added; empty when the folder is unknown.
    const std::vector<SpritePtr>& LoadAll(const std::string& folder) const;
    SpritePtr Sprite(const std::string& folder, size_t index) const;
    // The sprite of the folder whose name is `name`; none when there is no such sprite.
    SpritePtr FindSprite(const std::string& folder, const std::string& name) const;
    void AddClip(AudioClipPtr clip);
    AudioClipPtr Clip(const std::string& name) const;
    bool HasFolder(const std::string& folder) const { return folders_.count(folder) != 0; }
    // Paints every picture still waiting: before threads share the art, or for a tool
    // that reads the pixels.
    void PaintAll() const;

private:
    std::map<std::string, std::vector<SpritePtr>> folders_;
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
