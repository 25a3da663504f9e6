// How an import that fails (movement orders, a unit template) tells the user: once, on screen, its fixed message
// first and the reason after it, and the reason in the log too. The scenario is left as it was.
#pragma once

#include <QString>
#include <exception>

namespace Game::File {

// Logs the reason and shows "<message>\n\n<reason>".
void RefuseImport(const QString& message, const QString& reason);

// What a reader threw ("the file is not a JSON file") as a sentence of its own: "The file is not a JSON file."
QString ReasonOf(const std::exception& problem);

} // namespace Game::File
