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
#include "economy/levelcoins/LevelCoinState.h"
#include "economy/daily/DailyState.h"
#include "economy/decorations/DecorationState.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "levels/LevelFlowState.h"
#include "levels/select/LevelSelectState.h"
#include "levels/guides/GuideState.h"
#include "shell/hud/ScreenNodes.h"
#include "shell/LanguageState.h"
#include "shell/MusicState.h"
#include "shell/menu/MenuState.h"
#include "shell/logo/LogoState.h"
#include "shell/share/ShareState.h"
#include "timemode/TimeModeState.h"

namespace qe {
struct KeyInput;
class Touch;
class Event;
class Label;
class Sprite;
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

  // --- Touch and keys (app/) ---
  bool onTouchBegan(qe::Touch* touch, qe::Event* event);
  void onTouchEnded(qe::Touch* touch, qe::Event* event);
  // A finished stroke in direction 1 up, 2 down, 3 left, 4 right, or 0 for a tap: the win
  // overlay's continue, the level-select gestures, then the board's swipe.
  void handleStroke(int direction);
  // A desktop key: the swipe keys play strokes (held while the board moves, up to four), the
  // others press the button they stand for, through that button's own gates.
  void onKeyPressed(const qe::KeyInput& key);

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

  // --- Level flow (levels/flow/) ---
  // Starts level n from its level-select button (only while a level grid is fully shown).
  void level(int n);
  void golevel();              // moves level select away, arms the in-level buttons
  void shownum();              // the level button flies to the goal display; the board follows
  void setgoalnum(int goal);   // the Goal Number spins in on the goal display
  void changemenu(int stars);  // the level's button in level select, "CLEARLEVEL"
  void showwin();              // the win panel with the level's fact, then the win overlay
  void hidewin();              // slides the win panel away
  void createstar();           // the three-star win's star burst (tags 555 to 654)
  void runstar(qe::Sprite* sprite, int sector);
  void clearstar();
  void callnextlevel();        // a tap on the win overlay continues to the next level
  void callregame();           // the Restart button rebuilds the current level
  void callhome();             // the Home button leaves the level for the main menu
  // "GAMEPLAY", the ad policy's play counter, changed by delta and never below 0.
  void addgameplay(int delta);

  // --- Level select (levels/select/) ---
  void callclassic();  // the classic button: the group menu
  void calleasy();     // group buttons: the level grid of group 1, 2, 3, 4
  void callnormal();
  void callhard();
  void callultra();
  void callright();  // next page (right arrow, a swipe to the left)
  void callleft();   // previous page (left arrow, a swipe to the right)
  // g = 1..4 closes group g's grid back to the group menu; 5 the group menu to the title.
  void closestage(int g);
  void setsn();  // the first page of each group, from "CLEARLEVEL"
  void showstarnum(int g);  // g = 1..4 the group's star total; 5 hides it
  // MenuSprite::changestar on level n's button.
  void changebuttonstar(int n, int stars);
  // Level n's button gets the open look ("menu4.png", MenuSprite::changenumbercolor).
  void openlevelbutton(int n);
  // The level buttons, page arrows and level-select layers move up by the screen height in
  // 0.3 s and the group buttons hide (starting a level).
  void hidestages();
  // Where level n's button stands on the screen.
  qe::Vec2 levelbuttonplace(int n) const;
  // Builds the level grid once (the loading step).
  void buildLevelSelect();

  // --- Guides and tips (levels/guides/) ---
  void checktip();      // opens the tip page of a card kind met for the first time
  void calltip(int k);  // opens the tips panel at page k, holding the swipes until it closes
  void callstar();      // the main menu's stars-and-tips icon: the tips book at its cover
  void callnexttip();   // turns to the next page (after page 17 the cover)
  void calllasttip();   // turns to the previous page (before the cover page 17)
  void callclosetip();  // closes the panel; the first tip of level 1 hands over to its guide
  void yindao(int g);   // first-time guide g (1, 2): frames, then the arrow; guided play
  void showframe(int g);  // guide g's highlight frames, blinking for 5 s; the swipes wait
  // Ends any guide at once: no pending guide step, no frames, no guided play (time mode).
  void endguide();

  // --- Time-mode puzzles (timemode/puzzle/) ---
  void calltimemode();  // the title's time-mode button: enters time mode, the first puzzle
  // The next puzzle and its entrance (the two ints are unused): after a solved puzzle, the
  // same number again (redo, the return from the background), or a new game (redo and new
  // game: play again).
  void calltimenext(int, int, bool redo, bool newGame);

