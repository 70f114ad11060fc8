// The board's layers: geometry, building, showing, hiding and disposing of the cards.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/rules/Board.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "shell/settings/SavedKeys.h"

namespace {

constexpr int kGridZ = 11;
constexpr int kGhostZ = 12;
constexpr int kBackgroundZ = 14;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

qe::Ptr<CardSprite> newCard(int pitch, qe::Vec2 p) {
  return CardSprite::createCardSprite(0, false, 0, 0, false, false, 0, pitch, pitch, p.x, p.y);
}

// Removes the four layers and the palette cards from the scene.
void disposeBoard(BoardState& board) {
  // While the whole scene is being taken down the cards go with it: taking each out of the
  // layer's long child list first would only cost a search and a shift per card.
  const qe::Director* director = qe::Director::getInstance();
  const bool detach = !director || !director->isTearingDown();
  const auto drop = [detach](qe::Ptr<CardSprite>& card) {
    if (card && detach) card->removeFromParent();
    card.reset();
  };
  // Every entry of the arrays, not only the current grid size: the size may have changed
  // since the board was built.
  for (BoardState::Grid<CardSprite>* layer :
       {&board.cards, &board.ghosts, &board.movers, &board.backgrounds}) {
    for (auto& column : *layer) {
      for (qe::Ptr<CardSprite>& card : column) drop(card);
    }
  }
  drop(board.extraCard);
  for (qe::Ptr<CardSprite>& card : board.palette) drop(card);
}

}  // namespace

CardSprite& MainScene::cardAt(int column, int row) const { return *board.cards[at(column)][at(row)]; }

CardSprite& MainScene::backgroundAt(int column, int row) const {
  return *board.backgrounds[at(column)][at(row)];
}

// --- Geometry ---

int MainScene::cardPitch() const {
  const int w = static_cast<int>(layout.visibleSize.width);
  const int slots = board.columns + 2;  // one free pitch on each side of the grid
  switch (layout.mode) {
    case 1:
    case 2: return (w - 100) / slots;
    case 3: return (w - (layout.designWidth - 980)) / slots;
    default: return 0;
  }
}

int MainScene::leftMargin() const {
  return layout.mode == 3 ? (layout.designWidth - 1080) / 2 + 50 : 50;
}

qe::Vec2 MainScene::cellCentre(int column, int row) const {
  const int c = cardPitch();
  const int h = static_cast<int>(layout.visibleSize.height);
  const int x = leftMargin() + c / 2 + c * (column + 1);
  const int y = h * 8 / 24 + (c - 76) + row * c;  // the bottom row a third up the screen
  return {static_cast<float>(x), static_cast<float>(y)};
}

// --- Building ---

void MainScene::setxy(int columns, int rows) {
  board.columns = std::clamp(columns, 1, BoardState::kMaxSide);
  board.rows = std::clamp(rows, 1, BoardState::kMaxSide);
  if (qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore()) {
    store->setInt(settings::keys::kXY, board.columns);
  }
  createCardArr(layout.visibleSize);
}

