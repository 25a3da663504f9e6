// A unit editor's life on the real main window: opened from the map and from the Units menu, one at a time; the
// main window holding still while it is open; every way it closes, each keeping what was typed and giving the
// main window back; a fresh window at each opening; and the unit or the scenario going under it.
#include "TestMainCommon.h"
#include "UnitWindowFixture.h"

#include "canvas/CanvasEditors.h"
#include "canvas/MenuCommands.h"
#include "editors/UnitEditor.h"
#include "files/UnitTemplates.h"
#include "model/Game.h"
#include "shell/App.h"
#include "ui/editors/CellList.h"
#include "ui/editors/FieldMessage.h"
#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/MotionFieldPanel.h"
#include "ui/editors/PositionPanel.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerTimeSelector.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/InfoPanel.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QAbstractItemView>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace D = Game::Display;

QLineEdit* NameField(WindowUnit* editor)
{
    for (const char* name : {"ContainerIdClass1", "ContainerId1"})
        if (auto* id = qobject_cast<IdentificationPanel*>(editor->Panel(QString::fromLatin1(name))))
            return id->TextName();
    return nullptr;
}

int OpenEditors()
{
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<WindowUnit*>(window) && window->isVisible();
    return open;
}

bool Logged(const QString& line)
{
    for (const QString& logged : App::ErrorLog())
        if (logged.endsWith(QStringLiteral(" // ") + line))
            return true;
    return false;
}

class UnitWindowLifeTest : public Testing::UnitWindowTest {
protected:
    void SetUp() override
    {
        UnitWindowTest::SetUp();
        LoadScenario();
    }

    // The editor of the unit, opened as "Modify Existing Unit" opens it, shown and active.
    WindowUnit* OpenOn(const Game::UnitPtr& unit)
    {
        Game::Status::SelectedUnit = unit;
        Choose("UnitsModifyExistingUnit");
        WindowUnit* editor = Editor();
        EXPECT_NE(editor, nullptr);
        if (editor) {
            EXPECT_TRUE(Activate(editor));
        }
        return editor;
    }

    QPoint OnMap(const Game::UnitPtr& unit) const
    {
        return QPoint(D::GetScreenX(unit->Location.x()), D::GetScreenY(unit->Location.y()));
    }

    // What holds still while an editor is open.
    std::vector<bool> MainWindowUsable() const
    {
        return {main->ContainerMove1()->isEnabled(), main->ContainerTurn1()->isEnabled(),
                main->ContainerTimeSelector1()->isEnabled(), Item("UnitsAirUnit")->isEnabled(),
                Item("UnitsImportUnit")->isEnabled(), Item("FileSaveScenario")->isEnabled()};
    }
};

TEST_F(UnitWindowLifeTest, ModifyUnitOnTheMapOpensTheUnitsWindowAndNoSecondEditorOpens)
{
    CanvasMap* canvas = main->Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, OnMap(ship));
    ASSERT_EQ(Game::Status::SelectedUnit, ship);
    std::unique_ptr<QMenu> menu(canvas->ContextMenu());
    ASSERT_NE(menu, nullptr);
    QAction* modify = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == QStringLiteral("Modify Unit"))
            modify = item;
    ASSERT_NE(modify, nullptr);
    modify->trigger();
    WindowUnit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("WindowSurfaceUnit"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Modify Surface Unit"));
    EXPECT_EQ(editor->Unit(), ship);
    EXPECT_EQ(NameField(editor)->text(), QStringLiteral("Alpha"));

    // Asked again for the same unit, the open editor answers; for another unit, nothing opens.
    D::CanvasEditors().OpenUnitEditor();
    EXPECT_EQ(Editor(), editor);
    Game::Status::SelectedUnit = bandit;
    D::CanvasEditors().OpenUnitEditor();
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(editor->Unit(), ship);
    EXPECT_EQ(OpenEditors(), 1);

    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
    Settle();
    // "Modify Existing Unit" opens the window of the selected unit's kind.
    ASSERT_NE(OpenOn(bandit), nullptr);
    EXPECT_EQ(Editor()->objectName(), QStringLiteral("WindowAirUnit"));
    EXPECT_EQ(OpenEditors(), 1);
}