  // --- Time-mode clock, extra time and results (timemode/) ---
  // update(float) is the clock's tick.
  void timemodesuccess();        // 0.6 s after a solved puzzle: bonus time, the next puzzle
  void addtime(int seconds);     // pauses the clock, counts the seconds up, resumes at 3.5 s
  void moretime();               // the extra-time offer at time up
  void addmoretime();            // its video button
  void quitmoretime(int k);      // 1 skipped, 2 the video paid: the offer closes
  void showtimewin();            // the results: solved puzzles, the best, the rank
  void hidetimewin();            // removes the results
  bool gettimemodelose() const;  // the results wait for an interstitial to close
  void settimemodelose(bool pending);
  void restartTimeGame();  // the Restart button in a time game: the puzzle again, or play again
  void grantExtraTime();   // the extra-time video paid (reward kind 6)
  void leaveTimeMode();    // Home: time mode ends and no step of its game runs any more

  // --- Coins, hints and IQ (economy/) ---
  int gethint();             // the coin units ("HINTSS" decoded); one unit shows as 10 coins
  void sethint(int delta);   // adds delta units to "HINTSS" at once
  void pophint();            // the Hint button opens the hint panel
  void callhint(int units);  // 5, 10, 15: a hint bought with coins; 4: a hint paid by a video
  void chint();              // closes the hint panel without buying
  void callrewardhint();     // the hint panel's video button
  void addiq();              // the reward step of a win: stars, IQ and coins
  void callreward(int kind);    // pays a finished rewarded video's reward
  int getrewardnumber() const;  // the reward kind the playing video pays
  // Records what the video about to be requested pays, with the level it was asked in.
  void setpendingreward(int kind);
  void clearpendingreward();
  // Coins fly to the coin icon and are added; `paid`: the caller has saved them already, so
  // only the fly-in and the count-up run.
  void showaddcoin(int kind, bool paid = false);
  // A rewarded video that will not pay (closed early, or it could not play): the pending
  // reward is dropped and the screen that asked for it lets the player go on.
  void dropReward();
  // The host lacks the video method: the offer goes ahead (its reward stays pending), but a
  // screen that waits for the video to end lets the player go on.
  void rewardWithoutVideo();
  // Counts a coin label from units (x 10 coins) by delta units in ten steps of 0.1 s.
  void runlabel(qe::Label* label, int units, int delta);
  // --- Level coins and collecting three stars (economy/levelcoins/) ---
  void showget();        // the level-coin button, with its roulette when it can be taken
  void setrandomnum();   // fills the multiplier table; its tenth entry is this win's N
  void showrandomcoin(); // the roulette: ten frames on the offer's label, slowing down
  void callget();        // the level-coin button: 20 x N coins (a video from the second time)
  void showcollect();    // the offer to collect the missing stars by video
  void callcollect();    // its video button
  void callskipcollect(int k);  // closes the offer: 1 skipped, 2 paid
  void paylevelcoins();  // what a finished level-coin video (or the free first offer) pays
  void paycollect();     // what a finished collect video pays: the missing stars

  // --- Daily bonus (economy/daily/) ---
  void checkdaily();        // at every start: opens the panel when a bonus is due
  bool uptimeover10min();   // the uptime and cheat guard: true when the check may go on
  int comparedate();        // today against the last bonus day: 1 earlier, 2 same, 3 later
  std::string getToday();   // "%d%02d%02d"; empty when the date cannot be told
  void setTomorrow();       // the last bonus day = today, and the day after it
  void showdaily();         // opens the panel; the grant follows 1 s later
  void callgetdaily();      // pays the day's bonus
  void upcheckgetdaily(float dt);  // every 0.5 s until a video is ready
  void calldoublecoin();    // the doubling button: a video pays the day once more
  void quitdaily();         // the skip button; 3 s after the doubled coins
  // The doubling video paid (reward kind 5), or will not pay.
  void dailyDoublePaid();
  void dailyVideoLost();
  // A start that goes straight past the title screen (the desktop command's --level, --board,
  // --shop, --store): a panel that has not paid yet closes at once; the bonus stays due.
  void putDailyAside();

  // --- Decorations (economy/decorations/) ---
  void callzs();               // builds and opens the shop
  void callzsbg();             // the backgrounds tab
  void callzscard();           // the card-faces tab
  void callzsmenu(int category, int item);  // buys or chooses an item
  void callclosezs();          // closes the shop
  void changeback(int k);      // 0 a level or time game starts, 1 home, 2 only the flash