// The geometry reads the visible size kept by init, which is the size every caller passes.
void MainScene::createCardArr(qe::Size /*size*/) {
  // A board still standing is disposed of first, so no card of it stays on the screen.
  disposeBoard(board);
  // The board in play is a fresh empty one of the grid size, as its cards are; the operator
  // slots stay until resetcalnum.
  const std::array<int32_t, 4> operators = board.core.operators();
  board.core.reset(board.columns, board.rows);
  for (int d = rules::kUp; d <= rules::kRight; ++d) board.core.setOperator(d, operators[at(d - 1)]);
  // Nothing of the last board can be undone into this one; its builder saves step 0.
  board.history = rules::History();
  const int c = cardPitch();
  auto buildLayer = [&](BoardState::Grid<CardSprite>& layer, int z) {
    for (int i = 0; i < board.columns; ++i) {
      for (int j = 0; j < board.rows; ++j) {
        qe::Ptr<CardSprite> card = newCard(c, cellCentre(i, j));
        addChild(card, z);
        layer[at(i)][at(j)] = std::move(card);
      }
    }
  };
  buildLayer(board.cards, kGridZ);
  buildLayer(board.ghosts, kGhostZ);
  buildLayer(board.movers, BoardState::kMoverZ);
  buildLayer(board.backgrounds, kBackgroundZ);
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      board.ghosts[at(i)][at(j)]->getCardLayer()->setVisible(false);
      board.movers[at(i)][at(j)]->getCardLayer()->setVisible(false);
      CardSprite& bg = *board.backgrounds[at(i)][at(j)];
      bg.setBGColor(0);
      bg.setBGfx(0);
    }
  }

  // The Extra Card slot: one pitch left of column 0 and one pitch below row 0.
  board.extraCard = newCard(c, cellCentre(-1, -1));
  board.extraCard->getCardLayer()->setVisible(false);
  addChild(board.extraCard, kGridZ);

  // The Selector Card's nine choices (1 to 9) and six cards that are never offered, at half
  // scale above the grid.
  const int h = static_cast<int>(layout.visibleSize.height);
  const int o = leftMargin() + 50 + c / 4;
  const int rowY[3] = {h / 3 + 5 * c - 100, h / 3 + 5 * c - 100 - c / 2, h / 3 + 4 * c - 100};
  for (std::size_t k = 0; k < board.palette.size(); ++k) {
    const int ki = static_cast<int>(k);
    int x = 0;
    int y = 0;
    if (ki < 9) {
      x = o + (ki % 3) * c / 2;
      y = rowY[ki / 3];
    } else {
      const int extra = ki - 9;
      const int offsets[3] = {3 * c, 7 * c / 2, 4 * c};
      x = o + offsets[extra % 3];
      y = rowY[extra / 3];
    }
    qe::Ptr<CardSprite> card = newCard(c, {static_cast<float>(x), static_cast<float>(y)});
    switch (ki) {
      case 9: card->setRun(4); break;     // plus one
      case 10: card->setRun(5); break;    // minus one
      case 11: card->setBlock(true); break;
      case 12: card->setRun(2); break;    // square
      case 13: card->setRun(3); break;    // cube
      case 14: card->setRun(1); break;    // Deletion
      default: card->setNumber(ki + 1); break;
    }
    card->getCardLayer()->setScale(0.5f);
    card->getCardLayer()->setVisible(false);
    addChild(card, kGridZ);
    board.palette[k] = std::move(card);
  }
}

void MainScene::cleanup() {
  // Disposing of the board is what the level flow asks of cleanup between boards, while the
  // layer stays on the screen: its own actions (a win's sequence, a guide waiting), its swipe
  // listener and its screens must keep running, so the node's clean-up (which stops them all)
  // runs only when the engine takes the layer off the screen for good (it has left the
  // running scene: removed from its parent, or the scene torn down).
  disposeBoard(board);
  if (!isRunning()) qe::Layer::cleanup();
}

void MainScene::setBoard(const rules::Board& laid, int goal) {
  setxy(laid.columns(), laid.rows());  // "XY" first: the cards size themselves from it
  board.core = laid;
  board.goal = goal;
  board.step = 0;
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      cardAt(i, j).takeCard(board.core.card(i, j));
      backgroundAt(i, j).takeBackground(board.core.background(i, j));
    }
  }
}

const rules::Board& MainScene::rulesBoard() const { return board.core; }

// --- Showing ---

void MainScene::showarr() {
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      for (CardSprite* card : {&cardAt(i, j), &backgroundAt(i, j)}) {
        qe::Sprite* face = card->getCardLayer();
        face->setVisible(true);
        face->setScale(0);
        face->runAction(qe::ScaleTo::create(0.2f, 1));
      }
    }
  }
  showcal();
  if (!timeMode.active) checktip();
  setinplay(true);  // the board is open to swipes
}

bool MainScene::inplay() const {
  const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  return store != nullptr && store->getBool(settings::keys::kIsStart);
}

void MainScene::setinplay(bool on) {
  if (qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore()) {
    store->setBool(settings::keys::kIsStart, on);
  }
}

void MainScene::hidearr() {
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      for (CardSprite* card : {&cardAt(i, j), &backgroundAt(i, j)}) {
        card->getCardLayer()->setVisible(false);
        card->getCardLayer()->setScale(0);
      }
    }
  }
}

int MainScene::solutionlength() const {
  if (board.level < 0 || board.level >= static_cast<int>(hint.table.size())) return 0;
  const auto& row = hint.table[at(board.level)];
  return static_cast<int>(std::find(row.begin(), row.end(), 0) - row.begin());
}