TEST_F(UnitWindowLifeTest, AnImportedUnitOpensInTheWindowOfItsKind)
{
    const auto vehicle = Testing::MakeUnit<Game::Unit::CVehicle>({.Name = "Rover"});
    const QString path = home.File(QStringLiteral("Rover.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Game::File::UnitFiles::UnitToJson(vehicle).dump()));
    file.close();

    Testing::AnswerFileDialog(path);
    Choose("UnitsImportUnit");
    ASSERT_TRUE(Testing::RunUntil([] { return Editor() != nullptr; }));
    EXPECT_EQ(Editor()->objectName(), QStringLiteral("WindowVehicle"));
    EXPECT_EQ(Editor()->Unit(), Game::UnitArray.back());
    EXPECT_EQ(NameField(Editor())->text(), QStringLiteral("Rover"));
}

TEST_F(UnitWindowLifeTest, WhileOpenTheMapMenusAndTurnPanelsHoldStillAndAfterwardsTheyAreBack)
{
    const std::vector<bool> usable(6, true);
    EXPECT_EQ(MainWindowUsable(), usable);
    const QStringList noUnit = main->SelectedUnitPanel()->Text().Lines;
    WindowUnit* editor = OpenOn(ship);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Game::Status::IsUnitWindowOpen);
    EXPECT_EQ(MainWindowUsable(), std::vector<bool>(6, false));
    // The map picks no other unit and offers no command; Escape on it keeps the selection.
    CanvasMap* canvas = main->Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, OnMap(bandit));
    EXPECT_EQ(Game::Status::SelectedUnit, ship);
    std::unique_ptr<QMenu> menu(canvas->ContextMenu());
    EXPECT_TRUE(!menu || menu->actions().isEmpty());
    QTest::keyClick(main, Qt::Key_Escape);
    EXPECT_EQ(Game::Status::SelectedUnit, ship);
    EXPECT_NE(main->SelectedUnitPanel()->Text().Lines, noUnit);

    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
    EXPECT_EQ(MainWindowUsable(), usable);
    EXPECT_EQ(main->SelectedUnitPanel()->Text().Lines, noUnit) << "no unit is selected";
}

TEST_F(UnitWindowLifeTest, EveryCloseWritesWhatWasTypedLetsTheUnitGoAndGivesTheMainWindowBack)
{
    struct Way {
        const char* name;
        std::function<void(WindowUnit*)> close;
        bool quitting;
    };
    const Way ways[] = {
        {"OK", [](WindowUnit* editor) { QTest::mouseClick(editor->PushOk(), Qt::LeftButton); }, false},
        // Return in a text field presses OK without moving the focus.
        {"Return", [](WindowUnit* editor) { QTest::keyClick(NameField(editor), Qt::Key_Return); }, false},
        {"the window manager", [](WindowUnit* editor) { editor->close(); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        D::ShowCursor = true;
        WindowUnit* editor = OpenOn(ship);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Escape);
        ASSERT_EQ(Editor(), editor) << "Escape does nothing";
        const QString typed = QStringLiteral("Ajax ") + QString::fromLatin1(way.name);
        TypeInto(NameField(editor), typed);

        way.close(editor);
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(ship->Name, typed);
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
        EXPECT_FALSE(Game::Status::IsUnitWindowOpen);
        EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
        EXPECT_EQ(D::ShowCursor, way.quitting) << "the cursor point goes unless the program quits";
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(MainWindowUsable(), std::vector<bool>(6, true));
        if (!way.quitting) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(main)) << "the main window has the focus";
        }
        Settle();
        Game::Status::IsScenarioSaved = true;
    }

    // "OK" marks the scenario unsaved on every press; any other close leaves the flag as it was.
    ASSERT_NE(OpenOn(ship), nullptr);
    Editor()->close();
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    Settle();
    ASSERT_NE(OpenOn(ship), nullptr);
    QTest::mouseClick(Editor()->PushOk(), Qt::LeftButton);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
}

