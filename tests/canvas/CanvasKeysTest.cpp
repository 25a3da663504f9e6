// The main window's keys: Escape, the arrows, "c", "+" and "-".
#include "ViewFixture.h"
#include "canvas/CanvasKeys.h"
#include "shell/App.h"
#include "view/ScreenTransform.h"

namespace {

namespace D = Game::Display;

// The odd width makes half of it 462.5, so the centring test can tell how the fraction is cut.
const QSize Canvas(925, 672);

class CanvasKeysTest : public Testing::ViewModelTest {
protected:
    void TearDown() override
    {
        // Puts the scroll value back, which the arrows' test sets and the whole program shares.
        App::ResetControlOptions();
        Game::Status::IsUnitWindowOpen = false;
        ViewModelTest::TearDown();
    }
    static D::KeyResult Press(QString key) { return D::KeyDown(key, Canvas); }
    // Escape and the arrows reach KeyDown as one control character: 27 is Escape, and 28 to 31 are
    // the arrows.
    static QString Char(int code) { return QString(QChar(code)); }
};

TEST_F(CanvasKeysTest, EscapeDropsTheSelectionTheCopyAndTheCursorPoint)
{
    const auto unit = Add(QPointF(0, 0));
    Game::Status::SelectedUnit = Game::CopiedUnit = unit;
    Game::Status::IsCopyMode = Game::Status::IsRelocateMode = D::ShowCursor = true;
    Game::Status::IsAddingWaypoint = true;
    const D::KeyResult result = Press(Char(27));
    EXPECT_TRUE(result.Handled);
    EXPECT_TRUE(result.PointerToArrow);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_EQ(Game::CopiedUnit, nullptr);
    EXPECT_FALSE(Game::Status::IsCopyMode || Game::Status::IsRelocateMode || D::ShowCursor);
    EXPECT_TRUE(Game::Status::IsAddingWaypoint) << "placing a waypoint is the editor's to end";
    Game::Status::IsAddingWaypoint = false;
}

TEST_F(CanvasKeysTest, EscapeLeavesEverythingWhileAUnitEditorIsOpen)
{
    const auto unit = Add(QPointF(0, 0));
    Game::Status::SelectedUnit = unit;
    Game::Status::IsCopyMode = true;
    Game::Status::IsUnitWindowOpen = true;
    const D::KeyResult result = Press(Char(27));
    EXPECT_TRUE(result.Handled);
    EXPECT_FALSE(result.PointerToArrow);
    EXPECT_EQ(Game::Status::SelectedUnit, unit);
    EXPECT_TRUE(Game::Status::IsCopyMode);
    // TearDown here lowers only the unit window's flag, so the test ends the copy mode it began.
    Game::Status::IsCopyMode = false;
}

TEST_F(CanvasKeysTest, ArrowsPanByTheScrollValueAndTheCursorPointFollows)
{
    App::MapScrollValue = 100;
    D::OffsetX = 400;
    D::OffsetY = 300;
    D::ShowCursor = true;
    // The point starts 10 pixels right of and below the offset, and must keep that distance after
    // every pan.
    D::Cursor::SetPoints(410, 310);
    const struct {
        int code;
        int x, y;
    } steps[] = {{28, 500, 300}, {29, 400, 300}, {30, 400, 400}, {31, 400, 300}, {29, 300, 300}};
    // The steps run on from one another: 28 takes x from 400 to 500, and 29 brings it back to 400
    // before 30 moves y.
    for (const auto& step : steps) {
        Press(Char(step.code));
        EXPECT_EQ(D::OffsetX, step.x) << step.code;
        EXPECT_EQ(D::OffsetY, step.y) << step.code;
        EXPECT_EQ(D::Cursor::ScreenX, step.x + 10);
        EXPECT_EQ(D::Cursor::ScreenY, step.y + 10);
    }
}

TEST_F(CanvasKeysTest, CCentresOnTheCursorPointElseTheSelectedUnitElseTheOrigin)
{
    D::OffsetX = 0;
    D::OffsetY = 0;
    Game::Status::SelectedUnit = Add(QPointF(800, -100));
    D::ShowCursor = true;
    D::Cursor::SetPoints(100, 50);
    Press(QStringLiteral("c"));
    EXPECT_EQ(D::OffsetX, 362) << "925 / 2 - 100, cut toward zero";
    EXPECT_EQ(D::OffsetY, 286);

    D::ShowCursor = false;
    // Centring shifts the offset, so it returns to zero here to keep the first shift out of the
    // next numbers.
    D::OffsetX = D::OffsetY = 0;
    Press(QStringLiteral("C"));
    // 462.5 - 800 is -337.5, which cut toward zero gives -337; rounding down would give -338. The
    // unit's y of -100 shows at 100 on the screen, and 336 - 100 is 236.
    EXPECT_EQ(D::OffsetX, -337) << "the unit at x 800";
    EXPECT_EQ(D::OffsetY, 236);

    Game::Status::SelectedUnit = nullptr;
    Press(QStringLiteral("c"));
    EXPECT_EQ(D::OffsetX, 462);
    EXPECT_EQ(D::OffsetY, 336);
}

TEST_F(CanvasKeysTest, PlusAndMinusZoomOneStepWithinTheRange)
{
    // A step adds or takes one and does not double the scale. At 256 and at 1 the key changes
    // nothing but still counts as handled.
    for (const auto& [start, key, end] : {std::tuple{4, "+", 5}, {4, "-", 3}, {256, "+", 256}, {1, "-", 1}}) {
        D::ZoomScale = start;
        EXPECT_TRUE(Press(QString::fromLatin1(key)).Handled);
        EXPECT_EQ(D::ZoomScale, end) << start << key;
    }
}

TEST_F(CanvasKeysTest, AnyOtherKeyChangesNothingAndIsHandled)
{
    // The tuple holds copies of the three values, so it still has the old view if a key changes
    // them.
    const auto view = std::tuple(D::ZoomScale, D::OffsetX, D::OffsetY);
    for (const char* key : {"x", "7", "\r"}) {
        EXPECT_TRUE(Press(QString::fromLatin1(key)).Handled);
        EXPECT_EQ(std::tuple(D::ZoomScale, D::OffsetX, D::OffsetY), view);
    }
}

} // namespace
