// The program's home folder holds config.json, app_error_log.txt, Maps/ and Scenarios/: the program's own
// folder when it can be written, else the user's data folder (an installed copy), whose Maps/ and Scenarios/ get
// what the program ships beside it. Start-up makes it the working folder, so the relative names of those files
// hold everywhere.
#pragma once

#include <QString>

namespace Shell::HomeFolder {

// The files the program keeps for itself in its home folder.
extern const QString SettingsFile; // "config.json"
extern const QString LogFile;      // "app_error_log.txt"
// Whether the name in the folder is one of them: the folder the home folder (the working folder).
bool IsOwnFile(const QString& folder, const QString& name);

// True when a file can be created in the folder (a real try, not the permission bits).
bool IsWritable(const QString& folder);
// The program folder when writable, else the data folder.
QString Choose(const QString& programFolder, const QString& dataFolder);
// Chooses the home folder for this run, creates it and makes it the working folder. When that fails, the
// working folder stays as it was and `problem` gets the log line that says so.
bool Enter(const QString& programFolder, const QString& dataFolder, QString* problem = nullptr);

// Copies into the home's "Maps" and "Scenarios" what lies in those folders beside the program and the home lacks:
// each entry (a map, a game's folder) whole, under its own name, only where the home holds nothing of that name in
// any letter case, so a file of the user's is never replaced and no game's folder mixes his files with shipped
// ones. An entry is written under a passing name and renamed into place, so a copy cut short leaves nothing under
// its name. Nothing when the home is the program folder. Gives a log line for each entry not copied.
QStringList Seed(const QString& programFolder, const QString& home);

} // namespace Shell::HomeFolder
