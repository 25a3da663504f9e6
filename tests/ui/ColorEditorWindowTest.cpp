// The colour editor on the real main window: 29 rows with captions and swatches, a press and release on a swatch
// opening the colour picker of the row under the release, the canvas drawing its map picture again once for a
// colour, and the buttons resetting, loading and saving palettes and writing config.json.
#include "ModalAnswers.h"
#include "OptionsWindowsFixture.h"
#include "SignalRecorder.h"
#include "TestMainCommon.h"
#include "shell/Json.h"
#include "ui/dialogs/WindowCustomizeColor.h"
#include "view/ColorRows.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "JsonReading.h"

#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace C = Game::Display::Colors;

constexpr int DepthRow = 13, LandRow = 9;

class ColorEditorWindowTest : public Testing::OptionsWindowTest {
protected:
    WindowCustomizeColor* Open()
    {
        Testing::ChooseMenuItem(QStringLiteral("CustomizeColors"));
        return WindowCustomizeColor::Instance();
    }
    static QPoint Cell(WindowCustomizeColor* w, int row, int column)
    {
        QTableWidget* list = w->ListboxColors();
        list->scrollToItem(list->item(row, column));
        return list->visualItemRect(list->item(row, column)).center();
    }
    // A press on one cell and the release on another, as a user drags between them.
    static void PressAndRelease(WindowCustomizeColor* w, QPoint press, QPoint release)
    {
        QWidget* viewport = w->ListboxColors()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, press);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, release);
        QApplication::processEvents();
    }
    static void Click(WindowCustomizeColor* w, int row, int column)
    {
        const QPoint at = Cell(w, row, column);
        PressAndRelease(w, at, at);
    }
    static QColor SwatchShown(WindowCustomizeColor* w, int row)
    {
        QTableWidget* list = w->ListboxColors();
        list->scrollToItem(list->item(row, 1));
        const QRect cell = list->visualItemRect(list->item(row, 1));
        return list->viewport()->grab().toImage().pixelColor(cell.center());
    }
};

TEST_F(ColorEditorWindowTest, ListsTheColoursWithTheirCaptionsAndSwatches)
{
    Game::Display::DepthLabels = {"Shelf", "Slope", "Deep", "Abyss", "Trench"};
    WindowCustomizeColor* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Customize Colors"));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
    QTableWidget* list = w->ListboxColors();
    ASSERT_EQ(list->rowCount(), 29);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), QStringLiteral("Color"));
    EXPECT_EQ(list->columnWidth(0), 150);
    EXPECT_EQ(list->columnWidth(1), 92);
    const std::pair<int, const char*> captions[] = {{0, "Background"}, {1, "Grid/Scale Bar"}, {12, "Default Ocean"},
                                                   {13, "Shelf"},      {17, "Trench"},        {18, "Overlay1"},
                                                   {28, "Unknown Tracks"}};
    for (const auto& [row, caption] : captions)
        EXPECT_EQ(list->item(row, 0)->text(), QString::fromLatin1(caption)) << row;
    for (const int row : {0, LandRow, 17, 28})
        EXPECT_EQ(SwatchShown(w, row), C::RowColor(row)->ToQColor()) << row;
    list->scrollToTop();
    w->grab().save(Testing::PictureFile(QStringLiteral("color_editor.png")));

    // A click on a heading does not reorder the rows.
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list->horizontalHeader()->sectionViewportPosition(0) + 20, 5));
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("Background"));
}

// A new colour takes effect at once: announced once, the map picture drawn again once, the canvas and the swatch
// showing it.
TEST_F(ColorEditorWindowTest, ASwatchOpensItsRowsPickerAndTheCanvasShowsTheColourAfterOneRepaint)
{
    WindowCustomizeColor* w = Open();
    const QColor picked(0x12, 0x80, 0xC0);
    Testing::PickerSeen seen;
    Testing::SignalRecorder changes;
    const int before = MapRenders();
    Testing::AnswerColorDialog(picked, &seen);
    Click(w, 0, 1);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Select Background Color"));
    EXPECT_EQ(seen.initial, QColor(0x46, 0x46, 0x46));
    EXPECT_EQ(C::BackgroundColor.ToQColor(), picked);
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 1);
    EXPECT_EQ(MapRenders(), before + 1);
    EXPECT_EQ(Shown().pixelColor(5, 5), picked);
    EXPECT_EQ(SwatchShown(w, 0), picked);
}

