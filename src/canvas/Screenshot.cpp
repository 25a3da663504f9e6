/*
 * Encodes the picture in memory and writes the file only once that has worked, so a picture that
 * cannot be encoded leaves an old file alone.
 */
#include "canvas/Screenshot.h"

#include "shell/App.h"
#include "shell/SaveFile.h"

#include <QBuffer>

namespace Game::Display {

bool SaveScreenshot(const QImage& picture, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const bool encoded = !picture.isNull() && buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG");
    // This text stands when the encoding fails, as WriteWholeFile is then not called.
    QString problem = QStringLiteral("the picture could not be made");
    if (encoded && Shell::WriteWholeFile(path, bytes, &problem))
        return true;
    App::SaveErrorLog(QStringLiteral("Map screenshot %1 could not be saved.").arg(path));
    App::SaveErrorLog(problem);
    return false;
}

} // namespace Game::Display
