// The formation editor on the real main window, offscreen, as the referee drives it: opened from the Units menu,
// refreshed by clicks on the map, its list clicked and typed into, its buttons and radios pressed, and closed by
// OK, by the deletion of its formation or its centre and by a reset.
#include "Builders.h"
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "formations/Formation.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/WorkerThread.h"
#include "ui/dialogs/WindowFormation.h"
#include "ui/editors/FieldMessage.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = Game::Display;
using Formations::Distances;
using Formations::FormationTypes;
using Game::Unit::CSurfaceUnit;

class FormationEditorUi : public Testing::WindowMainOpenTest {
protected:
    void TearDown() override
    {
        Game::Status::IsScenarioSaved = true;
        WindowMainOpenTest::TearDown();
    }

    // The scenario as a load installs it, seen at 40 pixels to the mile around (0, 0), and saved.
    void Install(Testing::ScenarioBuilder& builder)
    {
        builder.Turn(Testing::At(Testing::FreshClock), Game::DateInterval{3, 0});
        ASSERT_TRUE(Game::InstallScenario(builder.Take()));
        D::ZoomScale = 40;
        D::OffsetX = canvas->width() / 2;
        D::OffsetY = canvas->height() / 2;
        emit Shell::Changes::Get().DisplayChanged();
        Game::Status::IsScenarioSaved = true;
        QApplication::processEvents();
    }

    QPoint ScreenOf(QPointF world) const { return QPoint(D::GetScreenX(world.x()), D::GetScreenY(world.y())); }
    void ClickMap(QPointF world) { QTest::mouseClick(canvas, Qt::LeftButton, {}, ScreenOf(world)); }
    QAction* Item(const QString& name) const { return MainMenuBar::Item(window->menuBar(), name); }

    // Ctrl+F, as the user presses it over the main window.
    static WindowFormation* OpenEditor()
    {
        Testing::ChooseMenuItem(QStringLiteral("UnitsFormationEditor"));
        return WindowFormation::Instance();
    }

