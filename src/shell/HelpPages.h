// The help pages that ship with the program: eleven topics, each an HTML page in the "Help Files" folder beside
// the program. The topic list and the page a row opens are this one table.
#pragma once

#include <QString>
#include <QStringList>

namespace Shell::HelpPages {

// The topics' captions in list order.
QStringList Captions();
// The page file of each topic, in the same order.
QStringList FileNames();

// The folder the pages are read from: "Help Files" beside the program unless set otherwise.
QString Folder();
// Another folder (tests); an empty one restores the program's own.
void SetFolder(const QString& folder);

// The page of a topic row, found as the shipped files are (a case-insensitive match when the exact name is not
// there); empty for a row outside the table or a page that is missing. Throws std::runtime_error when the folder
// is missing or holds no file at all: then no help was installed.
QString PagePath(int row);

} // namespace Shell::HelpPages
