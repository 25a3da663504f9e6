// The wiring the core's modules need before anything else runs, done explicitly rather than by static
// initialisers of the library: main calls it first, and so does every test's fresh program.
#pragma once

namespace App {

// The colours at their defaults, new units placed at the map cursor and the scenario files as the savers of the
// closing window and the turn cycle. Safe to call again: each call gives the state of a program just started, before its settings
// are read.
void StartUp();

} // namespace App
