// The boss cards on screen: the reward panel after a victory (the draw, its diamond and
// video retries, the card won or the diamond consolation), the card list opened from the
// boss menu, and the card view it opens for an owned card.
//
// Panel rules of this scene: each draw button hides once used (a won draw hides them
// all: RewordControl ends the drawing there), and a diamond retry re-tests the other diamond button against what is
// left. The consolation of a lost draw is taken once per loss. Leaving the panel hides the card and the consolation so
// the next victory starts clean.
#pragma once

struct GameSceneRefs;

class GameSceneCards {
public:
    // The card list pop-up and the boss menu's button that opens it. Before the result
    // panels, so the card view (built with them) lies above the list.
    static void BuildCardList(GameSceneRefs& refs);
    // Fills the reward panel and the card view; after GameSceneBoss::BuildResultPanels.
    static void BuildRewardAndCard(GameSceneRefs& refs);
};
