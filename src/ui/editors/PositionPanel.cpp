#include "ui/editors/PositionPanel.h"

#include "editors/UnitEdits.h"
#include "model/RangeBearing.h"
#include "movement/WayPointTiming.h"
#include "shell/NumberFormat.h"
#include "ui/editors/CellList.h"
#include "ui/editors/FieldMessage.h"
#include "ui/main/PanelBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

namespace {

constexpr int FromUnitTop = 92; // the second group's top: its controls' places are given in the panel's

// A range row's refusal is told as it is typed: it stands clear of the other rows and goes when the user moves on.
constexpr FieldMessage::Manner RangeNote{.toTheRight = true, .goesWhenLeft = true};

QString Number(double value)
{
    return Shell::FormatNumber(value, QString::fromLatin1(Editors::PositionPanelPattern));
}

// Within the second group, at a place given in the panel's coordinates.
QRect InFromUnit(int left, int top, int width, int height)
{
    return {left, top - FromUnitTop, width, height};
}

// Up to three digits, the locale's decimal separator and two more: bearings up to 999.99, no sign.
QValidator* BearingValidator(QObject* parent)
{
    const QString point = QRegularExpression::escape(QLocale().decimalPoint());
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(%1\\d{0,2})?").arg(point)),
                                           parent);
}

} // namespace

PositionPanel::PositionPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent)
    : UnitPanel(host, std::move(unit), "ContainerNewPosition", parent)
{
    groupPosition_ = PanelBox::Make(this, QStringLiteral("Position"), QSize(170, 300));
    groupPosition_->setObjectName(QStringLiteral("GroupPosition"));
    groupPosition_->setGeometry(0, 0, 170, 80);
    groupFromUnit_ = new QGroupBox(QStringLiteral("Relative to Unit"), this);
    groupFromUnit_->setObjectName(QStringLiteral("GroupFromUnit"));
    groupFromUnit_->setFont(groupPosition_->font());
    groupFromUnit_->setGeometry(0, FromUnitTop, 170, 208);

    listPosition_ = PanelBox::Place(new CellList({QStringLiteral("X"), QStringLiteral("Y")}, groupPosition_),
                                    "ListboxPosition", QRect(10, 25, 150, 40));
    listPosition_->SetValue(0, Number(Unit()->Location.x()));
    listPosition_->SetValue(1, Number(Unit()->Location.y()));
    connect(listPosition_, &CellList::CellAction, this, &PositionPanel::ListboxPosition_CellAction);

    pushCalc_ = PanelBox::Place(new QPushButton(QStringLiteral("Calc Position"), groupFromUnit_),
                                "PushCalcPosition", InFromUnit(10, 263, 150, 22));
    pushCalc_->setToolTip(QStringLiteral("Press to Calculate Unit X, Y"));
    pushCalc_->setAutoDefault(false);
    connect(pushCalc_, &QPushButton::clicked, this, &PositionPanel::PushCalcPosition_Action);

    textBearing_ = PanelBox::Place(new QLineEdit(QStringLiteral("0"), groupFromUnit_), "TextBearing",
                                   InFromUnit(100, 151, 60, 22));
    textBearing_->setValidator(BearingValidator(textBearing_));
    PanelBox::Place(new QLabel(QStringLiteral("Bearing (deg)"), groupFromUnit_), "LabelUnit(3)",
                    InFromUnit(10, 152, 90, 20));

    popupFromUnit_ = PanelBox::Place(new QComboBox(groupFromUnit_), "PopupFromUnit", InFromUnit(10, 117, 150, 22));
    popupFromUnit_->setToolTip(QStringLiteral("Select a Unit"));
    FillPicker();

    QStringList ranges;
    for (const auto unit : {Editors::RangeUnit::NauticalMiles, Editors::RangeUnit::Yards, Editors::RangeUnit::Metres})
        ranges << QString::fromLatin1(Editors::RangeUnitText(unit));
    listRange_ = PanelBox::Place(new CellList(ranges, groupFromUnit_), "ListboxRange", InFromUnit(10, 185, 150, 60));
    ShowRange(0, -1);
    connect(listRange_, &CellList::CellTextChange, this, &PositionPanel::ListboxRange_CellTextChange);
    connect(listRange_, &CellList::CellClosed, this, &PositionPanel::ListboxRange_CellClosed);

    ChainTabs({listPosition_, pushCalc_, textBearing_, popupFromUnit_, listRange_});
}

QLabel* PositionPanel::LabelUnit(int index) const
{
    return groupFromUnit_->findChild<QLabel*>(QStringLiteral("LabelUnit(%1)").arg(index));
}

// The rows are made apart and handed over in one step: a thousand units fill the picker at once.
void PositionPanel::FillPicker()
{
    const std::vector<Editors::ReferenceUnit> units = Editors::ReferenceUnits(Unit());
    references_.clear();
    references_.reserve(units.size() + 1);
    QList<QStandardItem*> rows;
    rows.reserve(qsizetype(units.size()) + 1);
    rows << new QStandardItem(QStringLiteral("Select unit"));
    references_.emplace_back();
    for (const Editors::ReferenceUnit& reference : units) {
        auto* row = new QStandardItem(reference.line);
        row->setData(int(references_.size()), Qt::UserRole);
        rows << row;
        references_.push_back(reference.unit);
    }
    auto* model = new QStandardItemModel(popupFromUnit_);
    model->appendColumn(rows);
    popupFromUnit_->setModel(model);
    popupFromUnit_->setCurrentIndex(0);
}

