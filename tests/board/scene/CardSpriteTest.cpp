// A card's look follows its attributes and the order of the setter calls.

#include <gtest/gtest.h>

#include <string>

#include "board/CardSprite.h"
#include "engine/Label.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

// Runs each test on a freshly laid 3 x 3 grid, mostly on its middle card.
class CardSpriteTest : public GameTest {
 protected:
  CardSpriteTest() { scene->setxy(3, 3); }
  // Looks the card up at each call, so no reference is kept across a new layout.
  CardSprite& c() { return card(1, 1); }
  std::string texture() { return c().getCardLayer()->getTextureName(); }
};

// The setall arguments, then the face texture and which of the two overlays, lock or countdown,
// should be visible.
struct SetallCase {
  const char* name;
  int number, block, lock, color, run, count;
  const char* texture;
  bool lockShown;
  bool countdownShown;
};

TEST_F(CardSpriteTest, SetallGivesEachCardKindItsLook) {
  const SetallCase cases[] = {
      {"plain 5", 5, 0, 0, 0, 0, 0, "cardb2.png", false, false},
      {"colour 2", 5, 0, 0, 2, 0, 0, "cardb6.png", false, false},
      {"block", 0, 1, 0, 0, 0, 0, "cardb3.png", false, false},
      {"locked 7", 7, 0, 1, 0, 0, 0, "cardb2.png", true, false},
      {"tinter 1", 0, 0, 0, 0, 6, 0, "cardb25.png", false, false},
      {"tinter 3", 0, 0, 0, 0, 8, 0, "cardb27.png", false, false},
      {"deletion", 0, 0, 0, 0, 1, 0, "cardb12.png", false, false},
      {"square", 0, 0, 0, 0, 2, 0, "cardb8.png", false, false},
      {"cube", 0, 0, 0, 0, 3, 0, "cardb9.png", false, false},
      {"plus one", 0, 0, 0, 0, 4, 0, "cardb10.png", false, false},
      {"minus one", 0, 0, 0, 0, 5, 0, "cardb11.png", false, false},
      {"countdown 4", 4, 0, 0, 0, 0, 2, "cardb2.png", false, true},
      {"empty", 0, 0, 0, 0, 0, 0, "cardb1.png", false, false},
  };
  // One sprite goes through the whole table, so leftovers must be removed between rows. The zeros
  // empty the card, and lock and block are cleared by their own setters so that the locked 7, for
  // instance, does not pass its lock on to the tinter.
  for (const SetallCase& k : cases) {
    SCOPED_TRACE(k.name);
    c().setall(0, 0, 0, 0, 0, 0);
    c().setLock(false);
    c().setBlock(false);
    c().setall(k.number, k.block, k.lock, k.color, k.run, k.count);
    EXPECT_EQ(texture(), k.texture);
    // A counting card is locked too, yet its lock image stays hidden and the countdown image is
    // shown instead. The image therefore does not simply mirror getLock().
    EXPECT_EQ(c().getLockImage()->isVisible(), k.lockShown);
    EXPECT_EQ(c().getCountdownImage()->isVisible(), k.countdownShown);
  }
}

// The label shows the card's value, 4, while the remaining count is told by the image:
// countdown2.png, then countdown1.png. The second tick reaches 0, hides the image and releases the
// card with its plain face.
TEST_F(CardSpriteTest, CountdownCardIsBlockedAndLockedAndShowsItsCount) {
  c().setall(4, 0, 0, 0, 0, 2);
  EXPECT_TRUE(c().getBlock());
  EXPECT_TRUE(c().getLock());
  EXPECT_EQ(c().getCountdownImage()->getTextureName(), "countdown2.png");
  EXPECT_EQ(c().getLabel()->getString(), "4");
  c().countdown();
  EXPECT_EQ(c().getCountdownImage()->getTextureName(), "countdown1.png");
  c().countdown();
  EXPECT_FALSE(c().getCountdownImage()->isVisible());
  EXPECT_FALSE(c().getBlock());
  EXPECT_FALSE(c().getLock());
  EXPECT_EQ(texture(), "cardb2.png");
}