TEST_F(ColorEditorWindowTest, ACancelledPickerKeepsTheColourAndRepaintsNothing)
{
    WindowCustomizeColor* w = Open();
    const C::Color land = C::MapLandColor;
    Testing::PickerSeen seen;
    Testing::SignalRecorder changes;
    const int before = MapRenders();
    Testing::AnswerColorDialog(QColor(), &seen);
    Click(w, LandRow, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Land Color"));
    EXPECT_EQ(C::MapLandColor, land);
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 0);
    EXPECT_EQ(MapRenders(), before);
}

// The picker opened is the one of the row under the release; a press on a caption opens none.
TEST_F(ColorEditorWindowTest, TheReleaseChoosesTheRowAndACaptionOpensNoPicker)
{
    WindowCustomizeColor* w = Open();
    Testing::PickerSeen seen;
    Testing::AnswerColorDialog(QColor(1, 2, 3), &seen);
    PressAndRelease(w, Cell(w, 2, 1), Cell(w, 3, 0));
    EXPECT_EQ(seen.title, QStringLiteral("Selection Color"));
    EXPECT_EQ(C::SelectionRectColor.ToQColor(), QColor(1, 2, 3));
    EXPECT_EQ(C::CursorColor.ToQColor(), QColor(0xC0, 0xC0, 0xC0));

    seen = {};
    Testing::AnswerColorDialog(QColor(4, 5, 6), &seen, QDeadlineTimer(300));
    Click(w, 4, 0);
    QTest::qWait(400);
    EXPECT_EQ(seen.opened, 0);
    EXPECT_EQ(C::SpeedLeaderColor.ToQColor(), QColor(0xFF, 0xFF, 0xFF));
}

