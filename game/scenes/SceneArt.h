// Looks up the pictures and sounds that ArtFactory and SoundFactory registered, by
// name. A missing name is logged as an error (so a renamed picture shows up in the
// tests) and yields none: an image without a sprite draws as a plain colour, a source
// without a clip stays silent.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Sprite.h"

class SceneArt {
public:
    static engine::SpritePtr Ui(engine::Scene& scene, const std::string& name);
    static engine::SpritePtr World(engine::Scene& scene, const std::string& name);
    // A sprite of any folder by its name ("tankui_001" in "TargetUI").
    static engine::SpritePtr Find(engine::Scene& scene, const std::string& folder, const std::string& name);
    // Picture `index` of a level folder ("Tank", "Target", ...); none when out of range.
    static engine::SpritePtr Level(engine::Scene& scene, const std::string& folder, size_t index);
    static engine::AudioClipPtr Clip(engine::Scene& scene, const std::string& name);
    static std::vector<engine::AudioClipPtr> Clips(engine::Scene& scene, const std::vector<std::string>& names);
};