    static QStringList Row(const WindowFormation* editor, int row)
    {
        QStringList texts;
        for (int column = 0; column < 5; ++column)
            texts << editor->ListboxUnits()->item(row, column)->text();
        return texts;
    }
    static int SelectedRow(const WindowFormation* editor)
    {
        const auto rows = editor->ListboxUnits()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }
    static std::array<bool, 3> MemberButtons(const WindowFormation* editor)
    {
        return {editor->PushAddUnit()->isEnabled(), editor->PushRemoveUnit()->isEnabled(),
                editor->PushSetCenter()->isEnabled()};
    }
    // A radio answers a click on its mark or caption, not on the empty rest of its box.
    static void ClickRadio(QRadioButton* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 10)); }
    // The field of the cell being edited, or nullptr.
    static QLineEdit* CellEditor(const WindowFormation* editor)
    {
        for (auto* field : editor->ListboxUnits()->viewport()->findChildren<QLineEdit*>())
            if (field->isVisible())
                return field;
        return nullptr;
    }
    // Clicks a cell of the list and types into the cell editor that opens, ending with Enter.
    static void TypeIntoCell(WindowFormation* editor, int row, int column, const QString& text)
    {
        QTableWidget* list = editor->ListboxUnits();
        const QRect cell = list->visualItemRect(list->item(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QLineEdit* field = CellEditor(editor);
        ASSERT_NE(field, nullptr) << "the click opens the cell";
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents(); // the cell commits after the key
        ASSERT_EQ(WindowFormation::Instance(), editor) << "Enter in a cell ends the edit, not the editor";
    }
};

TEST_F(FormationEditorUi, FloatsAtItsSizeOverTheMainWindowAndOnlyOkClosesIt)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Vigilant"});
    Install(builder);
    ClickMap(ship->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);

    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Formation Editor"));
    EXPECT_EQ(editor->size(), QSize(600, 456));
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize()) << "not resizable";
    EXPECT_EQ(editor->windowType(), Qt::Dialog) << "floats in front of the main window";
    EXPECT_FALSE(editor->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(editor->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) << "nor one a window manager adds";
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->parentWidget(), window);
    EXPECT_EQ(editor->ListboxUnits()->geometry(), QRect(20, 144, 560, 200));
    EXPECT_EQ(editor->PushOk()->geometry(), QRect(500, 414, 80, 22));
    EXPECT_EQ(editor->RadioMeters()->mapTo(editor, QPoint(0, 0)), QPoint(184, 406));
    EXPECT_EQ(editor->RadioColumn()->mapTo(editor, QPoint(0, 0)), QPoint(410, 102));
    QHeaderView* header = editor->ListboxUnits()->horizontalHeader();
    QStringList headings;
    for (int column = 0; column < 5; ++column)
        headings << editor->ListboxUnits()->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headings, (QStringList{"TN", "Name", "Class", "Bearing", "Distance"}));
    EXPECT_EQ((std::array{header->sectionSize(0), header->sectionSize(2), header->sectionSize(3),
                          header->sectionSize(4)}),
              (std::array{50, 150, 75, 75}));

    // Opened with no formation: ready to make one on the selected unit, and nothing was edited.
    EXPECT_EQ(editor->TextName()->text(), QStringLiteral("New Formation 0"));
    EXPECT_FALSE(editor->ListboxUnits()->isEnabled());
    EXPECT_FALSE(editor->GroupDistance()->isEnabled());
    EXPECT_FALSE(editor->GroupBearings()->isEnabled());
    EXPECT_TRUE(editor->RadioNmi()->isChecked());
    EXPECT_TRUE(editor->RadioCompass()->isChecked());
    EXPECT_TRUE(editor->PushCreateFormation()->isEnabled());
    EXPECT_FALSE(editor->PushDeleteFormation()->isEnabled());
    EXPECT_EQ(MemberButtons(editor), (std::array{false, false, false}));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    editor->grab().save(Testing::PictureFile(QStringLiteral("formation_editor_empty.png")));

    // While it is open the menus, the map's unit commands and the turn panels are off.
    EXPECT_TRUE(Formations::IsFormationWindowOpen);
    EXPECT_FALSE(Item(QStringLiteral("UnitsFormationEditor"))->isEnabled());
    EXPECT_FALSE(Item(MainMenuBar::FileSaveScenario)->isEnabled());
    EXPECT_FALSE(window->ContainerTurn1()->isEnabled());
    EXPECT_FALSE(window->ContainerMove1()->isEnabled());
    std::unique_ptr<QMenu> menu(canvas->ContextMenu());
    EXPECT_TRUE(!menu || menu->actions().isEmpty());

    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(WindowFormation::Instance(), editor) << "Escape does nothing";
    QTest::keyClick(editor->TextName(), Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowFormation::Instance(), nullptr) << "Enter presses OK";
    EXPECT_FALSE(Formations::IsFormationWindowOpen);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_TRUE(window->ContainerTurn1()->isEnabled());
    EXPECT_TRUE(Item(MainMenuBar::FileSaveScenario)->isEnabled());
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
}

class FormationShown : public FormationEditorUi {
protected:
    // A column in metres: the lead A at (0, 0), B 2 miles east and C 2 miles south, and a loner far off.
    void SetUp() override
    {
        FormationEditorUi::SetUp();
        Testing::ScenarioBuilder builder;
        a = builder.Unit<CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Alpha"});
        b = builder.Unit<CSurfaceUnit>({.At = QPointF(2, 0), .Name = "Bravo"});
        c = builder.Unit<CSurfaceUnit>({.At = QPointF(0, -2), .Name = "Charlie"});
        loner = builder.Unit<CSurfaceUnit>({.At = QPointF(-4, 3), .Name = "Loner"});
        b->UnitClass = QStringLiteral("Tribal");
        f = builder.Formation(QStringLiteral("TF 7"), {{.Unit = a, .Centre = true},
                                                       {.Unit = b, .Bearing = 90, .Distance = 2},
                                                       {.Unit = c, .Bearing = 180, .Distance = 2}});
        f->FormationType = FormationTypes::Column;
        f->Distance = Distances::Meters;
        Install(builder);
    }

