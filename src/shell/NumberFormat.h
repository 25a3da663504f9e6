// Numbers as the map and the panels write them: a pattern such as "00.00", "0.#", "#,##0" or "000.#" in the
// user's locale. "0" is a required digit, "#" an optional one, "," asks for thousands separators; text around the
// digits is kept as it stands. And the one reading of a number the user typed, for every panel and list.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace Shell {

QString FormatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());

// A typed number in the user's locale, as FormatNumber writes it: group separators taken ("12,000" is 12000 in
// English, "12.000" in German), blanks around it ignored; a text the locale does not read is tried as the program's
// own plain form ("-3.9"). Nullopt for a text that holds no finite number (empty, letters, "inf", "nan").
std::optional<double> ReadNumber(const QString& text, const QLocale& locale = QLocale());

} // namespace Shell
