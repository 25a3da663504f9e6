// The scenario document as the savers write it: one JSON object of every section, built once from the model
// state, then turned into the texts of the referee file and the two scrambled side files, which differ only in
// "File". Everything is built before any file is touched, so a section that fails fails the save.
#pragma once

#include "shell/Json.h"

#include <QByteArray>
#include <QString>

namespace Game::File::Referee {

// The document for "Referee", every key in the file's order. A section that cannot be built logs its own
// "Exception at Game.File.Referee.<builder>" line and throws.
Shell::Json::Value BuildDocument();

// The document as one line of compact UTF-8 JSON and a line end: what a referee file, a set-up file and an
// automatic save hold.
QByteArray RefereeText(const Shell::Json::Value& document);
// The same document for "Blue" or "Red", from the referee text: "File" changed to the side, every byte shifted
// by the side-file offset, then an unshifted line end.
QByteArray SideText(const QByteArray& refereeText, const QString& side);

} // namespace Game::File::Referee