// Without a mouse: the arrow keys reach a row and Enter opens its picker, not the OK button, and the editor has
// the keyboard again when the picker closes.
TEST_F(ColorEditorWindowTest, EnterOnTheRowTheArrowKeysReachedOpensItsPicker)
{
    WindowCustomizeColor* w = Open();
    QTableWidget* list = w->ListboxColors();
    list->setFocus();
    list->setCurrentCell(0, 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    Testing::PickerSeen seen;
    Testing::AnswerColorDialog(QColor(7, 8, 9), &seen);
    w->activateWindow();
    ASSERT_TRUE(Testing::RunUntil([w] { return QApplication::activeWindow() == w; }, 2000));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Select Cursor Color"));
    EXPECT_EQ(C::CursorColor.ToQColor(), QColor(7, 8, 9));
    EXPECT_EQ(WindowCustomizeColor::Instance(), w) << "Enter in the list is the row's, not OK's";
    EXPECT_TRUE(Testing::RunUntil([w] { return QApplication::activeWindow() == w; }, 2000))
        << "the keyboard is back in the editor once the picker closes";
}

// A depth band a map names "Background" is a depth row all the same: one picker, its own.
TEST_F(ColorEditorWindowTest, ADepthBandNamedBackgroundOpensOnlyItsOwnPicker)
{
    Game::Display::DepthLabels = {"Background", "Depth2", "Depth3", "Depth4", "Depth5"};
    WindowCustomizeColor* w = Open();
    ASSERT_EQ(w->ListboxColors()->item(DepthRow, 0)->text(), QStringLiteral("Background"));
    Testing::PickerSeen seen;
    Testing::AnswerColorDialog(QColor(9, 9, 9), &seen);
    Testing::AnswerColorDialog(QColor(7, 7, 7), &seen, QDeadlineTimer(300));
    Click(w, DepthRow, 1);
    QTest::qWait(400);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Depth1 Color"));
    EXPECT_EQ(C::Depth1Color.ToQColor(), QColor(9, 9, 9));
    EXPECT_EQ(C::BackgroundColor.ToQColor(), QColor(0x46, 0x46, 0x46));
}

// Reset changes the map at once and leaves config.json alone until OK, which writes it and closes.
TEST_F(ColorEditorWindowTest, ResetShowsTheDefaultsAndOkWritesConfig)
{
    C::MapLandColor = C::Color::Rgb(1, 2, 3);
    WindowCustomizeColor* w = Open();
    Testing::SignalRecorder changes;
    QTest::mouseClick(w->PushReset(), Qt::LeftButton);
    EXPECT_EQ(C::MapLandColor, C::Color::Rgb(0x55, 0x57, 0x47));
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 1);
    EXPECT_EQ(SwatchShown(w, LandRow), QColor(0x55, 0x57, 0x47));
    EXPECT_FALSE(QFile::exists(home.File("config.json")));
    C::MapLandColor = C::Color::Rgb(0x10, 0x20, 0x30);
    QTest::mouseClick(w->PushOk(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(WindowCustomizeColor::Instance(), nullptr);
    const Shell::Json::Value saved = Testing::Tree(home.Read(QStringLiteral("config.json")).trimmed());
    EXPECT_EQ(saved["Colors"]["MapLandColor"], "&h00102030");
    EXPECT_EQ(QApplication::activeWindow(), window);
}

// Save Palette and Load Palette through the file dialog: a palette saved loads back equal; cancelling either
// dialog changes nothing and says nothing.
TEST_F(ColorEditorWindowTest, APaletteSavedThroughTheDialogLoadsBackEqual)
{
    C::GridColor = C::Color::Rgb(0x11, 0x22, 0x33);
    C::Depth5Color = C::Color::Rgb(0x44, 0x55, 0x66);
    const Shell::Json::Value chosen = C::SaveColors();
    WindowCustomizeColor* w = Open();
    QString title;
    Testing::AnswerFileDialog(home.File("mine.json"), &title);
    QTest::mouseClick(w->PushSave(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Save Color Palette"));
    ASSERT_TRUE(QFile::exists(home.File("mine.json")));

    QTest::mouseClick(w->PushReset(), Qt::LeftButton);
    ASSERT_NE(C::SaveColors(), chosen);
    Testing::AnswerFileDialog(home.File("mine.json"), &title);
    QTest::mouseClick(w->PushLoad(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Load Color Palette"));
    EXPECT_EQ(C::SaveColors(), chosen);
    EXPECT_EQ(SwatchShown(w, 1), QColor(0x11, 0x22, 0x33));

    Testing::SignalRecorder changes;
    for (QPushButton* button : {w->PushLoad(), w->PushSave()}) {
        Testing::AnswerFileDialog(QString());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(C::SaveColors(), chosen);
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 0);
}

// A file that is no palette is told with a message box, and no colour changes.
TEST_F(ColorEditorWindowTest, AFileThatIsNoPaletteIsToldAndChangesNothing)
{
    home.Write(QStringLiteral("notes.json"), "{\n\"BackgroundColor\": \"&h00FF0000\"\n}\n");
    const Shell::Json::Value before = C::SaveColors();
    WindowCustomizeColor* w = Open();
    QString shown;
    Testing::AnswerModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    Testing::AnswerFileDialog(home.File("notes.json"));
    QTest::mouseClick(w->PushLoad(), Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("Error loading color palette."));
    EXPECT_EQ(C::SaveColors(), before);
}

// Closing the program closes the editor too, and the colours chosen reach config.json even without OK.
TEST_F(ColorEditorWindowTest, ClosingTheProgramClosesTheEditorAndKeepsTheColours)
{
    WindowCustomizeColor* w = Open();
    Testing::AnswerColorDialog(QColor(0x20, 0x40, 0x60));
    Click(w, LandRow, 1);
    ASSERT_EQ(C::MapLandColor, C::Color::Rgb(0x20, 0x40, 0x60));
    Testing::CloseWindows();
    EXPECT_EQ(WindowCustomizeColor::Instance(), nullptr);
    EXPECT_EQ(WindowMain::Instance(), nullptr);
    const Shell::Json::Value saved = Testing::Tree(home.Read(QStringLiteral("config.json")).trimmed());
    EXPECT_EQ(saved["Colors"]["MapLandColor"], "&h00204060");
}

} // namespace
