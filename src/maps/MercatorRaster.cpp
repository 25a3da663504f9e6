// Raster map description files: lines of "KEY=value", the values of names split at "|".
#include "maps/MercatorRaster.h"

#include "maps/MapPicture.h"

#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/FolderLookup.h"

#include <QLocale>
#include <cmath>

namespace Game::Map::MercatorRaster {
namespace {

// A prefix test, ignoring case: "map=x" matches the key MAP, and so does any longer word beginning
// with it. A line indented by a space does not match.
bool IsKeyLine(const QString& line, QLatin1StringView key)
{
    return line.startsWith(key, Qt::CaseInsensitive);
}

// The text between the first "=" and the next one; a line without "=" has none.
QString ValueOf(const QString& line)
{
    // "KEY=a=b" yields "a", and "KEY=" yields an empty text that passes the check.
    const QStringList pieces = line.split(u'=');
    Shell::Check(pieces.size() >= 2, "line without a value");
    return pieces.at(1);
}

// Empty fields count, since split keeps them: "KEY=a||b" has three. Fields beyond the needed
// number are ignored.
QStringList Fields(const QString& line, qsizetype needed)
{
    const QStringList fields = ValueOf(line).split(u'|');
    Shell::Check(fields.size() >= needed, "too few fields");
    return fields;
}

// Field 0 is the name, so the coordinates are 1 and 2; callers must have asked Fields for at least
// three. Text that is no number becomes 0 in ConvertDouble, so the name is still added.
QPointF PlaceOf(const QStringList& fields)
{
    return QPointF(ConvertDouble(fields.at(1)), ConvertDouble(fields.at(2)));
}

// Every matching line from `first` on is read by `readLine`; a line that fails adds nothing and the pass reads
// on, logging `where` once.
template <class ReadLine>
void ReadNameLines(const QStringList& lines, QLatin1StringView key, const char* where, ReadLine&& readLine)
{
    bool logged = false;
    // Names are looked for from the third line on, the scale from the second and the image from
    // the first, so a name placed higher up is passed over.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (!IsKeyLine(lines.at(i), key))
            continue;
        try {
            readLine(lines.at(i));
        } catch (...) {
            if (!logged)
                Shell::LogException(QString::fromLatin1(where));
            logged = true;
        }
    }
}

} // namespace

OwnMapContent ReadMapData(const QString& text, const QString& imageFolder)
{
    OwnMapContent map;
    map.Kind = RasterMap;
    Shell::Guarded("Game.Map.MercatorRaster.LoadMapData", [&] {
        QString unified = text;
        // The pairs must go first. Replacing a lone "\r" before them would turn each "\r\n" into
        // two line ends, and the extra blank lines would shift the positions the passes start
        // from.
        unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const QStringList lines = unified.split(u'\n');
        // Set before the passes because GetMapScale may take it back. Each pass guards itself, so
        // a failed image does not keep the scale and names from being read.
        map.Result.Loaded = true;
        GetMap(lines, imageFolder, map);
        GetMapScale(lines, map);
        GetCountryNames(lines, map);
        GetCityNames(lines, map);
        GetWaterNames(lines, map);
    });
    return map;
}

LoadResult LoadMapData(const QString& text, const QString& imageFolder)
{
    OwnMapContent map = ReadMapData(text, imageFolder);
    const LoadResult result = map.Result;
    Apply(std::move(map));
    return result;
}

// The first MAP line decides, whether or not its image can be used. A failure here leaves Loaded
// alone and is told through ImageProblem.
void GetMap(const QStringList& lines, const QString& imageFolder, OwnMapContent& map)
{
    Shell::Guarded("Game.Map.MercatorRaster.GetMap", [&] {
        for (const QString& line : lines) {
            if (!IsKeyLine(line, QLatin1StringView("MAP")))
                continue;
            const QString name = ValueOf(line);
            const QString path = Shell::FindInFolder(imageFolder, name);
            if (path.isEmpty()) {
                map.ImageProblem = QStringLiteral("its image %1 is not a file in its folder").arg(name);
                App::SaveErrorLog(QStringLiteral("Could not find a matching raster image file for this map."));
                return;
            }
            PictureReading image = ReadPicture(path);
            if (image.Picture.isNull())
                map.ImageProblem = QStringLiteral("its image %1 %2").arg(name, image.Problem);
            // ImageProblem is filled before this check, which leaves the pass and so would lose
            // the reason otherwise.
            Shell::Check(!image.Picture.isNull(), "base image not readable");
            map.BaseMapPicture = std::move(image.Picture);
            return;
        }
    });
}

void GetMapScale(const QStringList& lines, OwnMapContent& map)
{
    Shell::Guarded("Game.Map.MercatorRaster.GetMapScale", [&] {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!IsKeyLine(lines.at(i), QLatin1StringView("SCALE")))
                continue;
            // Text that is no number arrives as 0 and is refused below, so "SCALE=abc" fails the
            // map just as "SCALE=0" does. Without any SCALE line, Loaded stays true and MapScale
            // keeps its initial value.
            const double scale = ConvertDouble(ValueOf(lines.at(i)));
            // A scale the image cannot be drawn at refuses the whole map.
            map.Result.Loaded = scale > 0 && std::isfinite(scale);
            Shell::Check(map.Result.Loaded, "map scale not above 0");
            map.MapScale = scale;
            return;
        }
    });
}

void GetCountryNames(const QStringList& lines, OwnMapContent& map)
{
    ReadNameLines(lines, QLatin1StringView("COUNTRY"), "Game.Map.MercatorRaster.GetCountryNames",
                  [&](const QString& line) {
                      // "COUNTRY=Norland|10.5|60" gives the name "Norland" at (10.5, 60). The
                      // record is built whole before it is appended, so a failing line leaves no
                      // half-filled entry.
                      const QStringList fields = Fields(line, 3);
                      map.Countries.push_back(CCountry{PlaceOf(fields), fields.at(0)});
                  });
}

void GetCityNames(const QStringList& lines, OwnMapContent& map)
{
    ReadNameLines(lines, QLatin1StringView("CITY"), "Game.Map.MercatorRaster.GetCityNames",
                  [&](const QString& line) {
                      // A city needs a fourth field, kept as text; a line with only three is
                      // skipped.
                      const QStringList fields = Fields(line, 4);
                      map.Cities.push_back(CCity{PlaceOf(fields), fields.at(0), fields.at(3)});
                  });
}

void GetWaterNames(const QStringList&, OwnMapContent&)
{
    // Raster description files name no waters.
}

double ConvertDouble(const QString& text)
{
    return Shell::Guarded("Game.Map.MercatorRaster.ConvertDouble", [&] {
        const QLocale locale;
        const QString separator = locale.decimalPoint();
        QString number = text;
        // Only the first foreign separator is swapped for the locale's own. Where the locale uses
        // a comma, "2.5" becomes "2,5" and reads as 2.5. Thousands marks are not understood: with
        // a point locale "1,234.5" becomes "1.234.5", which is no number and gives 0.
        for (qsizetype i = 0; i < number.size(); ++i) {
            const QChar c = number.at(i);
            if (c == u'.' && separator != u".") {
                number[i] = u',';
                break;
            }
            if (c == u',' && separator != u",") {
                number[i] = u'.';
                break;
            }
        }
        bool ok = false;
        const double value = locale.toDouble(number, &ok);
        Shell::Check(ok && std::isfinite(value), "not a number");
        return value;
    });
}

} // namespace Game::Map::MercatorRaster
