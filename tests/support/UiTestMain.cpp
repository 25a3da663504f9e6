#include "TestMainCommon.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // The offscreen screen is 800 x 600 unless told otherwise, smaller than the main window's first bounds,
    // which would then be fitted to it. Two desktop screens side by side, like a user's.
    Testing::PrepareEnvironment();
    QTemporaryDir configFolder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && configFolder.isValid()) {
        QFile config(configFolder.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly) &&
            config.write(R"({"screens":[{"name":"Left","x":0,"y":0,"width":1920,"height":1200},)"
                         R"({"name":"Right","x":1920,"y":0,"width":1600,"height":900}]})") > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    return Testing::RunAllTests<QApplication>(argc, argv);
}
