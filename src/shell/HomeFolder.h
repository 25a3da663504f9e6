// The program's home folder holds config.json, app_error_log.txt, Maps/ and Scenarios/: the program's own
// folder when it can be written, else the user's data folder. Start-up makes it the working folder, so the
// relative names of those files hold everywhere.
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

} // namespace Shell::HomeFolder
