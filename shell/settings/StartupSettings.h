#pragma once
// What every start saves before anything reads the settings.

namespace qe {
class SettingsStore;
}

namespace settings {

// Marks the game running ("STOPPEDGAME"); then, unless "FIRSTGAME" reads 1, writes the first
// start's defaults, each flushed: "IQ" 0, "HINTSS" 0 units, "FIRSTGAME" 1, the first
// background and card face owned ("ZSMENU0100", "ZSMENU0200") and in use ("ZSNOWUSED",
// "ZSCARDUSED").
void writeStartupSettings(qe::SettingsStore* store);

}  // namespace settings
