// The caption check of a screen: every visible buy button of the shop must carry the word
// its line's state calls for, in the player's language. The words are a table of line,
// state and word kept here on their own, not taken from the code that writes them, so a
// label that something else overwrote (a language set-up running after the shop wrote
// it) shows up as a fault:
//
//     line            state                                  word (ko / ja / en)
//     any             level at the line's last level         최대 / 最大 / MAX
//     rapid, fire     saved level 0 (not learnt yet)         배우기 / 習得 / Learn
//     support, gunship
//     any other                                              강화 / 強化 / Upgrade
//
// One line per fault: "<screen> <language> <label>: reads "..." at level N, not "..."".
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

class CaptionCheck {
public:
    static std::vector<std::string> Run(engine::Engine& engine, const std::string& screen, const std::string& language);
};
