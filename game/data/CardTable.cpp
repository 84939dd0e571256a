/*
 * Turns a card level into a member pointer; test it for null before applying it to a row.
 */
#include "game/data/CardTable.h"

CardValueCell CardTable::Row::*CardTable::LevelColumn(int32_t cardLevel) {
    switch (cardLevel) {
        case 1: return &Row::level_1;
        case 2: return &Row::level_2;
        case 3: return &Row::level_3;
        case 4: return &Row::level_4;
        case 5: return &Row::level_5;
        default: return nullptr;
    }
}