// Laying out a finished rules card takes a different route from calling the setters one by one,
// and both must end in the same look. In particular the lock flag that comes with the count must
// not bring up the lock image.
TEST_F(CardSpriteTest, ALaidOutCountdownCardLooksAsSetallMakesIt) {
  rules::Card counting;
  counting.setall(4, 0, 0, 0, 0, 2);
  c().takeCard(counting);
  EXPECT_EQ(texture(), "cardb2.png");
  EXPECT_FALSE(c().getLockImage()->isVisible());
  EXPECT_TRUE(c().getBlock());
  EXPECT_EQ(c().card(), counting);
}

// Face, label and decoration must all follow the reset; a leftover decoration would make an empty
// cell look occupied.
TEST_F(CardSpriteTest, SetNumberZeroMakesAColorCardAnEmptyWhiteCell) {
  c().setall(5, 0, 0, 3, 0);
  c().setNumber(0);
  EXPECT_EQ(c().getColor(), 0);
  EXPECT_EQ(texture(), "cardb1.png");
  EXPECT_EQ(c().getLabel()->getString(), "");
  EXPECT_FALSE(c().getDecoration()->isVisible());
}

// The scale depends on the number of digits, and the minus sign is not counted: -10 is drawn at
// the size of 99, while 100 takes the next smaller step. The horizontal scale is slightly larger
// than the vertical one throughout.
TEST_F(CardSpriteTest, NumberLabelsShrinkWithTheirMagnitude) {
  struct Case {
    int n;
    float uniform, horizontal;
    const char* text;
  };
  // The cases sit on both sides of the step from two digits to three and end with a ten-digit
  // negative value, the longest text an int can need.
  const Case cases[] = {{-7, 1.3f, 1.4f, "-7"},       {-10, 1.2f, 1.29f, "-10"},
                        {99, 1.2f, 1.29f, "99"},      {100, 0.9f, 0.97f, "100"},
                        {-1000, 0.72f, 0.77f, "-1000"}, {12345, 0.6f, 0.64f, "12345"},
                        {100000, 0.5f, 0.54f, "100000"}, {-1794967296, 0.388f, 0.42f, "-1794967296"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.n);
    c().setNumber(k.n);
    EXPECT_EQ(c().getLabel()->getString(), k.text);
    EXPECT_FLOAT_EQ(c().getLabel()->getScaleY(), k.uniform);
    EXPECT_FLOAT_EQ(c().getLabel()->getScaleX(), k.horizontal);
  }
}

TEST_F(CardSpriteTest, FractionsKeepTheSignOnTheNumeratorAndCountAsNumberCards) {
  struct Case {
    int a, b, fenzi, fenmu;
  };
  const Case cases[] = {{3, -4, -3, 4}, {-3, -4, 3, 4}, {0, -4, 0, -4}, {1, 2, 1, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + "/" + std::to_string(k.b));
    // A plain number between the cases takes the previous fraction away, so each one starts from
    // the same state.
    c().setNumber(9);
    c().setFenshu(k.a, k.b);
    EXPECT_EQ(c().getFenzi(), k.fenzi);
    EXPECT_EQ(c().getFenmu(), k.fenmu);
    // For a fraction getNumber() returns the marker, not the 9 set before, so code that needs the
    // value must look at getFenshu() first.
    EXPECT_EQ(c().getNumber(), 5201314);
    EXPECT_EQ(c().getNumeratorLabel()->getString(), std::to_string(k.fenzi));
    EXPECT_EQ(c().getDenominatorLabel()->getString(), std::to_string(k.fenmu));
    EXPECT_EQ(c().getLabel()->getString(), "");
    EXPECT_TRUE(c().getFractionBar()->isVisible());
    EXPECT_FLOAT_EQ(c().getNumeratorLabel()->getScaleX(), 0.75f);
  }
  // Going back to a number has to clear the bar and the two small labels as well, or they would be
  // drawn over the new value.
  c().setNumber(2);
  EXPECT_FALSE(c().getFenshu());
  EXPECT_FALSE(c().getFractionBar()->isVisible());
  EXPECT_EQ(c().getNumeratorLabel()->getString(), "");
}

// setCount also blocks and locks the card, and those flags are removed to leave the count alone.
// Adding a function then fills the cell, which shows that the earlier false came from the missing
// content.
TEST_F(CardSpriteTest, ABareCountdownIsNotFilled) {
  c().setCount(2);
  c().setBlock(false);
  c().setLock(false);
  EXPECT_FALSE(c().isfilled());
  c().setRun(4);
  EXPECT_TRUE(c().isfilled());
}