// Closing the main window asks first, knowing of a name typed and not yet committed: a Cancel leaves the editor
// open on its unit, the unit editor's and the waypoint editor's alike, and the main window locked as before;
// Don't Save ends the program and closes everything.
TEST_F(UnitWindowLifeTest, ClosingTheMainWindowAsksBeforeItClosesTheEditors)
{
    const struct {
        const char* name;
        std::function<QWidget*()> open;
    } editors[] = {
        {"unit editor",
         [this]() -> QWidget* {
             WindowUnit* editor = OpenOn(ship);
             if (editor)
                 TypeInto(NameField(editor), QStringLiteral("Ajax"));
             return editor;
         }},
        {"waypoint editor",
         [this]() -> QWidget* {
             Game::Status::SelectedUnit = ship;
             Choose("UnitsWaypoints");
             return WindowWaypoints::Instance();
         }},
    };
    for (const auto& opened : editors) {
        SCOPED_TRACE(opened.name);
        Game::Status::IsScenarioSaved = false;
        QWidget* editor = opened.open();
        ASSERT_NE(editor, nullptr);
        QString question;
        Testing::AnswerMessageBox(QStringLiteral("Cancel"), &question);
        main->close();
        EXPECT_EQ(question, QStringLiteral("Save the scenario before closing?"));
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(editor->isVisible()) << "the editor is still open";
        EXPECT_TRUE(Game::Status::IsUnitWindowOpen || Game::Status::IsWaypointWindowOpen);
        EXPECT_EQ(Game::Status::SelectedUnit, ship);
        EXPECT_EQ(MainWindowUsable(), std::vector<bool>(6, false)) << "and the main window waits for it";
        if (auto* unitEditor = qobject_cast<WindowUnit*>(editor)) {
            EXPECT_EQ(ship->Name, QStringLiteral("Ajax")) << "the typed name was in the unit before the question";
            QTest::mouseClick(unitEditor->PushOk(), Qt::LeftButton);
        } else {
            QTest::mouseClick(static_cast<WindowWaypoints*>(editor)->PushOK(), Qt::LeftButton);
        }
        Settle();
    }

    Game::Status::IsScenarioSaved = false;
    QPointer<WindowUnit> editor = OpenOn(ship);
    ASSERT_FALSE(editor.isNull());
    QString question;
    Testing::AnswerMessageBox(QStringLiteral("Don't Save"), &question);
    main->close();
    Settle();
    EXPECT_EQ(question, QStringLiteral("Save the scenario before closing?"));
    EXPECT_TRUE(editor.isNull() || !editor->isVisible()) << "the editor closed with the program";
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(Game::Status::IsUnitWindowOpen);
    EXPECT_EQ(OpenEditors(), 0);
    EXPECT_EQ(WindowMain::Instance() ? WindowMain::Instance()->isVisible() : false, false) << "the program ended";
}

// What a control holds, as its user sees it: a key that turns the page must leave it as it was.
QString Holding(QWidget* control)
{
    if (auto* popup = qobject_cast<QComboBox*>(control))
        return popup->currentText();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
    if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        return box->toPlainText();
    if (auto* list = qobject_cast<QAbstractItemView*>(control))
        return QStringLiteral("%1,%2").arg(list->currentIndex().row()).arg(list->currentIndex().column());
    if (auto* bar = qobject_cast<QTabBar*>(control))
        return QString::number(bar->currentIndex());
    return {};
}

// Ctrl+PageDown and Ctrl+Tab turn to the next page, Ctrl+PageUp and Ctrl+Shift+Tab to the one before, from every
// kind of control on every page, the tab strip and "OK" too, in an editor whose strip takes the focus and in ones
// whose strip does not; the control the keys came from keeps its value (a pop-up once took Ctrl+PageDown as its
// next row).
TEST_F(UnitWindowLifeTest, CtrlTabAndCtrlPageKeysTurnThePagesFromEveryKindOfControl)
{
    auto boat = Testing::MakeUnit<Game::Unit::CSubsurfaceUnit>({.At = QPointF(0, 30), .Name = "Otter"});
    Game::UnitArray.push_back(boat);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
        const char* name;
    } keys[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1, "Ctrl+PageDown"},
        {Qt::Key_Tab, Qt::ControlModifier, 1, "Ctrl+Tab"},
        {Qt::Key_PageUp, Qt::ControlModifier, -1, "Ctrl+PageUp"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, "Ctrl+Shift+Tab"},
    };
    for (const Game::UnitPtr& unit : {ship, bandit, Game::UnitPtr(boat)}) {
        WindowUnit* editor = OpenOn(unit);
        ASSERT_NE(editor, nullptr);
        SCOPED_TRACE(editor->objectName().toStdString());
        TabPanel* tabs = editor->TabPanel1();
        // The first control of each kind on each page, with the page it stands on; the strip and "OK" on the first.
        std::vector<std::pair<QWidget*, int>> controls{{editor->PushOk(), 0}};
        if (editor->TabPanel1()->TabBar()->focusPolicy() & Qt::TabFocus)
            controls.emplace_back(tabs->TabBar(), 0);
        for (int page = 0; page < tabs->Count(); ++page) {
            QSet<QByteArray> kinds;
            for (QWidget* control : tabs->Page(page)->findChildren<QWidget*>())
                if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() && control->isEnabled() &&
                    control->isVisibleTo(tabs->Page(page)) && !kinds.contains(control->metaObject()->className())) {
                    kinds.insert(control->metaObject()->className());
                    controls.emplace_back(control, page);
                }
        }
        QSet<QByteArray> kinds;
        for (const auto& [control, page] : controls)
            kinds.insert(control->metaObject()->className());
        EXPECT_TRUE(kinds.contains("QComboBox") && kinds.contains("QLineEdit")) << "the kinds the fault was met on";
        const int count = tabs->Count();
        for (const auto& [control, page] : controls)
            for (const auto& key : keys) {
                SCOPED_TRACE(std::string(key.name) + " from " + control->metaObject()->className() + " " +
                             control->objectName().toStdString() + " on page " + std::to_string(page));
                tabs->SetCurrentIndex(page);
                control->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(control->hasFocus());
                const QString before = Holding(control);
                QTest::keyClick(control, key.key, key.modifiers);
                EXPECT_EQ(tabs->CurrentIndex(), (page + key.step + count) % count);
                if (control != tabs->TabBar()) {
                    EXPECT_EQ(Holding(control), before);
                }
            }
        QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
        Settle();
    }
}

