// Numbers as the map and the panels write them: a pattern such as "00.00", "0.#", "#,##0" or "000.#" in the
// user's locale. "0" is a required digit, "#" an optional one, "," asks for thousands separators; text around the
// digits is kept as it stands.
#pragma once

#include <QLocale>
#include <QString>

namespace Shell {

QString FormatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());

} // namespace Shell
