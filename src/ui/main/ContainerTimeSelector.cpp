/*
 * Passes two digit fields to Game::Turn::EnterTurnInterval at each edit and refills them from
 * Game::Turn::ShowTurnInterval when the state of play has moved on. The link between the two paths
 * is shown_, a snapshot of the game values the fields were last filled for: a refresh that finds
 * it unchanged touches no text. Both paths take that snapshot last, after the core call and after
 * the fields are set. While an entry runs, entering_ holds off a refresh that arrives from inside
 * it.
 */
#include "ui/main/ContainerTimeSelector.h"

#include "model/Game.h"
#include "model/Status.h"
#include "movement/ControlPanels.h"
#include "movement/TurnInterval.h"
#include "shell/Failure.h"
#include "ui/editors/FieldMessage.h"
#include "ui/main/PanelBox.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace {

// The pattern admits digits only, and also an empty text, so a field can be cleared before a new
// number is typed. With digits = 2 it is [0-9]{0,2}: "", "7" and "99" all pass, so a bound such as
// 59 is not held here.
QLineEdit* Field(QWidget* box, const QString& name, const QString& text, int digits, int left)
{
    auto* field = PanelBox::Place(new QLineEdit(text, box), left, 45, 65, 22);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(digits);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), field));
    return field;
}

} // namespace

ContainerTimeSelector::ContainerTimeSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContainerTimeSelector"));
    QGroupBox* box = PanelBox::Make(this, QStringLiteral("Turn Interval"), QSize(150, 80));
    PanelBox::Place(new QLabel(QStringLiteral("Minutes"), box), 5, 20, 65, 20)->setAlignment(Qt::AlignCenter);
    PanelBox::Place(new QLabel(QStringLiteral("Seconds"), box), 75, 20, 65, 20)->setAlignment(Qt::AlignCenter);
    textMinutes_ = Field(box, QStringLiteral("TextMinutes"), QStringLiteral("3"), 3, 5);
    textSeconds_ = Field(box, QStringLiteral("TextSeconds"), QStringLiteral("0"), 2, 75);
    setTabOrder(textMinutes_, textSeconds_);
    // Typing only: the panel's own refills set the texts without applying them.
    connect(textMinutes_, &QLineEdit::textEdited, this,
            [this] { Text_TextChange("ContainerTimeSelector.TextMinutes.TextChange"); });
    connect(textSeconds_, &QLineEdit::textEdited, this,
            [this] { Text_TextChange("ContainerTimeSelector.TextSeconds.TextChange"); });
    // Leave events go to the field under the pointer, not to this widget, so they are caught
    // through the filter.
    textMinutes_->installEventFilter(this);
    textSeconds_->installEventFilter(this);
}

// The interval is part of the snapshot, so one changed elsewhere refills the fields even when turn
// and phase stay the same.
ContainerTimeSelector::Shown ContainerTimeSelector::Now()
{
    using namespace Game::Status;
    return Shown{IsScenarioLoaded, Phase, Game::TurnArray.size(), CurrentTurnTime, CurrentTurnInterval};
}

void ContainerTimeSelector::UpdateControls()
{
    Shell::Guarded("ContainerTimeSelector.UpdateControls", [this] {
        if (const std::optional<bool> enabled = Game::Controls::IntervalSelector())
            setEnabled(enabled.value());
        // shown_ starts empty, and an empty optional equals no value, so the first refresh always
        // fills the fields.
        if (entering_ || shown_ == Now())
            return;
        const Game::Turn::IntervalTexts texts = Game::Turn::ShowTurnInterval();
        Show(texts.Minutes, texts.Seconds);
        if (note_)
            note_->Dismiss();
        // Read again after ShowTurnInterval: if that call changes a value compared here, the next
        // refresh still finds a match.
        shown_ = Now();
    });
}

void ContainerTimeSelector::Text_TextChange(const char* where)
{
    Shell::Guarded(where, [this] {
        // The entry announces itself; the refresh that follows must not refill the fields under the typing.
        const QScopedValueRollback<bool> entering(entering_, true);
        // Both fields go in together, whichever was edited, and the texts that come back are what
        // the fields then show.
        const Game::Turn::IntervalTexts texts =
            Game::Turn::EnterTurnInterval(textMinutes_->text(), textSeconds_->text());
        Show(texts.Minutes, texts.Seconds);
        // If the entry altered the interval, the old snapshot no longer matches; without a new one
        // the next UpdateControls would refill the fields and dismiss the note just shown.
        shown_ = Now();
        // Beside the field typed: what was kept instead, and why no move starts.
        QLineEdit* typed = textSeconds_->hasFocus() ? textSeconds_ : textMinutes_;
        if (!texts.Note.isEmpty())
            FieldMessage::Tell(note_, typed, texts.Note);
        else if (note_)
            note_->Dismiss();
    });
}

// An emptied field reads 0 once the pointer leaves it, and counts as a typed 0.
void ContainerTimeSelector::Text_MouseExit(QLineEdit* field, const char* where)
{
    bool emptied = false;
    Shell::Guarded(where, [&] {
        emptied = field->text().isEmpty();
        if (emptied)
            field->setText(QStringLiteral("0"));
    });
    // setText does not emit textEdited, so the 0 has to be applied by hand. With "" and "30" in
    // the fields, leaving the minutes sets "0" and enters "0" and "30".
    if (emptied)
        Text_TextChange(field == textMinutes_ ? "ContainerTimeSelector.TextMinutes.TextChange"
                                              : "ContainerTimeSelector.TextSeconds.TextChange");
}

void ContainerTimeSelector::Show(const QString& minutes, const QString& seconds)
{
    // Only a changed text is set, so the caret stays where the referee types.
    if (textMinutes_->text() != minutes)
        textMinutes_->setText(minutes);
    if (textSeconds_->text() != seconds)
        textSeconds_->setText(seconds);
}

bool ContainerTimeSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        if (watched == textMinutes_)
            Text_MouseExit(textMinutes_, "ContainerTimeSelector.TextMinutes.MouseExit");
        else if (watched == textSeconds_)
            Text_MouseExit(textSeconds_, "ContainerTimeSelector.TextSeconds.MouseExit");
    }
    // The event is passed on, not consumed, so the field still does its own handling of the
    // pointer leaving.
    return QWidget::eventFilter(watched, event);
}