TEST_F(UnitWindowLifeTest, ARefusalNoteGoesAndComesWithItsPageAndTheWindowShowsOneAtATime)
{
    WindowUnit* editor = OpenOn(ship);
    ASSERT_NE(editor, nullptr);
    TabPanel* tabs = editor->TabPanel1();
    tabs->SetCurrentIndex(1);
    auto* motion = qobject_cast<MotionFieldPanel*>(editor->Panel(QStringLiteral("ContainerMovement1")));
    auto* position = qobject_cast<PositionPanel*>(editor->Panel(QStringLiteral("ContainerPosition1")));
    ASSERT_TRUE(motion && position);
    const auto shown = [](UnitPanel* panel) { return panel->Message() && panel->Message()->isVisible(); };

    TypeInto(motion->Field(), QStringLiteral("-5"));
    QTest::keyClick(motion->Field(), Qt::Key_Tab);
    ASSERT_TRUE(shown(motion)) << "a range below 0 is refused";
    tabs->SetCurrentIndex(0);
    EXPECT_FALSE(shown(motion)) << "the note went with its page";
    tabs->SetCurrentIndex(1);
    EXPECT_TRUE(shown(motion)) << "and came back with it";

    // A field refused as its page turns away (its focus leaves as it hides) gets its note on its page.
    TypeInto(motion->Field(), QStringLiteral("abc"));
    tabs->SetCurrentIndex(0);
    EXPECT_FALSE(shown(motion));
    tabs->SetCurrentIndex(1);
    EXPECT_TRUE(shown(motion));

    CellList* list = position->ListboxPosition();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(0, 1).center());
    ASSERT_NE(list->Editor(), nullptr);
    list->Editor()->selectAll();
    QTest::keyClicks(list->Editor(), QStringLiteral("abc"));
    QTest::keyClick(list->Editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(shown(position));
    EXPECT_FALSE(shown(motion)) << "the new note took the old one's place";
    tabs->SetCurrentIndex(0);
    tabs->SetCurrentIndex(1);
    EXPECT_TRUE(shown(position));
    EXPECT_FALSE(shown(motion)) << "a note replaced stays away";
    EXPECT_EQ(std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(ship)->Range, -1.0) << "nothing refused was stored";
}

