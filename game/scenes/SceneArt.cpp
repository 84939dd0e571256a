/*
 * Fetches sprites and clips from the engine's resources and logs an error for each miss. Ui and
 * World are Find with a fixed folder, while Level goes by position instead of name. A miss returns
 * a null pointer and building goes on.
 */
#include "game/scenes/SceneArt.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/art/ArtFactory.h"

engine::SpritePtr SceneArt::Find(engine::Scene& scene, const std::string& folder, const std::string& name) {
    engine::SpritePtr sprite = scene.engine().resources().FindSprite(folder, name);
    if (!sprite) engine::Log::Error("Scene art: no " + folder + " sprite \"" + name + "\"");
    return sprite;
}

engine::SpritePtr SceneArt::Ui(engine::Scene& scene, const std::string& name) {
    return Find(scene, ArtFactory::kUiFolder, name);
}

engine::SpritePtr SceneArt::World(engine::Scene& scene, const std::string& name) {
    return Find(scene, ArtFactory::kWorldFolder, name);
}

// The index counts from 0, so a caller holding a level from 1 subtracts one: level 3 asks for
// index 2.
engine::SpritePtr SceneArt::Level(engine::Scene& scene, const std::string& folder, size_t index) {
    engine::SpritePtr sprite = scene.engine().resources().Sprite(folder, index);
    if (!sprite) engine::Log::Error("Scene art: no sprite " + std::to_string(index) + " in \"" + folder + "\"");
    return sprite;
}

engine::AudioClipPtr SceneArt::Clip(engine::Scene& scene, const std::string& name) {
    engine::AudioClipPtr clip = scene.engine().resources().Clip(name);
    if (!clip) engine::Log::Error("Scene sound: no clip \"" + name + "\"");
    return clip;
}

std::vector<engine::AudioClipPtr> SceneArt::Clips(engine::Scene& scene, const std::vector<std::string>& names) {
    std::vector<engine::AudioClipPtr> clips;
    clips.reserve(names.size());
    // A missing clip is still added, as null, so positions keep matching the names.
    for (const std::string& name : names) clips.push_back(Clip(scene, name));
    return clips;
}