    Game::UnitPtr a, b, c, loner;
    Formations::FormationPtr f;
};

TEST_F(FormationShown, OpensOnTheFormationOfTheUnitClickedAndFollowsTheMap)
{
    ClickMap(b->Location);
    ASSERT_EQ(Formations::CurrentFormation, f);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TextName()->text(), QStringLiteral("TF 7"));
    EXPECT_TRUE(editor->RadioMeters()->isChecked());
    EXPECT_TRUE(editor->RadioColumn()->isChecked());
    EXPECT_EQ(editor->PushSetCenter()->text(), QStringLiteral("Set as Lead")) << "a column's lead from the opening on";
    EXPECT_FALSE(editor->PushCreateFormation()->isEnabled());
    EXPECT_TRUE(editor->PushDeleteFormation()->isEnabled());
    ASSERT_EQ(editor->ListboxUnits()->rowCount(), 3);
    EXPECT_EQ(Row(editor, 0), (QStringList{QString::number(a->TrackNumber), "Alpha", "", "000", "0"}));
    EXPECT_EQ(Row(editor, 1), (QStringList{QString::number(b->TrackNumber), "Bravo", "Tribal", "090", "3,704"}));
    EXPECT_EQ(Row(editor, 2).at(3), QStringLiteral("180"));
    EXPECT_EQ(f->CenterMember, f->Members[0]) << "the list settles the centre the file does not store";
    EXPECT_EQ(SelectedRow(editor), 1);
    EXPECT_EQ(MemberButtons(editor), (std::array{false, true, true}));
    EXPECT_TRUE(Game::Status::IsScenarioSaved) << "opening marks nothing";
    editor->grab().save(Testing::PictureFile(QStringLiteral("formation_editor_column.png")));

    const struct {
        QPointF at;
        int row;                       // selected afterwards
        std::array<bool, 3> buttons;   // add, remove, centre
        bool member;                   // a current member afterwards
    } clicks[] = {
        {QPointF(0, -2), 2, {false, true, true}, true},   // another member
        {QPointF(0, 0), 0, {false, false, false}, true},  // the lead
        {QPointF(-4, 3), 0, {true, false, false}, false}, // a unit of no formation: the row stays
        {QPointF(9, 9), 0, {false, false, false}, false}, // open water
    };
    for (const auto& click : clicks) {
        ClickMap(click.at);
        EXPECT_EQ(SelectedRow(editor), click.row) << click.at.x() << "," << click.at.y();
        EXPECT_EQ(MemberButtons(editor), click.buttons) << click.at.x() << "," << click.at.y();
        EXPECT_EQ(Formations::CurrentMember != nullptr, click.member);
        EXPECT_EQ(Formations::CurrentFormation, f) << "a click never changes the formation shown";
    }
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
}

TEST_F(FormationShown, AClickShowsTheFormationWhenTheEditorShowedNone)
{
    ClickMap(loner->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->ListboxUnits()->isEnabled());
    ClickMap(c->Location);
    EXPECT_EQ(Formations::CurrentFormation, f);
    EXPECT_EQ(editor->TextName()->text(), QStringLiteral("TF 7"));
    EXPECT_TRUE(editor->ListboxUnits()->isEnabled());
    EXPECT_EQ(editor->ListboxUnits()->rowCount(), 3);
    EXPECT_EQ(SelectedRow(editor), 2);
    EXPECT_TRUE(editor->GroupDistance()->isEnabled());
    EXPECT_TRUE(editor->RadioMeters()->isChecked());
    EXPECT_EQ(editor->PushSetCenter()->text(), QStringLiteral("Set as Lead"));
    EXPECT_FALSE(editor->PushCreateFormation()->isEnabled());
    EXPECT_TRUE(editor->PushDeleteFormation()->isEnabled());
    EXPECT_EQ(MemberButtons(editor), (std::array{false, true, true}));
}