// A range row's refusal, told as it is typed, stands where it covers no control of the window, in every row and
// after the typing ends; it stays while the user is still in the rows and goes once he moves on: the focus leaves,
// a click lands elsewhere, the page turns (and it does not come back with the page).
TEST_F(UnitWindowLifeTest, ARangeRowsNoteCoversNoControlAndGoesWhenTheUserMovesOn)
{
    WindowUnit* editor = OpenOn(ship);
    ASSERT_NE(editor, nullptr);
    TabPanel* tabs = editor->TabPanel1();
    tabs->SetCurrentIndex(1);
    auto* position = qobject_cast<PositionPanel*>(editor->Panel(QStringLiteral("ContainerPosition1")));
    ASSERT_NE(position, nullptr);
    CellList* list = position->ListboxRange();
    const auto shown = [&] { return position->Message() && position->Message()->isVisible(); };
    // Types a refused range into the row, leaving its edit open.
    const auto refuse = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 1).center());
        ASSERT_NE(list->Editor(), nullptr);
        list->Editor()->selectAll();
        QTest::keyClicks(list->Editor(), QStringLiteral("far"));
        ASSERT_TRUE(shown());
    };
    // The controls of the window the note stands over.
    const auto covered = [&] {
        const QRect note = position->Message()->geometry();
        QStringList names;
        for (QWidget* control : editor->findChildren<QWidget*>())
            if (control != position->Message() && control->isVisible() && control->focusPolicy() != Qt::NoFocus &&
                !control->isAncestorOf(position->Message()) &&
                note.intersects(QRect(control->mapTo(editor, QPoint()), control->size())))
                names << control->objectName();
        return names;
    };

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        refuse(row);
        EXPECT_EQ(covered(), QStringList()) << "while typing";
        QTest::keyClick(list->Editor(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(shown()) << "the rows still have the focus";
        EXPECT_EQ(covered(), QStringList()) << "after the typing";
        if (row == 2)
            editor->grab().save(Testing::PictureFile(QStringLiteral("Refused-range-beside-rows.png")));
    }

    const struct {
        const char* how;
        std::function<void()> moveOn;
        bool ended; // with Return before moving on
    } ways[] = {
        {"Tab out of the last row", [&] { QTest::keyClick(list->Editor(), Qt::Key_Tab); }, false},
        {"Tab after Return", [&] { QTest::keyClick(list, Qt::Key_Tab); }, true},
        {"a click on the bearing", [&] { QTest::mouseClick(position->TextBearing(), Qt::LeftButton); }, false},
        {"a click on the group beside the rows",
         [&] { QTest::mouseClick(position->GroupFromUnit(), Qt::LeftButton, {}, QPoint(5, 100)); }, true},
        {"a click on the main window's map",
         [&] { QTest::mouseClick(WindowMain::Get().Canvas(), Qt::LeftButton, {}, QPoint(20, 20)); }, true},
        {"the page turned", [&] { tabs->SetCurrentIndex(0); }, false},
        {"the page turned after Return", [&] { tabs->SetCurrentIndex(0); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        editor->activateWindow();
        tabs->SetCurrentIndex(1);
        refuse(2);
        if (way.ended) {
            QTest::keyClick(list->Editor(), Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_TRUE(shown());
        }
        way.moveOn();
        QApplication::processEvents();
        EXPECT_FALSE(shown());
        tabs->SetCurrentIndex(1);
        EXPECT_FALSE(shown()) << "nor back with the page";
        EXPECT_EQ(list->Value(2), QStringLiteral("0")) << "the row shows the range from before";
    }
    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
    Settle();
}

// The editor asks for no minimise box, but a window manager may draw one. Minimised alone, it gives the main
// window the focus, and comes back with it at once: the main window refuses input while the editor is open.
// Minimised with the main window, as openbox does for a window that belongs to it, it comes back when the main
// window is restored.
TEST_F(UnitWindowLifeTest, AMinimisedEditorComesBackWithTheMainWindow)
{
    struct Way {
        const char* name;
        std::function<void(WindowUnit*)> minimise, restore;
    };
    const Way ways[] = {
        {"alone", [](WindowUnit* editor) { editor->showMinimized(); }, [](WindowUnit*) {}},
        {"with the main window",
         [this](WindowUnit* editor) {
             main->showMinimized();
             editor->showMinimized();
             QApplication::processEvents();
             EXPECT_TRUE(editor->isMinimized());
         },
         [this](WindowUnit*) { main->showNormal(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        WindowUnit* editor = OpenOn(ship);
        ASSERT_NE(editor, nullptr);
        way.minimise(editor);
        QApplication::processEvents();
        way.restore(editor);
        QApplication::processEvents();
        EXPECT_EQ(Editor(), editor) << "still open";
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(editor->isMinimized());
        EXPECT_FALSE(main->isMinimized());
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor)) << "it has the keys the main window refuses";
        EXPECT_TRUE(Game::Status::IsUnitWindowOpen);
        QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
        Settle();
    }
}

TEST_F(UnitWindowLifeTest, EachOpeningBuildsFreshPanelsOnTheFirstTab)
{
    WindowUnit* editor = OpenOn(ship);
    ASSERT_NE(editor, nullptr);
    editor->TabPanel1()->SetCurrentIndex(2);
    const QPointer<UnitPanel> before = editor->Panel(QStringLiteral("ContainerIdClass1"));
    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(before.isNull());

    ship->Name = QStringLiteral("Bravo");
    editor = OpenOn(ship);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TabPanel1()->CurrentIndex(), 0);
    EXPECT_EQ(NameField(editor)->text(), QStringLiteral("Bravo"));
}

TEST_F(UnitWindowLifeTest, AUnitDeletedUnderItsEditorClosesItWithAMessageNamingItAndKeepsWhatWasTyped)
{
    WindowUnit* editor = OpenOn(ship);
    ASSERT_NE(editor, nullptr);
    TypeInto(NameField(editor), QStringLiteral("Ajax"));
    Testing::AnswerMessageBox(QStringLiteral("Confirm"));
    ship->DeleteUnit(); // as a move's question at the last waypoint deletes it
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(Game::Status::IsUnitWindowOpen);
    EXPECT_EQ(ship->Name, QStringLiteral("Ajax"));

    Testing::MessageBoxAnswers answers;
    ASSERT_TRUE(Testing::RunUntil([&] { return !answers.texts.isEmpty(); }));
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("TN %1 Ajax was deleted, so its editor has closed.").arg(ship->TrackNumber)});
}

TEST_F(UnitWindowLifeTest, AResetOrALoadClosesItWritingNothingAndSayingNothing)
{
    const std::pair<const char*, std::function<void()>> goings[] = {
        {"reset", [] { Game::Reset(); }},
        {"load", [] { ASSERT_TRUE(Game::InstallScenario(Testing::ScenarioBuilder().Take())); }},
    };
    for (const auto& [name, going] : goings) {
        SCOPED_TRACE(name);
        LoadScenario();
        WindowUnit* editor = OpenOn(ship);
        ASSERT_NE(editor, nullptr);
        TypeInto(NameField(editor), QStringLiteral("Ajax"));
        Testing::MessageBoxAnswers answers;
        going();
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_FALSE(Game::Status::IsUnitWindowOpen);
        EXPECT_EQ(ship->Name, QStringLiteral("Alpha"));
        QTest::qWait(50);
        EXPECT_TRUE(answers.texts.isEmpty());
        Settle();
    }
}

TEST_F(UnitWindowLifeTest, AUnitOutsideTheScenarioOpensNoEditor)
{
    Game::Status::SelectedUnit = Testing::MakeUnit<Game::Unit::CSonobuoy>();
    D::CanvasEditors().OpenUnitEditor();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(Game::Status::IsUnitWindowOpen);
    EXPECT_TRUE(Logged(QStringLiteral("Exception at WindowSonobuoy.Open")));
    Game::Status::SelectedUnit.reset();
    D::CanvasEditors().OpenUnitEditor();
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(UnitWindowLifeTest, AnEditorOpenedWhileAMoveRunsLeavesItsPauseAndStopInReach)
{
    ContainerMove* move = main->ContainerMove1();
    QTest::mouseClick(move->PushDoMove(), Qt::LeftButton);
    ASSERT_EQ(Game::Status::Phase, Game::Status::MovementPhase);
    Game::Status::SelectedUnit = ship;
    Game::Menus::ModifyExistingUnit();
    ASSERT_NE(Editor(), nullptr);

    EXPECT_TRUE(move->isEnabled());
    EXPECT_TRUE(move->PushPause()->isEnabled());
    EXPECT_TRUE(move->PushDoMove()->isEnabled());
    EXPECT_EQ(move->PushDoMove()->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(move->PopupMoveSpeed()->isEnabled());
    EXPECT_FALSE(main->ContainerTurn1()->isEnabled());
    EXPECT_FALSE(main->ContainerTimeSelector1()->isEnabled());

    QTest::mouseClick(move->PushPause(), Qt::LeftButton);
    EXPECT_EQ(move->PushPause()->text(), QStringLiteral("Resume"));
    QTest::mouseClick(move->PushDoMove(), Qt::LeftButton);
    EXPECT_EQ(Game::Status::Phase, Game::Status::PlottingPhase) << "the move was stopped";
    EXPECT_NE(Editor(), nullptr);
    EXPECT_FALSE(move->isEnabled()) << "with no move under way the editor holds the panel again";
}

} // namespace
