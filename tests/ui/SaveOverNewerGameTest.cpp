// Two referee copies on one game, played as two users do on the real main window, offscreen: the other copy saves
// a newer turn over the file this one loaded; this copy's File > Save Scenario over it says so before it replaces
// it, and a Cancel keeps the newer game. The copy's own saves, and a file no other copy touched, ask nothing more
// than the file dialog does.
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Testing::AnswerFileDialog;
using Testing::RunUntil;

class SaveOverNewerGameTest : public Testing::SampleGameTest {
protected:
    QString Referee() const { return QDir(Game()).filePath(QStringLiteral("Referee.json")); }

    // File > Save Scenario onto the referee file, the question (if one comes) answered with `press`; the question
    // asked, empty when none was.
    QString SaveOverReferee(const QString& press)
    {
        QString question;
        // Every box while the save runs, and none after it: a question that never came leaves no answer behind.
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The file dialog's own "already exists" question, which every save over a file asks.
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                    return;
                }
                question = box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == press)
                        button->click();
            }
        });
        answering.start(5);
        AnswerFileDialog(Referee());
        window->EnableMenuItems();
        Item(MainMenuBar::FileSaveScenario)->trigger();
        EXPECT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy(); }));
        QApplication::processEvents();
        return question;
    }
};

TEST_F(SaveOverNewerGameTest, ASaveOverAGameAnotherCopySavedSinceSaysSoFirst)
{
    Load(Referee());
    ASSERT_TRUE(Game::Status::IsRefereeMode);
    Game::Status::IsScenarioSaved = false;

    // Unchanged since the load: the file dialog's own question is enough.
    EXPECT_EQ(SaveOverReferee(QStringLiteral("Cancel")), QString());
    EXPECT_TRUE(Game::Status::IsScenarioSaved);

    // The other copy plays a turn and saves: a new file under the name, by a rename as every save makes it.
    QByteArray newer = Shell::ReadWholeFile(Referee());
    newer.replace("\"Phase\":", "\"Phase\": ");
    ASSERT_TRUE(Shell::WriteWholeFile(Referee(), newer));
    Game::Status::IsScenarioSaved = false;

    const QString asked = SaveOverReferee(QStringLiteral("Cancel"));
    EXPECT_TRUE(asked.contains(QStringLiteral("\"Referee.json\" was changed by another copy of the program")))
        << asked.toStdString();
    EXPECT_EQ(Shell::ReadWholeFile(Referee()), newer) << "Cancel keeps the other copy's game";
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    // Written over in place, as a copy by hand does: told too; Replace saves this copy's game.
    QFile inPlace(Referee());
    ASSERT_TRUE(inPlace.open(QIODevice::WriteOnly | QIODevice::Append));
    inPlace.write(" ");
    inPlace.close();
    EXPECT_FALSE(SaveOverReferee(QStringLiteral("Replace")).isEmpty());
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_NE(Shell::ReadWholeFile(Referee()), newer + ' ');

    // This copy's own save is what it knows now: the next save asks nothing.
    Game::Status::IsScenarioSaved = false;
    EXPECT_EQ(SaveOverReferee(QStringLiteral("Cancel")), QString());
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
}

} // namespace
