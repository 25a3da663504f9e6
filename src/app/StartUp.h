// Start-up: the wiring the core's modules need before anything else runs, done explicitly rather than by static
// initialisers of the library, and the application object's Open event. main calls both; every test's fresh
// program calls the wiring.
#pragma once

namespace App {

// The colours at their defaults, new units placed at the map cursor, the depth readout reading the map models
// and the scenario files as the savers of the closing window and the turn cycle. Safe to call again: each call
// gives the state of a program just started, before its settings are read.
void StartUp();

// The application's Open event: log, default rectangles, random source, game folders (with the saves a kill
// cut short finished in the home folder and in "Scenarios"), settings.
void EventOpen();
// Shows, in one message, what the Open event found that the user must see (a save it could not finish); main
// calls it once the main window is open.
void ShowStartNotices();

} // namespace App