TEST_F(FormationShown, StationsAreTypedIntoTheListAndTheMembersTakeThem)
{
    f->FormationType = FormationTypes::RelativeToCompass;
    // After an undone move a membership can begin after the clock: it is listed, and its distance follows the unit.
    f->Members[2]->PositionTimeAdded = Game::Status::CurrentPositionTime.AddSeconds(60);
    ClickMap(b->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ListboxUnits()->rowCount(), 3);

    TypeIntoCell(editor, 1, 3, QStringLiteral("370"));
    EXPECT_EQ(editor->ListboxUnits()->item(1, 3)->text(), QStringLiteral("370")) << "shown as typed";
    EXPECT_DOUBLE_EQ(f->Members[1]->Positions.back()->Bearing, 10);
    EXPECT_NEAR(b->Location.x(), 2 * std::sin(Game::DegreesToRadians(10)), 1e-9);
    EXPECT_NEAR(b->Location.y(), 2 * std::cos(Game::DegreesToRadians(10)), 1e-9);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    // What is no distance, or none a station can have, puts the cell back, records nothing and says why beside it.
    Game::Status::IsScenarioSaved = true;
    const QPointF stood = b->Location;
    for (const char* refused : {"far", "-5", "1e9", "1852001"}) {
        TypeIntoCell(editor, 1, 4, QString::fromLatin1(refused));
        EXPECT_EQ(editor->ListboxUnits()->item(1, 4)->text(), QStringLiteral("3,704")) << refused;
        ASSERT_NE(editor->Message(), nullptr);
        EXPECT_TRUE(editor->Message()->isVisible()) << refused;
        EXPECT_EQ(editor->Message()->text(), QStringLiteral("Distance: Type a number from 0 to 1,852,000 meters."));
    }
    editor->grab().save(Testing::PictureFile(QStringLiteral("formation_editor_refused.png")));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(b->Location, stood);
    TypeIntoCell(editor, 1, 3, QStringLiteral("abc"));
    EXPECT_EQ(editor->Message()->text(), QStringLiteral("Bearing: Type a number."));
    EXPECT_EQ(editor->ListboxUnits()->item(1, 3)->text(), QStringLiteral("010")) << "the record shows again";
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    TypeIntoCell(editor, 1, 4, QStringLiteral("1852"));
    EXPECT_DOUBLE_EQ(f->Members[1]->Positions.back()->Distance, 1);

    // The centre's cells never open, and a press below the rows chooses the last member.
    const QRect lead = editor->ListboxUnits()->visualItemRect(editor->ListboxUnits()->item(0, 3));
    QTest::mouseClick(editor->ListboxUnits()->viewport(), Qt::LeftButton, {}, lead.center());
    EXPECT_EQ(CellEditor(editor), nullptr);
    EXPECT_EQ(MemberButtons(editor), (std::array{false, false, false}));
    QTest::mouseClick(editor->ListboxUnits()->viewport(), Qt::LeftButton, {}, QPoint(100, 180));
    EXPECT_EQ(SelectedRow(editor), 2);
    EXPECT_EQ(Game::Status::SelectedUnit, c);
    EXPECT_EQ(MemberButtons(editor), (std::array{false, true, true}));

    // The distance unit rewrites every listed row but the centre's; the type changes the centre button.
    ClickRadio(editor->RadioYards());
    EXPECT_EQ(f->Distance, Distances::Yards);
    EXPECT_EQ(editor->ListboxUnits()->item(1, 4)->text(), QStringLiteral("2,025.37"));
    EXPECT_EQ(editor->ListboxUnits()->item(2, 4)->text(), QStringLiteral("4,050.74"));
    EXPECT_EQ(editor->ListboxUnits()->item(0, 4)->text(), QStringLiteral("0"));
    ClickRadio(editor->RadioColumn());
    EXPECT_EQ(f->FormationType, FormationTypes::Column);
    EXPECT_EQ(editor->PushSetCenter()->text(), QStringLiteral("Set as Lead"));
    ClickRadio(editor->RadioCourse());
    EXPECT_EQ(editor->PushSetCenter()->text(), QStringLiteral("Set as Center"));
    EXPECT_DOUBLE_EQ(f->Members[1]->Positions.back()->Distance, 1) << "a change of type moves no station";
}

