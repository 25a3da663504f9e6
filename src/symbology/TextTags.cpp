// Choosing and drawing a unit's tag. The view "All" and the side shown's own units get the true tag; another
// side's units the perceived one, except neutral reference points, which every side sees as they are. The block is
// centred on the unit's height and starts (half the symbol size + 6) x scale pixels right of it.
#include "symbology/TextTags.h"

#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "symbology/SymbolCells.h"
#include "symbology/TagLines.h"
#include "symbology/TextBlock.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

namespace Game::SymbolGenerator::TextTags {
namespace {

// The guard carries the routine name of the unit's kind, so a failure while making the text is
// reported under that name and not under the drawing's.
QString Tag(const Unit::CUnit& unit, bool perceived, const Perception::CPerception* record)
{
    return Shell::PaintFailures().Guard(TagLines::RoutineName(unit.GetKind(), perceived),
                                        [&] { return TagLines::KeptTag(unit, perceived, record); });
}

// A routine called on its own looks up the side shown's record in force itself.
QString Tag(const Unit::CUnit& unit, bool perceived)
{
    // The record's lookup sits inside the guard too, so a failure there counts as the tag's own.
    return Shell::PaintFailures().Guard(TagLines::RoutineName(unit.GetKind(), perceived), [&] {
        Perception::PerceptionPtr record;
        if (perceived)
            record = unit.GetCurrentPerception(Display::ShowSide, false);
        // KeptTag gets a bare pointer, so the record is held in this scope until it returns; for a
        // true tag no record is looked up.
        return TagLines::KeptTag(unit, perceived, record.get());
    });
}

// Leaves the painter with the tag's font, pen and full opacity; nothing is saved or restored here.
void DrawTag(QPainter& g, const UnitView& view, const QString& text)
{
    const PaintContext& context = view.Context();
    // The font goes first: the metrics and the pixel size below are read back from the painter,
    // and Qt gives -1 as the pixel size of a font sized in points.
    TextBlock::UseFont(g, context.metrics.FontPixels(12));
    const TextBlock::Fonts& metrics = TextBlock::FontsOf(g.font());
    const QPoint point = ScreenPointOf(view.unit);
    const double fontSize = g.font().pixelSize();
    const double height = TextBlock::Height(metrics, TextBlock::LineCount(text));
    const int y = int(point.y() + fontSize - height / 2);
    const int x = int(point.x() + context.metrics.TextGap());
    // Filled before the text, which would otherwise be covered. The width is measured only when
    // the box is shown.
    if (Display::ShowLabelBackground)
        TextBlock::FillBackground(g, QRectF(x, y - fontSize, TextBlock::Width(metrics, text), height));
    g.setOpacity(1.0);
    // TextBlock::Draw takes its colour from the painter's pen and keeps its blocks by that colour,
    // so the pen must be set before it.
    TextBlock::UsePen(g, Display::Colors::TextTagColor.ToQColor());
    TextBlock::Draw(g, QPointF(x, y), text, metrics);
}

} // namespace

void CreateTextTags(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TextTags.CreateTextTags", [&] {
        const bool perceived = view.otherSide && !view.neutralReference;
        const QString text = Tag(view.unit, perceived, perceived ? view.Record() : nullptr);
        // An empty text still counts as one line, so it is stopped here, before the font, pen or
        // background is touched.
        if (!text.isEmpty())
            DrawTag(g, view, text);
    });
}

void CreateTextTags(QPainter& g, const Unit::UnitPtr& unit)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TextTags.CreateTextTags", [&] {
        // The view is built on this context, which therefore has to live until the drawing is
        // done.
        const PaintContext context = PaintContext::Current();
        CreateTextTags(g, UnitView(unit, context));
    });
}

// In all of these the second argument picks the true or the perceived form; the kind itself is
// read from the unit, not from the parameter's type.
QString CreateAirUnitTag(const Unit::CAirUnit& unit) { return Tag(unit, false); }
QString CreateAirUnitPerceptionTag(const Unit::CAirUnit& unit) { return Tag(unit, true); }
QString CreateSurfaceUnitTag(const Unit::CSurfaceUnit& unit) { return Tag(unit, false); }
QString CreateSurfaceUnitPerceptionTag(const Unit::CSurfaceUnit& unit) { return Tag(unit, true); }
QString CreateSubsurfaceUnitTag(const Unit::CSubsurfaceUnit& unit) { return Tag(unit, false); }
QString CreateSubsurfaceUnitPerceptionTag(const Unit::CSubsurfaceUnit& unit) { return Tag(unit, true); }
QString CreateReferencePointTag(const Unit::CReferencePoint& unit) { return Tag(unit, false); }
QString CreateReferencePointPerceptionTag(const Unit::CReferencePoint& unit) { return Tag(unit, true); }
QString CreateInstallationTag(const Unit::CInstallation& unit) { return Tag(unit, false); }
QString CreateInstallationPerceptionTag(const Unit::CInstallation& unit) { return Tag(unit, true); }
QString CreateSonobuoyTag(const Unit::CSonobuoy& unit) { return Tag(unit, false); }
QString CreateSonobuoyPerceptionTag(const Unit::CSonobuoy& unit) { return Tag(unit, true); }
QString CreateLandFormationTag(const Unit::CLandFormation& unit) { return Tag(unit, false); }
QString CreateLandFormationPerceptionTag(const Unit::CLandFormation& unit) { return Tag(unit, true); }
QString CreateVehicleTag(const Unit::CVehicle& unit) { return Tag(unit, false); }
QString CreateVehiclePerceptionTag(const Unit::CVehicle& unit) { return Tag(unit, true); }

} // namespace Game::SymbolGenerator::TextTags
