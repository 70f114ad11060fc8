#pragma once
// The one game layer. It lives for the whole process and owns every screen node, the four
// card layers of the board, all game state and every timer. Its member functions live in the
// folder of the subsystem they belong to (board/, levels/, timemode/, economy/, shell/); its
// state is grouped in one struct per subsystem.

#include <string>

#include "app/LayoutState.h"
#include "app/PendingCalls.h"
#include "board/BoardState.h"
#include "board/StartupTouchState.h"
#include "economy/EconomyState.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "levels/LevelFlowState.h"
#include "shell/hud/ScreenNodes.h"
#include "shell/LanguageState.h"
#include "timemode/TimeModeState.h"

namespace qe {
class Touch;
class Event;
}  // namespace qe

namespace rules {
class Board;
}

class MainScene : public qe::Layer, public qe::ScrollViewDelegate {
 public:
  // The scene holding the one MainScene layer; empty when the layer fails to initialise.
  static qe::Ptr<qe::Scene> createScene();
  // The single instance (the host bridge reaches the game only through it).
  static MainScene* getMain();

  ~MainScene() override;
  bool init() override;
  // Disposes of the board's nodes (the four layers and the palette cards). The level flow
  // calls it between boards, so it leaves the layer's own actions and listeners running; only
  // when the engine takes the layer off the screen does it also run the node's clean-up.
  void cleanup() override;
  void update(float dt) override;  // per-frame: the time-mode clock

  // --- Touch (app/) ---
  bool onTouchBegan(qe::Touch* touch, qe::Event* event);
  void onTouchEnded(qe::Touch* touch, qe::Event* event);

  // The decorations shop's scroll views report here; the board ignores them.
  void scrollViewDidScroll(qe::ScrollView* view) override;
  void scrollViewDidZoom(qe::ScrollView* view) override;

  // --- Board (board/) ---
  void createCardArr(qe::Size size);
  void setxy(int columns, int rows);
  void showarr();
  void hidearr();
  bool moveUp();
  bool moveDown();
  bool moveLeft();
  bool moveRight();
  // The step after a move: the rules core counts every card down and turns every Rotation
  // Channel; the cards and channels it changed show it.
  void countdown();
  void checkwin();
  void changestepnow();
  void savea(int step);
  void callundo();
  // "ISSTART": a board is in play, open to swipes and undo (set by showarr, cleared by a win).
  bool inplay() const;
  void setinplay(bool on);
  // The cards of the grid and the background cells, [column][row] inside the grid size: the
  // view of the board in play. The board changes through setBoard and the rules core on
  // board.core, never through these cards' setters.
  CardSprite& cardAt(int column, int row) const;
  CardSprite& backgroundAt(int column, int row) const;
  // Board geometry for the current grid size, layout mode and visible size.
  int cardPitch() const;
  int leftMargin() const;
  qe::Vec2 cellCentre(int column, int row) const;
  // The board in play as the rules core holds it (cards, backgrounds, operator slots).
  const rules::Board& rulesBoard() const;
  // Lays a rules board out on fresh card layers (grid size, "XY", cards, backgrounds,
  // operators) and makes it the board in play: what a board builder does before it saves
  // step 0 and shows the board. calllevel lays its level out through it.
  void setBoard(const rules::Board& layout, int goal);

  // The length of the current level's stored solution (the step label's " / n").
  int solutionlength() const;
  // The win sequences started by checkwin.
  void winclassic(int column, int row);
  void wintimemode();


  // --- Settings (shell/) ---
  void setIntegerForKey(const char* key, int value);
  int getIntegerForKey(const char* key);
  void setStringForKey(const char* key, const std::string& value);
  std::string getStringForKey(const char* key);

  // Screens (shell/): builds every screen node once.
  void loading();
  // Enables or disables the Home, Undo, Restart and Hint buttons together.
  void setlevelbuttons(bool enabled);

