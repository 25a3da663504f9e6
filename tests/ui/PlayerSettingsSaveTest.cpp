// A player's File > Save Player Settings on the real main window, offscreen, while another process holds the game
// folder's lock as a copy of the program saving there does: the window goes on, the wait is told under the wheel,
// and the refusal at its end reaches the screen as well as the log.
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "ui/main/BusyIndicator.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace {

using Testing::RunUntil;

class PlayerSettingsSaveTest : public Testing::SampleGameTest {
protected:
    void TearDown() override
    {
        holder.kill();
        holder.waitForFinished();
        SampleGameTest::TearDown();
    }

    // The system's own tool holds the folder's lock as a copy of the program does while it saves.
    bool HoldFolder()
    {
        const QString lock = QDir(Game()).filePath(QStringLiteral(".korvane-save-lock"));
        holder.start(QStringLiteral("flock"), {lock, QStringLiteral("sleep"), QStringLiteral("60")});
        if (!holder.waitForStarted())
            return false;
        return RunUntil(
            [&] {
                QFile file(lock);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                return ::flock(file.handle(), LOCK_SH | LOCK_NB) != 0;
            },
            5000);
    }

    QProcess holder;
};

TEST_F(PlayerSettingsSaveTest, TheWaitAndTheRefusalAreShownOnScreen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        GTEST_SKIP() << "no flock command on this system to hold a lock with";
    Load(QDir(Game()).filePath(QStringLiteral("Blue.KvScn")));
    ASSERT_FALSE(Game::Status::IsRefereeMode);
    const QString settings = QDir(Game()).filePath(QStringLiteral("player_settings.json"));
    const QByteArray before = home.Read(QStringLiteral("Scenarios/Sample Game/player_settings.json"));
    ASSERT_TRUE(HoldFolder());

    Testing::MessageBoxAnswers boxes;
    Testing::ChooseMenuItem(QStringLiteral("FileSavePlayerData"));
    QLabel* caption = window->ProgressWheel()->Caption();
    ASSERT_TRUE(RunUntil([&] { return caption->isVisible(); }, 5000)) << "the window goes on, and says it waits";
    EXPECT_TRUE(caption->text().startsWith(QStringLiteral("Waiting for another copy of the program")))
        << caption->text().toStdString();

    ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy(); }, 30000));
    ASSERT_TRUE(RunUntil([&] { return !boxes.texts.isEmpty(); }, 5000)) << "the refusal reaches the screen";
    const QString message = boxes.texts.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not save player settings file.\n\n"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("is saving into this folder"))) << message.toStdString();
    EXPECT_FALSE(caption->isVisible());
    EXPECT_EQ(home.Read(QStringLiteral("Scenarios/Sample Game/player_settings.json")), before);
    EXPECT_TRUE(QFile::exists(settings));
}

} // namespace
