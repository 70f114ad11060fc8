#pragma once
// The tips panel and book: a background that fades in and out, and a sheet that slides in
// from the left and out to the right by 1240 units, holding the page picture, the page text,
// the cover (the book's page 0) and the previous, next and close buttons. While it is open it
// takes every touch that its buttons do not, so nothing under it can be played.
// The scene decides which page is shown and what the buttons do.

#include <functional>

#include "engine/Node.h"
#include "shell/Look.h"

namespace qe {
class EventListenerTouchOneByOne;
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace qe

class TipsBook : public qe::Node {
 public:
  struct Handlers {
    std::function<void()> previous;
    std::function<void()> next;
    std::function<void()> close;
  };
  // `centre` is the visible area's centre; `textY` the height of the page text's centre.
  static qe::Ptr<TipsBook> create(qe::Vec2 centre, float textY, Handlers handlers);

  static constexpr int kPages = 17;
  static constexpr float kSlide = look::kPanelSlide;
  static constexpr float kSlideTime = 0.65f;

  // Opens at `page` (0 the cover) in language `lang`: the background fades in over 0.5 s and
  // the sheet slides in.
  void open(int page, int lang);
  // Shows page 1..17 (its picture and text), or the cover for 0.
  void showPage(int page, int lang);
  // The next (or previous) button moves 30 units outwards and back, 0.15 s each way.
  void nudge(bool next);
  // The background fades out in 0.3 s and the sheet slides out; then everything is hidden
  // and put back, and `done` runs.
  void close(std::function<void()> done);
  bool isOpen() const { return open_; }

  qe::Sprite* background() const { return background_.get(); }
  qe::Node* sheet() const { return sheet_.get(); }
  qe::Sprite* picture() const { return picture_.get(); }
  qe::Label* text() const { return text_.get(); }
  qe::Node* cover() const { return cover_.get(); }
  qe::MenuItemImage* previousButton() const { return previous_.get(); }
  qe::MenuItemImage* nextButton() const { return next_.get(); }
  qe::MenuItemImage* closeButton() const { return close_.get(); }

 protected:
  TipsBook(qe::Vec2 centre, float textY, Handlers handlers);
  bool init() override;
  friend class qe::Node;

 private:
  qe::Vec2 centre_;
  float textY_;
  Handlers handlers_;
  qe::Ptr<qe::Sprite> background_;  // "showtipb.png"
  qe::Ptr<qe::Node> sheet_;
  qe::Ptr<qe::Sprite> picture_;     // "showtip<k>.png"
  qe::Ptr<qe::Label> text_;
  qe::Ptr<qe::Node> cover_;         // "tipb.png" and whatever the cover screen adds to it
  qe::Ptr<qe::MenuItemImage> previous_;
  qe::Ptr<qe::MenuItemImage> next_;
  qe::Ptr<qe::MenuItemImage> close_;
  qe::Ptr<qe::Menu> menu_;
  qe::Ptr<qe::EventListenerTouchOneByOne> blocker_;
  bool open_ = false;
};
