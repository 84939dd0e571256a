#include "game/boss/ChallengeBtnControll.h"

// The button has no behaviour of its own yet; the boss menu screens add it.