// A station cell committed with the text it showed when its editing began changes nothing and marks nothing, left
// as it opened or typed over with that text: its rounded bearing and distance are not read back.
TEST_F(FormationShown, AStationCellCommittedWithTheTextItShowedChangesNothing)
{
    f->FormationType = FormationTypes::RelativeToCompass;
    f->Members[1]->Positions.back()->Bearing = 90.123456;
    f->Members[1]->Positions.back()->Distance = 1.23456789;
    ClickMap(b->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Game::Status::IsScenarioSaved = true;
    const QPointF stood = b->Location;
    QTableWidget* list = editor->ListboxUnits();
    for (const bool retyped : {false, true})
        for (const int column : {3, 4}) {
            SCOPED_TRACE((retyped ? "retyped, column " : "left as it opened, column ") + std::to_string(column));
            const QString shown = list->item(1, column)->text();
            const QRect cell = list->visualItemRect(list->item(1, column));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QLineEdit* field = CellEditor(editor);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), shown);
            if (retyped) {
                field->selectAll();
                QTest::keyClicks(field, QStringLiteral("5"));
                field->selectAll();
                QTest::keyClicks(field, shown);
            }
            QTest::keyClick(field, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(list->item(1, column)->text(), shown);
            EXPECT_EQ(f->Members[1]->Positions.back()->Bearing, 90.123456);
            EXPECT_EQ(f->Members[1]->Positions.back()->Distance, 1.23456789);
            EXPECT_TRUE(b->Location.x() == stood.x() && b->Location.y() == stood.y());
            EXPECT_TRUE(Game::Status::IsScenarioSaved);
        }
    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
}

