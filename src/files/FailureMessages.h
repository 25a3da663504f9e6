// How a file operation that fails tells the user: once, on screen, its fixed message first ("Could not save
// scenario file.") and the reason after it, which the log holds too. An import that fails leaves the scenario as
// it was.
#pragma once

#include <QString>
#include <exception>

namespace Game::File {

// "<message>\n\n<why>", or the message alone when there is no reason to give.
QString WithReason(const QString& message, const QString& why);

// An import refused: logs the reason and shows the message with it.
void RefuseImport(const QString& message, const QString& reason);

// What a reader threw ("the file is not a JSON file") as a sentence of its own: "The file is not a JSON file."
QString ReasonOf(const std::exception& problem);

} // namespace Game::File
