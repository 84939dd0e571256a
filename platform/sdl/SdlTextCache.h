// Rendered labels as textures, kept in a small least-recently-used cache so a label
// that does not change is not rendered again every frame.
//
// The lines and the font size come from SdlTextLayout (so a label that shrinks to fit
// is laid out once per change of its text, not per frame). A label is rendered in white, once for the letters and once
// for the outline beneath (a second font with an outline); colours are applied when drawing, so a label that only fades
// or changes colour reuses its textures. Both layers have the same size: the letters' box plus the outline width on
// every side.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class SdlFontLibrary;
class SdlTextLayout;

class SdlTextCache {
public:
    static constexpr int kOutline = 2;

    struct Entry {
        SDL_Texture* letters = nullptr;
        SDL_Texture* outline = nullptr;  // nullptr without outline
        int width = 0;                   // the letters' box, without the padding
        int height = 0;
        int pad = 0;  // outline width around the box in both textures
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFontLibrary& fonts, SdlTextLayout& layout, size_t capacity = 256);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // nullptr when there is nothing to draw (empty text, no font). The pointer is valid
    // until the next Get.
    const Entry* Get(const engine::DrawText& text);
    size_t size() const { return order_.size(); }

private:
    using Item = std::pair<std::string, Entry>;

    static std::string KeyOf(const engine::DrawText& text);
    Entry Render(const engine::DrawText& text);
    // Draws the lines into one white layer; font has the outline or not.
    SDL_Surface* RenderLayer(const std::vector<std::string>& lines, const std::vector<int>& lineX, int lineSkip,
                             int width, int height, int offset, int size, int outline);
    SDL_Texture* ToTexture(SDL_Surface* layer);
    static void Destroy(Entry& e);

    SDL_Renderer* renderer_;
    SdlFontLibrary& fonts_;
    SdlTextLayout& layout_;
    size_t capacity_;
    std::list<Item> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Item>::iterator> index_;
};

}  // namespace platform