// The lock image follows the lock and not the colour: it survives the change to white and goes
// when the lock is released.
TEST_F(CardSpriteTest, LockedCardKeepsItsLockImageWhenRedrawnWhite) {
  c().setall(7, 0, 1, 2, 0);
  EXPECT_EQ(texture(), "cardb6.png");
  c().setColor(0);
  EXPECT_TRUE(c().getLockImage()->isVisible());
  EXPECT_EQ(texture(), "cardb6.png");  // the white redraw of a Locked Card keeps its texture
  c().setLock(false);
  EXPECT_FALSE(c().getLockImage()->isVisible());
}

// A background cell is a CardSprite as well and reuses its parts: the card layer shows the area or
// channel, and the countdown image serves as the gear.
TEST_F(CardSpriteTest, BackgroundCellsShowAreasChannelsAndGears) {
  CardSprite& bg = scene->backgroundAt(0, 0);
  const float b = CardSprite::backgroundSize(3);
  EXPECT_EQ(bg.getCardLayer()->getTextureName(), "cardb99.png");
  bg.setBGColor(2);
  EXPECT_EQ(bg.getCardLayer()->getTextureName(), "cardb16.png");
  EXPECT_FLOAT_EQ(bg.getCardLayer()->getContentSize().width, b);
  // The area colour 2 is still set at this point, and the channel's texture takes the place of the
  // area's. The second argument 1 makes it a Rotation Channel, which shows the gear.
  bg.setBGfx(2, 1);
  EXPECT_EQ(bg.getCardLayer()->getTextureName(), "bgfx2.png");
  EXPECT_TRUE(bg.getBGgear());
  EXPECT_TRUE(bg.getCountdownImage()->isVisible());
  EXPECT_EQ(bg.getCountdownImage()->getTextureName(), "bggear.png");
  bg.setBGfx(1, 0);
  EXPECT_FALSE(bg.getCountdownImage()->isVisible());
}

// The rule value changes inside the call while the picture follows later. getBGfx() is 2 before a
// frame has run, the layer is still at 0 degrees after 0.15 s, and by 0.36 s it has reached 90,
// with the gear turned -180 the other way.
TEST_F(CardSpriteTest, RotationChannelTurnsAfterItsDelayAndSwitchesAtOnce) {
  CardSprite& bg = scene->backgroundAt(0, 0);
  bg.setBGfx(1, 1);
  const double t0 = runner.now();
  bg.turngear();
  EXPECT_EQ(bg.getBGfx(), 2);
  runner.runUntil(t0 + 0.15);
  EXPECT_NEAR(bg.getCardLayer()->getRotation(), 0, 1e-3);
  runner.runUntil(t0 + 0.36);
  EXPECT_NEAR(bg.getCardLayer()->getRotation(), 90, 1e-3);
  EXPECT_NEAR(bg.getCountdownImage()->getRotation(), -180, 1e-3);
  // An undo arriving while a turn runs still ends at the start angle.
  bg.turngear();
  // The second turn has begun from 90 degrees and is not finished when the undo arrives. The half
  // second after it is long enough for the pictures to settle, back at 90 and not at an angle in
  // between, with the channel value 2 again.
  runner.advance(0.2);
  bg.returngear();
  runner.advance(0.5);
  EXPECT_NEAR(bg.getCardLayer()->getRotation(), 90, 1e-3);
  EXPECT_EQ(bg.getBGfx(), 2);
}

// The expected card sizes fit 173 x 5 / (side + 2): 173 for side 3, about 144.2 for side 4 and
// about 123.6 for side 5.
TEST_F(CardSpriteTest, SizesFollowTheGridSide) {
  EXPECT_FLOAT_EQ(CardSprite::cardSize(3), 173);
  EXPECT_FLOAT_EQ(CardSprite::backgroundSize(3), 196);
  EXPECT_FLOAT_EQ(CardSprite::fontSize(3), 80);
  EXPECT_FLOAT_EQ(CardSprite::cardSize(5), 173.0f * 5 / 7);
  EXPECT_FLOAT_EQ(c().getCardLayer()->getContentSize().width, 173);
  // A new grid side must reach the sprites themselves and not just the static size functions, so
  // the content size is read from a card of the 4 x 4 grid.
  scene->setxy(4, 4);
  EXPECT_FLOAT_EQ(scene->cardAt(0, 0).getCardLayer()->getContentSize().width, 173.0f * 5 / 6);
}

