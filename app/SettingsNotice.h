#pragma once
// A short notice over the bottom of the screen when the saved settings have a problem (a
// damaged file kept aside, a save that failed): the message on a light panel, above every
// other node. It takes no touches and goes by itself after a few seconds; a newer notice
// replaces one still shown. Each platform's start-up routes the store's problem reports here
// and to its own log (AppDelegate does both).

#include <string>

#include "engine/Node.h"

namespace settingsnotice {

inline constexpr float kShownSeconds = 5;  // fully shown, then it fades for half a second
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr char kNodeName[] = "settingsNotice";

class SettingsNotice : public qe::Node {
 public:
  static qe::Ptr<SettingsNotice> create(const std::string& message, float width);

  // The panel behind the text: a plain quad with no texture, which backends fill with the
  // tint.
  void draw(DrawContext& ctx, const qe::Affine& world, qe::Color4B look) override;

 protected:
  SettingsNotice(std::string message, float width);
  bool init() override;
  friend class qe::Node;

 private:
  std::string message_;
  float width_;
};

// Shows `message` on the running scene; nothing when no scene runs.
void show(const std::string& message);

// The notice shown now on the running scene, or null.
qe::Node* current();

}  // namespace settingsnotice
