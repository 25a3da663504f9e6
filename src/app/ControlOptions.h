// config.json: the control options, the colours and the window positions, read at start and written when the
// main window closes and the control options are applied.
#pragma once

namespace App {

void LoadControlOptions();
void SaveControlOptions();

} // namespace App
