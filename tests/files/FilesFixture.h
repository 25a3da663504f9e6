// The scenario files' tests start from a fresh program in a scratch home folder, with a game folder of their own
// and helpers to read back what a save wrote. RichScenario() installs a scenario holding every unit kind with
// every kind of record, built as a loader builds one.
#pragma once

#include "ModelFixture.h"
#include "files/ScenarioFileLimit.h"
#include "files/ScenarioFiles.h"
#include "files/SideFileScramble.h"
#include "model/Status.h"
#include "scenario/ScenarioContent.h"
#include "shell/GameFolders.h"
#include "shell/Json.h"
#include "JsonReading.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace Testing {

// A scenario reading limit in place of the machine's while it lives: no test can write a file of the real size.
class ScenarioFileLimitSet {
public:
    explicit ScenarioFileLimitSet(qint64 limit) { Game::File::SetScenarioFileLimit(limit); }
    ~ScenarioFileLimitSet() { Game::File::SetScenarioFileLimit(std::nullopt); }
    ScenarioFileLimitSet(const ScenarioFileLimitSet&) = delete;
    ScenarioFileLimitSet& operator=(const ScenarioFileLimitSet&) = delete;
};

class FilesTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        QDir(home.Path()).mkpath(QStringLiteral("Game"));
        Game::File::CheckGameFolders();
    }

    // A file in the test's game folder ("Game" in the home folder).
    QString GamePath(const QString& name) const { return QDir(home.File(QStringLiteral("Game"))).filePath(name); }
    QByteArray Bytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // A saved file's document: its first line, unscrambled for a side file.
    Shell::Json::Value Document(const QString& path) const
    {
        QByteArray bytes = Bytes(path);
        bytes.truncate(bytes.indexOf('\n'));
        if (Game::File::IsSideFileName(path))
            bytes = Game::File::Unscramble(bytes);
        return Testing::Tree(bytes);
    }

    // The same bytes, or where the two documents differ.
    static ::testing::AssertionResult SameDocument(const QByteArray& a, const QByteArray& b)
    {
        if (a == b)
            return ::testing::AssertionSuccess();
        const auto diff = Shell::Json::Value::diff(Testing::Tree(a.trimmed()), Testing::Tree(b.trimmed()));
        return ::testing::AssertionFailure() << diff.dump().substr(0, 2000);
    }

    // Installs the content as a loaded scenario, as the loader would.
    void Install(Game::ScenarioContent content) { ASSERT_TRUE(Game::InstallScenario(std::move(content))); }

    // Every kind of unit, with perceptions, bearings, arcs, past and future waypoints (one without a time), text
    // tags and a formation, over two turns.
    void RichScenario();
};

} // namespace Testing