// Item 0 has a file name of its own; the others are "02" followed by the item number in two
// digits, so 3 gives 0203.png and 12 gives 0212.png.
TEST_F(CardSpriteTest, DecorationNamesFollowTheCardFaceInUse) {
  EXPECT_EQ(CardSprite::decorationImage(0), "zscard00.png");
  EXPECT_EQ(CardSprite::decorationImage(3), "0203.png");
  EXPECT_EQ(CardSprite::decorationImage(12), "0212.png");
  // First start wrote item 0 in use: the card face shows its decoration with a value.
  c().setNumber(3);
  EXPECT_TRUE(c().getDecoration()->isVisible());
  EXPECT_EQ(c().getDecoration()->getTextureName(), "zscard00.png");
  // The saved setting holds an encoded item number, so it is written through kDecorationCode. The
  // grid is then laid out again, and the card is fetched anew before its face is checked.
  scene->setIntegerForKey(settings::keys::kZsCardUsed, settings::kDecorationCode.encode(3));
  scene->setxy(3, 3);
  card(1, 1).setNumber(3);
  EXPECT_EQ(card(1, 1).getDecoration()->getTextureName(), "0203.png");
}

// A decoration without an image must not cost the card its face: the decoration stays hidden with
// no texture, and the normal cardb2.png is still drawn.
TEST_F(CardSpriteTest, AMissingDecorationImageShowsThePlainCardFace) {
  scene->setIntegerForKey(settings::keys::kZsCardUsed, settings::kDecorationCode.encode(7));
  scene->setxy(3, 3);  // 0207.png is not among the images
  card(1, 1).setNumber(3);
  EXPECT_FALSE(card(1, 1).getDecoration()->isVisible());
  EXPECT_FALSE(card(1, 1).getDecoration()->hasTexture());
  EXPECT_EQ(card(1, 1).getCardLayer()->getTextureName(), "cardb2.png");
}

// Two very different states, a coloured countdown card and a fraction, are saved from one sprite
// and restored in turn, so each restore has to replace what the other left.
TEST_F(CardSpriteTest, SnapshotsRestoreEveryAttributeInOrder) {
  c().setall(4, 0, 0, 2, 0, 3);
  const rules::CardSnapshot first = c().card().save();
  c().setall(0, 0, 0, 0, 0, 0);
  c().setFenshu(-3, 7);
  const rules::CardSnapshot second = c().card().save();
  // Restoring a snapshot does not clear block or lock, so both are cleared here. That way the true
  // values checked below must come from the restored count of 3.
  c().setNumber(0);
  c().setBlock(false);
  c().setLock(false);
  c().back(first);
  EXPECT_EQ(c().getNumber(), 4);
  EXPECT_EQ(c().getColor(), 2);
  EXPECT_EQ(c().getCount(), 3);
  EXPECT_TRUE(c().getBlock());
  EXPECT_TRUE(c().getLock());
  EXPECT_EQ(c().getCountdownImage()->getTextureName(), "countdown3.png");
  // This restore goes over the counting card. The fraction has to replace the plain 4, so
  // getNumber() reports the marker again.
  c().back(second);
  EXPECT_EQ(c().getNumber(), 5201314);
  EXPECT_EQ(c().getFenzi(), -3);
  EXPECT_EQ(c().getFenmu(), 7);
}

// The wobble moves the card's face, so stopping it at an arbitrary moment must bring back position
// and rotation; otherwise the face would drift from its cell a little with each wobble.
TEST_F(CardSpriteTest, WobbleEndsWhereItStartedAfterStop) {
  qe::Sprite* face = c().getCardLayer();
  const qe::Vec2 home = face->getPosition();
  c().shake();
  c().shake();  // a second call does not start a second loop
  // 0.12 s falls in the middle of the wobble, which proves it was running before the stop is
  // tested.
  runner.advance(0.12);
  EXPECT_NE(face->getPosition(), home);
  c().stopshake();
  runner.advance(1.0);
  EXPECT_NEAR(face->getPositionX(), home.x, 1e-3);
  EXPECT_NEAR(face->getPositionY(), home.y, 1e-3);
  EXPECT_NEAR(face->getRotation(), 0, 1e-3);
  // A loop left over from the second shake() would still be counted here.
  EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace boardtest