// The farthest station the editor takes shows whole in every distance unit; one farther off, read from a file,
// stands on its one line, cut, never wrapped into the row below.
TEST_F(FormationShown, AStationDistanceShowsWholeOrOnOneLine)
{
    ClickMap(b->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    QTableWidget* list = editor->ListboxUnits();
    const struct {
        QRadioButton* radio;
        const char* farthest;
    } units[] = {{editor->RadioNmi(), "1,000"}, {editor->RadioYards(), "2,025,370"},
                 {editor->RadioMeters(), "1,852,000"}};
    for (const auto& unit : units) {
        ClickRadio(unit.radio);
        TypeIntoCell(editor, 1, 4, QString::fromLatin1(unit.farthest));
        const QTableWidgetItem* cell = list->item(1, 4);
        EXPECT_EQ(cell->text(), QString::fromLatin1(unit.farthest));
        EXPECT_FALSE(editor->Message() && editor->Message()->isVisible()) << unit.farthest;
        EXPECT_LE(list->fontMetrics().horizontalAdvance(cell->text()) + 8, list->visualItemRect(cell).width())
            << unit.farthest << " shows whole";
    }
    EXPECT_DOUBLE_EQ(f->Members[1]->Positions.back()->Distance, 1000);

    f->Members[2]->Positions.back()->Distance = 1e9; // as a file may hold it
    ClickRadio(editor->RadioNmi());
    ASSERT_EQ(list->item(2, 4)->text(), QStringLiteral("1,000,000,000"));
    const QRect cell = list->visualItemRect(list->item(2, 4));
    const QImage seen = list->viewport()->grab().toImage();
    editor->grab().save(Testing::PictureFile(QStringLiteral("formation_editor_far_station.png")));
    // The text's ink stays within the middle line of the cell.
    const QColor ground = seen.pixelColor(cell.left() + 1, cell.top() + 1);
    int top = cell.bottom(), bottom = cell.top();
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            if (seen.pixelColor(x, y) != ground) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(top, bottom) << "the cell shows its text";
    EXPECT_LE(bottom - top + 1, list->fontMetrics().height()) << "one line";
    EXPECT_GT(top, cell.top() + 1) << "not cut at the top";
}

TEST_F(FormationShown, TheNameIsCommittedWhenTheFieldIsLeft)
{
    ClickMap(b->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->TextName()->setFocus();
    editor->TextName()->selectAll();
    QTest::keyClicks(editor->TextName(), QStringLiteral("Escort Group"));
    EXPECT_EQ(f->Name, QStringLiteral("TF 7")) << "nothing until the field is left";
    editor->PushRemoveUnit()->setFocus();
    EXPECT_EQ(f->Name, QStringLiteral("Escort Group"));
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    editor->TextName()->setFocus();
    editor->TextName()->clear();
    editor->PushRemoveUnit()->setFocus();
    EXPECT_EQ(editor->TextName()->text(), QStringLiteral("Escort Group")) << "an emptied field shows the name again";
    EXPECT_EQ(f->Name, QStringLiteral("Escort Group"));
}

TEST_F(FormationShown, MembersComeAndGoThroughTheButtonsAndDeletingAsksFirst)
{
    ClickMap(loner->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Game::Status::IsScenarioSaved = true;

    // Create on the loner: the only member and the centre.
    editor->TextName()->setText(QStringLiteral("Screen"));
    QTest::mouseClick(editor->PushCreateFormation(), Qt::LeftButton);
    const Formations::FormationPtr screen = Formations::CurrentFormation;
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen, f);
    EXPECT_EQ(screen->Name, QStringLiteral("Screen"));
    ASSERT_EQ(editor->ListboxUnits()->rowCount(), 1);
    EXPECT_EQ(Row(editor, 0), (QStringList{QString::number(loner->TrackNumber), "Loner", "", "000", "0"}));
    EXPECT_EQ(SelectedRow(editor), 0);
    EXPECT_FALSE(editor->PushCreateFormation()->isEnabled());
    EXPECT_TRUE(editor->PushDeleteFormation()->isEnabled());
    EXPECT_TRUE(editor->ListboxUnits()->isEnabled() && editor->GroupBearings()->isEnabled() &&
                editor->GroupDistance()->isEnabled());
    EXPECT_EQ(MemberButtons(editor), (std::array{false, false, false}));
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    // B leaves the column to join, then leaves again: the loner is the current member and the selected unit.
    ClickMap(b->Location);
    EXPECT_EQ(MemberButtons(editor), (std::array{true, false, false}));
    QTest::mouseClick(editor->PushAddUnit(), Qt::LeftButton);
    ASSERT_EQ(editor->ListboxUnits()->rowCount(), 2);
    EXPECT_EQ(SelectedRow(editor), 1);
    EXPECT_EQ(MemberButtons(editor), (std::array{false, true, true}));
    EXPECT_EQ(f->Members[1]->PositionTimeRemoved, Game::Status::CurrentPositionTime) << "it left the column";
    QTest::mouseClick(editor->PushRemoveUnit(), Qt::LeftButton);
    EXPECT_EQ(editor->ListboxUnits()->rowCount(), 1);
    EXPECT_EQ(Game::Status::SelectedUnit, loner);
    EXPECT_EQ(SelectedRow(editor), 0);
    EXPECT_EQ(MemberButtons(editor), (std::array{false, false, false}));

    // C joins and becomes the centre.
    ClickMap(c->Location);
    QTest::mouseClick(editor->PushAddUnit(), Qt::LeftButton);
    QTest::mouseClick(editor->PushSetCenter(), Qt::LeftButton);
    EXPECT_EQ(screen->CenterMember, screen->Members.back());
    ASSERT_EQ(editor->ListboxUnits()->rowCount(), 2);
    EXPECT_EQ(Row(editor, 1).mid(3), (QStringList{"000", "0"}));
    EXPECT_EQ(MemberButtons(editor), (std::array{false, false, false}));

    // An installation cannot be the centre of a new formation: the message says so and nothing is made. B, in no
    // formation now, opens the editor on none.
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto depot = Testing::AddUnit<Game::Unit::CInstallation>({.At = QPointF(-4, -4)});
    ClickMap(b->Location);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->PushCreateFormation()->isEnabled());
    ClickMap(depot->Location);
    ASSERT_EQ(Game::Status::SelectedUnit, depot);
    const std::size_t formations = Formations::FormationArray.size();
    QString message;
    Testing::AnswerMessageBox(QStringLiteral("OK"), &message);
    QTest::mouseClick(editor->PushCreateFormation(), Qt::LeftButton);
    EXPECT_TRUE(message.endsWith(QStringLiteral("cannot move, so it cannot be the centre of a formation.")))
        << message.toStdString();
    EXPECT_EQ(Formations::FormationArray.size(), formations);
    ASSERT_EQ(WindowFormation::Instance(), editor);

    // Deleting asks; Cancel keeps everything, OK ends the formation and closes the editor.
    ClickMap(a->Location);
    ASSERT_EQ(Formations::CurrentFormation, f);
    QString question;
    Testing::AnswerMessageBox(QStringLiteral("Cancel"), &question);
    QTest::mouseClick(editor->PushDeleteFormation(), Qt::LeftButton);
    EXPECT_EQ(question, QStringLiteral("Do you want to delete formation TF 7?"));
    ASSERT_EQ(WindowFormation::Instance(), editor);
    EXPECT_GT(*f->PositionTimeDeleted, Game::Status::CurrentPositionTime);
    Testing::AnswerMessageBox(QStringLiteral("OK"), &question);
    QTest::mouseClick(editor->PushDeleteFormation(), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowFormation::Instance(), nullptr);
    EXPECT_EQ(f->PositionTimeDeleted, Game::Status::CurrentPositionTime);
    EXPECT_EQ(Formations::CurrentFormation, nullptr);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
}

// Without a mouse the editor must keep the keyboard: its refusal and its question are the main window's boxes,
// and the window they leave active is the editor, not the main window, where Escape drops the selection.
TEST_F(FormationShown, TheEditorHasTheKeyboardAgainAfterItsMessageAndItsQuestion)
{
    ClickMap(a->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const auto active = [editor] {
        return Testing::RunUntil([editor] { return QApplication::activeWindow() == editor; }, 2000);
    };
    auto depot = Testing::AddUnit<Game::Unit::CInstallation>({.At = QPointF(-4, -4)});
    ClickMap(depot->Location);
    struct Press {
        const char* name;
        QPushButton* (WindowFormation::*button)() const;
        const char* answer;
    };
    for (const Press& press : {Press{"Add Unit", &WindowFormation::PushAddUnit, "OK"},
                               Press{"Delete Formation", &WindowFormation::PushDeleteFormation, "Cancel"}}) {
        SCOPED_TRACE(press.name);
        editor->activateWindow();
        ASSERT_TRUE(active());
        Testing::AnswerMessageBox(QString::fromLatin1(press.answer));
        QPushButton* button = (editor->*press.button)();
        button->setEnabled(true); // the refusal itself is another test's
        button->click();
        ASSERT_EQ(WindowFormation::Instance(), editor);
        EXPECT_TRUE(active());
    }
}

TEST_F(FormationShown, DeletedUnitsAndAResetLeaveNothingBehind)
{
    ClickMap(b->Location);
    WindowFormation* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // A member deleted meanwhile leaves the list.
    QString question;
    Testing::AnswerMessageBox(QStringLiteral("Confirm"), &question);
    c->DeleteUnit();
    ASSERT_EQ(WindowFormation::Instance(), editor);
    EXPECT_EQ(editor->ListboxUnits()->rowCount(), 2);
    EXPECT_EQ(Formations::CurrentMember, nullptr);

    // The centre deleted ends the formation and closes the editor.
    Testing::AnswerMessageBox(QStringLiteral("Confirm"), &question);
    a->DeleteUnit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowFormation::Instance(), nullptr);
    EXPECT_EQ(f->PositionTimeDeleted, Game::Status::CurrentPositionTime);
    EXPECT_FALSE(Formations::IsFormationWindowOpen);

    // A reset closes it too.
    ClickMap(loner->Location);
    ASSERT_NE(OpenEditor(), nullptr);
    Game::Reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowFormation::Instance(), nullptr);
    EXPECT_FALSE(Formations::IsFormationWindowOpen);
    EXPECT_TRUE(window->isVisible());
}