  // --- Coin store (economy/store/) ---
  void callstore(int origin);  // opens the coin store (0 from the hint panel, 1 from the menu)
  void callstorecoin();        // the store's video button: 100 coins for a video
  void cstore();               // closes the coin store

  // --- Ads and analytics (shell/ads/) ---
  void showads(int kind);  // AdKind: 1 banner, 2 interstitial, 3 rewarded video, 4 before results
  void checkbanner(float dt);  // the banner poll, every 2 s while a level waits for its banner
  void stopbannerpoll();
  // Analytics events through the host ("normalevent", "cs1event", "cs2event").
  void logflurry(const std::string& name);
  void logflurry(const std::string& name, const std::string& value, const std::string& param);
  void logflurry(const std::string& name, const std::string& value1, const std::string& param1,
                 const std::string& value2, const std::string& param2);

  // --- Main menu, sound and music (shell/menu/, shell/hud/MainScene_music.cpp) ---
  void callmenu();            // the menu button: opens the menu bar
  void callmenu1();           // the opening's second stage, when the button's pulse ends
  void closemenu(int flag);   // closes the bar: 0 the close icon ("popout.mp3"), 1 silently
  void callvo();              // the sound icon: "VOL" and the volumes
  // Chooses the level music track k (1..4): preloads "game" + k + ".mp3".
  void changebackm(int k);
  // Slide the title buttons (callbutton: the touch buttons, switched off and on) and their
  // labels (callmodebutton) for `kind`: 1 the group set in, 2 out, 3 the mode set in, 4 out.
  void callbutton(int kind);
  void callmodebutton(int kind);
  // Built by the loading step: the menu bar with the menu button, and the title buttons.
  void buildMenuBar();
  void buildTitleButtons();
  // No panel covers the title screen: the bar and the title buttons take presses.
  bool titleMenuFree() const;
  // A panel over the title screen (daily bonus, decorations, tips book) holds the bar and the
  // title buttons while it is open.
  void setTitlePanelOpen(bool open);
  // A level or time game starts: the bar becomes the level's (doors apart, no menu button);
  // Home brings back the title face and the mode buttons.
  void titleLeaves();
  void titleReturns();
  // A group's label goes to the title place over its grid, and back when the grid closes.
  void raiseGroupLabel(int g);
  void lowerGroupLabel(int g);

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

  // --- Language (shell/language/) ---
  void chooselang();  // "SETLANG", else the device language; then loadtxt()
  int checklang();
  void loadtxt();
  void calllang();
  void setfactlabel(int level);  // the win panel's fact label for `level`, hidden

  // --- Share and rate (shell/share/) ---
  void callshare1();    // the tips book's share button: the host shares the game's text
  void callrate();      // the rate button: this game's store page
  void calltmpvq();     // the other game's button: that game's store page
  // The time-mode results' share button: a flash, "screenshot.png" captured, then the host
  // shares it with the puzzle counter. A press while a capture is pending is ignored.
  void callwinshare();
  // After every classic win: at levels 40, 80 and 120, once each ("FIRST40WIN" ...), the
  // host's rating prompt.
  void poprate();

  // --- Logo and decorative animations (shell/logo/) ---
  void createlogo();  // the title logo's pieces in the language (none while in a level)
  void runlogo();     // their fade-in, then each piece's endless colour play
  void logomove(qe::Node* piece);  // one step of a piece's colour play; re-arms itself
  void clearlogo(int immediate);   // 1 removes the logo at once, 0 fades it out first
  // The three rings pulsing behind a won board (ring 1 now, c2 0.3 s and c3 0.6 s later), and
  // their removal; for 1 s after it no ring leaves an echo.
  void createRainbow();
  void c2();
  void c3();
  void clearRainbow();

  // State, grouped by subsystem.
  LayoutState layout;
  TouchState touch;
  BoardState board;
  HintState hint;
  StartupModeState startup;
  LevelFlowState flow;
  LevelSelectState select;
  TimeModeState timeMode;
  ScreenNodes screens;
  PendingCalls calls;
  EconomyState economy;
  GuideState guides;
  LevelCoinState levelCoins;
  DailyState daily;
  DecorationState decorations;
  // Start-up modes' touch handlers and the language (see the sections above).
  StartupTouchState startupTouch;
  LanguageState language;
  MusicState music;
  MenuState mainMenu;
  ShareState share;
  LogoState logo;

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
