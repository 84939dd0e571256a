// What the player is told about the save, in the game's three languages: at start (a damaged
// save moved aside or restored, a save that cannot be written or read, a second copy of the
// game) and during play (writes refused). Kept short: the title's caution line shows them.
#pragma once

#include <string>

#include "engine/store/SettingsStore.h"
#include "game/scenes/Tri.h"

class SaveNotice {
public:
    // The notice for what Open found; empty (all three) when there is nothing to say.
    // wantedFile: the player asked for a save file (not the in-memory save of a test run).
    static Tri ForOpen(const engine::SettingsStore::OpenReport& report, bool wantedFile);
    // The notice that names what is wrong with the file (a path too long, a companion that is
    // not a file, no permission, hard links); empty when the report names no such cause.
    static Tri ForCause(const engine::SettingsStore::OpenReport& report);
    // A save that held progress but no valid set-up mark was copied to keptPath, then reset.
    static Tri ResetWithBackup(const std::string& keptPath);
    // Shown once when a write is refused during play.
    static Tri WritesRefused();
    // Another copy of the game holds the save: the game says so and exits.
    static Tri SecondCopy();
    // The text for a system language code ("ko", "ja-JP", ...); English for any other.
    static const std::string& In(const Tri& text, const std::string& language);
};
