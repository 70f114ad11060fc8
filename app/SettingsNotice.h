#pragma once
// A short notice over the bottom of the screen when the saved settings have a problem (a
// damaged file kept aside, a save that failed). It takes no touches and goes by itself after
// a few seconds; a newer notice replaces one still shown. Each platform's start-up routes the
// store's problem reports here and to its own log (see SettingsStore::setProblemReporter).

#include <string>

namespace qe {
class Node;
}

namespace settingsnotice {

inline constexpr float kShownSeconds = 5;  // fully shown, then it fades for half a second
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr char kNodeName[] = "settingsNotice";

// Shows `message` on the running scene; nothing when no scene runs.
void show(const std::string& message);

// The notice shown now on the running scene, or null.
qe::Node* current();

}  // namespace settingsnotice
