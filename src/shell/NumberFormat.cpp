/*
 * Writes a double through a digit pattern and reads one back from typed text. FormatNumber parses
 * the pattern anew at each call, rounds to its longest fraction, then trims, pads and groups the
 * digits as text before the locale's sign and separators are joined on. ReadNumber stands apart
 * and uses no pattern.
 */
#include "shell/NumberFormat.h"

#include <cmath>

namespace Shell {
namespace {

struct Pattern {
    QString prefix, suffix;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouping = false;
};

bool IsDigitChar(QChar c)
{
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

// Cuts the text at its first and last pattern character, then counts the marks between: "#,##0.0#"
// gives minInt 1, grouping, minFrac 1 and maxFrac 2. A comma only switches grouping on; its place
// is ignored.
Pattern ParsePattern(const QString& text)
{
    Pattern p;
    qsizetype first = 0;
    while (first < text.size() && !IsDigitChar(text[first]))
        ++first;
    qsizetype last = text.size();
    while (last > first && !IsDigitChar(text[last - 1]))
        --last;
    p.prefix = text.left(first);
    p.suffix = text.mid(last);
    const QString body = text.mid(first, last - first);
    const qsizetype point = body.indexOf(u'.');
    const QString integer = point < 0 ? body : body.left(point);
    const QString fraction = point < 0 ? QString() : body.mid(point + 1);
    p.minInt = int(integer.count(u'0'));
    p.grouping = integer.contains(u',');
    p.minFrac = int(fraction.count(u'0'));
    p.maxFrac = p.minFrac + int(fraction.count(u'#'));
    return p;
}

QString Group(const QString& digits, const QString& separator)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counted from the right: in the seven digits 1234567 separators go in at i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

bool HasNonZeroDigit(const QString& digits)
{
    for (const QChar c : digits)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

} // namespace

QString FormatNumber(double value, const QString& pattern, const QLocale& locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    const Pattern p = ParsePattern(pattern);
    QString digits = QString::number(std::fabs(value), 'f', p.maxFrac);
    const qsizetype point = digits.indexOf(u'.');
    QString integer = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    while (fraction.size() > p.minFrac && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (integer == u"0" && p.minInt == 0)
        integer.clear();
    while (integer.size() < p.minInt)
        integer.prepend(u'0');

    // Judged on the rounded digits, so -0.04 under "0.#" gives "0" and not "-0".
    const bool isZero = !HasNonZeroDigit(integer) && !HasNonZeroDigit(fraction);
    QString out = p.prefix;
    if (value < 0 && !isZero)
        out += locale.negativeSign();
    out += p.grouping ? Group(integer, locale.groupSeparator()) : integer;
    if (!fraction.isEmpty())
        out += locale.decimalPoint() + fraction;
    return out + p.suffix;
}

std::optional<double> ReadNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    // Tried second because both locales can read some texts differently: "12.000" is 12000 in
    // German but 12 in the C locale.
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Shell