Game::UnitPtr PositionPanel::ChosenUnit() const
{
    const int row = popupFromUnit_->currentData(Qt::UserRole).toInt();
    if (row <= 0 || row >= int(references_.size()))
        return nullptr;
    Game::UnitPtr unit = references_[std::size_t(row)].lock();
    return Editors::IsInScenario(unit) ? unit : nullptr;
}

QRect PositionPanel::RangeNoteArea(int row) const
{
    QRect area = listRange_->CellRect(row, 1);
    area.setRight(groupFromUnit_->width() - listRange_->x());
    return area;
}

void PositionPanel::ShowRange(double miles, int typedRow)
{
    using Editors::RangeUnit;
    for (const RangeUnit unit : {RangeUnit::NauticalMiles, RangeUnit::Yards, RangeUnit::Metres})
        if (int(unit) != typedRow)
            listRange_->SetValue(int(unit), Number(miles * Game::PerMile(std::int64_t(unit))));
}

void PositionPanel::WriteFields()
{
    listPosition_->FinishEdit();
    listRange_->FinishEdit();
    UnitPanel::WriteFields();
}

// The list hands on only a text other than the cell showed: the shown one is rounded. The cell keeps a text it
// took as typed; a refused one shows the unit's value again.
void PositionPanel::ListboxPosition_CellAction(int row, const QString& text)
{
    if (row < 0 || row > 1)
        return;
    Edit(listPosition_->objectName(), "CellAction", [&](const Game::UnitPtr& unit) {
        const Editors::Typed typed = Editors::ReadWithin(text, Editors::Measure::Position);
        QPointF place = unit->Location;
        if (!typed.value) {
            listPosition_->SetValue(row, Number(row == 0 ? place.x() : place.y()));
            Refuse(listPosition_, typed.refusal);
            return;
        }
        (row == 0 ? place.rx() : place.ry()) = *typed.value;
        Unrefuse(listPosition_);
        Editors::StoreLocation(unit, place);
    });
}

// Typed in any row, the range is kept as typed, unrounded, and the other rows show it converted; a refused text
// leaves the last range taken until the typing ends.
void PositionPanel::ListboxRange_CellTextChange(int row, const QString& text)
{
    Edit(listRange_->objectName(), "CellTextChange", [&](const Game::UnitPtr&) {
        if (!rangeTyping_ || rangeTypedRow_ != row) {
            // The row still shows what it showed when the typing began: the typed text reaches it at the end.
            rangeTyping_ = std::make_unique<Editors::RangeTyping>(rangeMiles_, Editors::RangeUnit(row),
                                                                  listRange_->Value(row));
            rangeTypedRow_ = row;
        }
        rangeTyping_->Type(text);
        if (!rangeTyping_->Refusal().isEmpty()) {
            Refuse(listRange_, rangeTyping_->Refusal(), RangeNoteArea(row), RangeNote);
            return;
        }
        Unrefuse(listRange_);
        ShowRange(rangeMiles_, row);
    });
}

// A typing that ended on a refused text has the range from before it back, in every row.
void PositionPanel::ListboxRange_CellClosed(int row)
{
    if (!rangeTyping_ || rangeTypedRow_ != row)
        return;
    const bool refused = !rangeTyping_->Refusal().isEmpty();
    EndTyping(rangeTyping_, listRange_, RangeNoteArea(row), RangeNote);
    if (refused)
        ShowRange(rangeMiles_, -1);
}

void PositionPanel::PushCalcPosition_Action()
{
    Edit(pushCalc_->objectName(), "Action", [&](const Game::UnitPtr& unit) {
        listRange_->FinishEdit();
        const Game::UnitPtr reference = ChosenUnit();
        if (!reference) {
            Refuse(popupFromUnit_, QStringLiteral("Please select a unit."));
            return;
        }
        const QString bearingText = textBearing_->text();
        const std::optional<double> bearing =
            bearingText.trimmed().isEmpty() ? 0.0 : Shell::ReadNumber(bearingText);
        if (!bearing) {
            Refuse(textBearing_, QStringLiteral("Type a bearing from 0 to 999.99 degrees."));
            return;
        }
        const QPointF place = Game::WayPoint::CalcLocationOfWaypoint(reference->Location, rangeMiles_, *bearing);
        if (!Editors::IsWithinPositionLimits(place)) {
            Refuse(pushCalc_, Editors::BeyondPositionLimits());
            return;
        }
        if (Message())
            Message()->hide();
        listPosition_->SetValue(0, Number(place.x()));
        listPosition_->SetValue(1, Number(place.y()));
        Editors::StoreLocation(unit, place);
    });
}
