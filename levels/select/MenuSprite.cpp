/*
 * Draws one level button: a picture with a star rating and a number on top, both children of the
 * picture so that they move and scale with it. The open state and the rating come from the
 * settings, read for a single button or gathered in one pass for a whole grid and handed to
 * createMenuSprite(). Later calls swap textures, text and colours on the same three nodes; nothing
 * here writes to the settings.
 */
#include "levels/select/MenuSprite.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/store/SettingsStore.h"
#include "levels/flow/FlowSupport.h"
#include "levels/select/LevelGrid.h"
#include "shell/Look.h"
#include "shell/settings/SavedKeys.h"

namespace {

constexpr qe::Color4B kOpenColor = look::kText4;
constexpr qe::Color4B kLockedColor = look::kUnavailable4;
constexpr char kFont[] = "Nanami-Thin.otf";
constexpr float kFontSize = 80;
constexpr float kLabelHeight = 3.1f / 7;  // of the picture's height
constexpr float kGoalScale = 1.5f;

int savedInt(std::string_view key) {
  const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  return store ? store->getInt(key) : 0;
}

std::string_view starPicture(int stars) {
  static constexpr std::array<std::string_view, 4> kPictures{"menustar0.png", "menustar1.png",
                                                             "menustar2.png", "menustar3.png"};
  // A value outside 0 to 3, such as 4, shows the picture for no stars instead of indexing past the
  // array.
  return kPictures[stars < 1 || stars > 3 ? 0 : static_cast<std::size_t>(stars)];
}

// "LEVELSTARS" + level for every level of the grid, spelt once (a grid is built per scene).
const std::array<std::string, LevelGrid::kLevels + 1>& levelStarsKeys() {
  static const std::array<std::string, LevelGrid::kLevels + 1> kKeys = [] {
    std::array<std::string, LevelGrid::kLevels + 1> keys;
    for (int n = 1; n <= LevelGrid::kLevels; ++n) {
      keys[static_cast<std::size_t>(n)] = settings::keys::levelStarsKey(n);
    }
    return keys;
  }();
  return kKeys;
}

}  // namespace

int MenuSprite::savedStars(int level) {
  // The key table covers levels 1 to 160 only, so other numbers have their key spelt on the spot.
  if (level < 1 || level > LevelGrid::kLevels) return savedInt(settings::keys::levelStarsKey(level));
  return savedInt(levelStarsKeys()[static_cast<std::size_t>(level)]);
}

std::array<int, 161> MenuSprite::savedStarsOfEveryLevel() {
  static_assert(LevelGrid::kLevels + 1 == 161);
  // Starts at zero, so levels without a usable entry count as having no stars.
  std::array<int, 161> stars{};
  const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  if (!store) return stars;
  // The ratings' keys lie together in the store's order; each one that is a level's own key
  // ("LEVELSTARS7", not "LEVELSTARS07") and holds an int is that level's, as getInt reads it.
  constexpr std::string_view kPrefix = "LEVELSTARS";
  const qe::SettingEntries& entries = store->entries();
  for (auto it = entries.lower_bound(kPrefix);
       it != entries.end() && std::string_view(it->first).starts_with(kPrefix); ++it) {
    const std::string_view digits = std::string_view(it->first).substr(kPrefix.size());
    int level = 0;
    const char* end = digits.data() + digits.size();
    // More than three digits cannot name a level up to 160, and the parse must use up all the
    // characters, which drops a key such as LEVELSTARS7x.
    if (digits.size() > 3 || std::from_chars(digits.data(), end, level).ptr != end) continue;
    // A key that is just the prefix leaves nothing to parse and passes the test above with level
    // still 0; it is dropped here.
    if (level < 1 || level > LevelGrid::kLevels) continue;
    if (it->first != levelStarsKeys()[static_cast<std::size_t>(level)]) continue;
    if (const int* value = std::get_if<int>(&it->second)) {
      stars[static_cast<std::size_t>(level)] = *value;
    }
  }
  return stars;
}

bool MenuSprite::isOpen(int n) { return n <= flowsupport::clearLevel() + 1; }

qe::Ptr<MenuSprite> MenuSprite::createMenuSprite(int n, float x, float y) {
  return createMenuSprite(n, x, y, isOpen(n), savedStars(n));
}

qe::Ptr<MenuSprite> MenuSprite::createMenuSprite(int n, float x, float y, bool open, int stars) {
  qe::Ptr<MenuSprite> button = makeNode<MenuSprite>();
  if (button) button->build(n, x, y, open, stars);
  return button;
}

void MenuSprite::build(int n, float x, float y, bool open, int stars) {
  number_ = n;
  setPosition(x, y);
  picture_ = qe::Sprite::create(open ? "menu4.png" : "menu5.png");
  addChild(picture_);

  const qe::Size size = picture_->getContentSize();
  star_ = qe::Sprite::create(starPicture(stars));
  star_->setPosition(size.width / 2, size.height / 2);
  picture_->addChild(star_, 1);

  // Coloured before the number is set, so the number is rendered once.
  label_ = qe::Label::createWithTTF("", kFont, kFontSize);
  label_->setTextColor(open ? kOpenColor : kLockedColor);
  label_->setString(std::to_string(n));
  // Places of the children count in the picture's own units: a picture 280 high puts the number at
  // 280 * 3.1 / 7 = 124.
  label_->setPosition(size.width / 2, size.height * kLabelHeight);
  picture_->addChild(label_, 2);
}

void MenuSprite::setgoalnum(int goal) {
  number_ = goal;
  picture_->setTexture("goalnum.png");
  picture_->setScale(kGoalScale);
  // Read after the texture change, since the new picture may differ in size and the star and
  // number have to be placed on it afresh.
  const qe::Size size = picture_->getContentSize();
  star_->setPosition(size.width / 2, size.height / 2);
  label_->setPosition(size.width / 2, size.height * kLabelHeight);
  label_->setString(std::to_string(goal));
  label_->setTextColor(kLockedColor);
}

void MenuSprite::changestar(int k) {
  // A rating of 1 to 3 is shown as given, without looking at the settings. Any other k clears the
  // stars only when none are saved: with 2 saved, k = 0 leaves the picture alone.
  if (k >= 1 && k <= 3) {
    star_->setTexture(starPicture(k));
  } else if (savedStars(number_) == 0) {
    star_->setTexture(starPicture(0));
  }
}

void MenuSprite::hidestar() { star_->setVisible(false); }

void MenuSprite::changenumbercolor() { label_->setTextColor(kOpenColor); }

void MenuSprite::unlock() {
  picture_->setTexture("menu4.png");
  changenumbercolor();
}
