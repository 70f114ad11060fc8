#pragma once
// The one game layer. It lives for the whole process and owns every screen node, the four
// card layers of the board, all game state and every timer. Its member functions live in the
// folder of the subsystem they belong to (board/, levels/, timemode/, economy/, shell/); its
// state is grouped in one struct per subsystem.

#include <string>

#include "app/LayoutState.h"
#include "board/BoardState.h"
#include "engine/Node.h"
#include "levels/LevelFlowState.h"
#include "timemode/TimeModeState.h"

namespace qe {
class Touch;
class Event;
}  // namespace qe

class MainScene : public qe::Layer {
 public:
  // The scene holding the one MainScene layer; empty when the layer fails to initialise.
  static qe::Ptr<qe::Scene> createScene();
  // The single instance (the host bridge reaches the game only through it).
  static MainScene* getMain();

  ~MainScene() override;
  bool init() override;
  void cleanup() override;     // disposes of the board's nodes
  void update(float dt) override;  // per-frame: the time-mode clock

  // --- Touch (app/) ---
  bool onTouchBegan(qe::Touch* touch, qe::Event* event);
  void onTouchEnded(qe::Touch* touch, qe::Event* event);

  // --- Board (board/) ---
  void createCardArr(qe::Size size);
  void setxy(int columns, int rows);
  void showarr();
  void hidearr();
  bool moveUp();
  bool moveDown();
  bool moveLeft();
  bool moveRight();
  void countdown();
  void checkwin();
  void changestepnow();
  void savea(int step);
  void callundo();

  // --- Settings (shell/) ---
  void setIntegerForKey(const char* key, int value);
  int getIntegerForKey(const char* key);
  void setStringForKey(const char* key, const std::string& value);
  std::string getStringForKey(const char* key);

  // Screens (shell/): builds every screen node once.
  void loading();

  // State, grouped by subsystem.
  LayoutState layout;
  TouchState touch;
  BoardState board;
  HintState hint;
  StartupModeState startup;
  LevelFlowState flow;
  TimeModeState timeMode;

 protected:
  MainScene();
  friend class qe::Node;

 private:
  static MainScene* m_staticSelf;
};
