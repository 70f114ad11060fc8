/*
 * Fades one shared sprite in and out behind panels; either call first stops the sheet's running
 * actions, so a sheet lifted again during a fade-out is not hidden by that fade's last step.
 */
#include "shell/hud/WhiteSheet.h"

#include "engine/Sprite.h"
#include "engine/actions/Actions.h"

namespace whitesheet {

void fadeIn(qe::Sprite& sheet, int z) {
  sheet.stopAllActions();
  sheet.setLocalZOrder(z);
  sheet.setVisible(true);
  sheet.setOpacity(0);
  sheet.runAction(qe::FadeIn::create(0.5f));
}

void fadeOut(qe::Sprite& sheet) {
  sheet.stopAllActions();
  qe::Sprite* target = &sheet;
  sheet.runAction(qe::Sequence::create(qe::FadeOut::create(0.3f), qe::CallFunc::create([target] {
                                         target->setVisible(false);
                                         target->setLocalZOrder(kRestZ);
                                       })));
}

}  // namespace whitesheet