  // --- Not built yet: each is empty and only counted in `calls` ---
  void showwin();        // levels/flow: the win panel with stars, coins and the level's fact
  void callnextlevel();  // levels/flow: a tap on the win panel continues to the next level
  void callhome();       // levels/flow: the Home button leaves the level for the main menu
  void callregame();     // levels/flow: the Restart button rebuilds the current level
  void closestage();     // levels/select: closes the open level grid or group menu
  void callright();      // levels/select: turns to the next page of the level grid
  void callleft();       // levels/select: turns to the previous page
  void checktip();       // levels/guides: opens the tip page of a card kind met for the first time
  void addiq();          // economy/coins: rates the win, saves stars and IQ, pays coins
  void pophint();        // economy/coins: the Hint button opens the hint panel
  void poprate();        // shell/share: asks the host for the rating prompt at milestones
  // shell/ads: analytics events through the host ("normalevent", "cs1event", "cs2event").
  void logflurry(const std::string& name);
  void logflurry(const std::string& name, const std::string& value, const std::string& param);
  void logflurry(const std::string& name, const std::string& value1, const std::string& param1,
                 const std::string& value2, const std::string& param2);
  void timemodesuccess();  // timemode/clock: bonus time for a solved puzzle, then the next one
  void showtimewin();      // timemode/clock: the results of a time game
  void callreward(int kind);   // economy/coins: pays a finished rewarded video's reward
  int getrewardnumber() const; // economy/coins: the reward kind the playing video pays

  // --- Host (shell/host/) ---
  // Registers getstatus as the host's call back, delivered once a frame on the game's thread.
  void listenToHost();
  // The host's call back: 1 a rewarded video played, 2 an ad closed, 3 an ad before the
  // time-mode results closed.
  void getstatus(int status);

  // --- Start-up modes (board/startup/) ---
  // Set-up by the level builder: each pauses the swipe listener until its action is done.
  void setcardEX(int number, int block, int lock, int color, int run, int count);
  void setCcard(int column, int row);
  void setmmode();
  void setcalmode();
  // Completions, from the touch handlers or from the bought hint.
  void checkEX(qe::Vec2 p);
  void moveEX(int column, int row);
  void popCcard(CardSprite* card, int column, int row);
  void moveCcard(int choice, int column, int row);
  void moveCC(int column, int row, int k);
  void checkmmove(CardSprite* copy);
  bool calxynow(qe::Vec2 p);  // the pick-up cell: the grid card under p
  void moveMM(int fromColumn, int fromRow, int toColumn, int toRow);
  void checkcal(qe::Sprite* icon);
  void movecal(int a, int b);
  void showcal();
  void resetcalnum();
  void startshake(qe::Node* node, int k);  // one wobble cycle of an operator icon, repeating
  void stopshake();
  // The current level's stored start-up action, done for the player (the bought hint).
  void performstartup();
  // Drops the touch handlers of a pending Extra Card, Selector Card or Card Move Mode.
  void removestartuplisteners();
  // Steps of the completions.
  void placeextra(int column, int row, float seconds);
  void showshakingcopies();
  bool cardmovepending() const;
  void carrycard(CardSprite* copy, int fromColumn, int fromRow, int toColumn, int toRow,
                 float seconds);
  qe::Vec2 operatorhome(int icon) const;  // 0 up, 1 down, 2 left, 3 right
  void exchangeicons(int dragged, int partner);
  void settleicons(int dragged, int partner);
  void revealafter(CardSprite& cell, float seconds);  // then finishstartup()
  void finishstartup();  // swipes resume; the board is saved as the current step

  // --- Hint arrows (board/startup/MainScene_hints.cpp) ---
  void checkhint();
  int hintdirection(int level, int step) const;  // 0 past the end of the solution

  // --- Level building (levels/scene/) ---
  void calllevel(int level);
  void scheduleguides(int level);  // the first-time guided hints of levels 2 to 4
  void runguide(int level);
  void yindao(int g);  // first-time guide g: highlight frames (tips and guides, not built yet)

  // --- Language (shell/language/) ---
  void chooselang();  // "SETLANG", else the device language; then loadtxt()
  int checklang();
  void loadtxt();
  void calllang();
  void setfactlabel(int level);  // the win panel's fact label for `level`, hidden
  void clearlogo(bool immediate);  // removes the title logo (logo animations, not built yet)
  void createlogo();               // builds the title logo in the language (not built yet)
  void runlogo();                  // starts the title logo's animation (not built yet)

  // State, grouped by subsystem.
  LayoutState layout;
  TouchState touch;
  BoardState board;
  HintState hint;
  StartupModeState startup;
  LevelFlowState flow;
  TimeModeState timeMode;
  ScreenNodes screens;
  PendingCalls calls;
  EconomyState economy;
  // Start-up modes' touch handlers and the language (see the sections above).
  StartupTouchState startupTouch;
  LanguageState language;

 protected:
  MainScene();
  // One swipe in direction 1 up, 2 down, 3 left, 4 right (moveUp ... moveRight).
  bool performMove(int direction);
  // The board's part of a swipe: the gates, the move and what follows a move.
  void swipeBoard(int direction);
  friend class qe::Node;

 private:
  static MainScene* m_staticSelf;
};