// The whole road: a unit picked on the map, Ctrl+F, a formation made on it, a second unit picked on the map and
// added, its station typed into the list, OK; then the turn's move keeps it on station, and the formation saved
// through the File menu loads back the same.
TEST_F(FormationEditorUi, AFormationMadeOnTheMapKeepsStationThroughAMoveAndASave)
{
    Testing::ScenarioBuilder builder;
    auto lead = builder.Unit<CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Lead", .Course = 90, .Speed = 12});
    auto wing = builder.Unit<CSurfaceUnit>({.At = QPointF(1, -2), .Name = "Wing"});
    Install(builder);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    ClickMap(lead->Location);
    window->EnableMenuItems();
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    WindowFormation* editor = WindowFormation::Instance();
    ASSERT_NE(editor, nullptr) << "Ctrl+F opens the editor";
    editor->TextName()->setText(QStringLiteral("TF Wing"));
    QTest::mouseClick(editor->PushCreateFormation(), Qt::LeftButton);
    ClickMap(wing->Location);
    QTest::mouseClick(editor->PushAddUnit(), Qt::LeftButton);
    ASSERT_EQ(editor->ListboxUnits()->rowCount(), 2);
    TypeIntoCell(editor, 1, 3, QStringLiteral("0"));
    TypeIntoCell(editor, 1, 4, QStringLiteral("1"));
    EXPECT_NEAR(wing->Location.x(), 0, 1e-9) << "placed on its station at once";
    EXPECT_NEAR(wing->Location.y(), 1, 1e-9);
    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowFormation::Instance(), nullptr);

    // The turn's move, through the movement panel, after the set-up file the first move of an unsaved scenario
    // offers: the wing keeps its station a mile north of the lead.
    QDir().mkpath(home.File("Saved"));
    QString title;
    Testing::AnswerFileDialog(home.File("Saved/Setup"), &title);
    QPushButton* doMove = window->ContainerMove1()->PushDoMove();
    ASSERT_TRUE(doMove->isEnabled());
    QTest::mouseClick(doMove, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Save Setup File"));
    ASSERT_TRUE(Testing::RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
    EXPECT_NEAR(lead->Location.x(), 0.6, 1e-6) << "12 knots for three minutes";
    EXPECT_NEAR(wing->Location.x(), lead->Location.x(), 1e-6);
    EXPECT_NEAR(wing->Location.y(), lead->Location.y() + 1, 1e-6);

    // Saved and loaded back through the File menu: the same formation with the same members and stations.
    const QString file = home.File("Saved/Referee.json");
    window->EnableMenuItems();
    Testing::AnswerFileDialog(file, &title);
    Item(MainMenuBar::FileSaveScenario)->trigger();
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
    ASSERT_TRUE(Game::Status::IsScenarioSaved);
    const QString leadId = lead->IdNum, wingId = wing->IdNum;
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    window->EnableMenuItems();
    Testing::AnswerFileDialog(file, &title);
    Item(MainMenuBar::FileLoadScenario)->trigger();
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    ASSERT_EQ(Formations::FormationArray.size(), 1u);
    const Formations::FormationPtr& loaded = Formations::FormationArray[0];
    EXPECT_EQ(loaded->Name, QStringLiteral("TF Wing"));
    EXPECT_EQ(loaded->FormationType, FormationTypes::RelativeToCompass);
    ASSERT_EQ(loaded->Members.size(), 2u);
    EXPECT_EQ(loaded->Members[0]->Unit.lock()->IdNum, leadId);
    EXPECT_TRUE(loaded->Members[0]->Positions.back()->IsCenterPosition);
    EXPECT_EQ(loaded->Members[1]->Unit.lock()->IdNum, wingId);
    EXPECT_DOUBLE_EQ(loaded->Members[1]->Positions.back()->Bearing, 0);
    EXPECT_DOUBLE_EQ(loaded->Members[1]->Positions.back()->Distance, 1);
    ASSERT_TRUE(loaded->PositionTimeCreated && loaded->PositionTimeDeleted);
    EXPECT_EQ(*loaded->PositionTimeDeleted, loaded->PositionTimeCreated->AddYears(1)) << "a year, as its members";
}

} // namespace
