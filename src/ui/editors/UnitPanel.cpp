/*
 * Gives the panels their common path for writing to a unit: field, check box and cell handlers go
 * through Edit, which runs the change under Shell::Guarded and only while the unit is in the
 * scenario. Bound text fields reach it by Leave, on loss of focus or from WriteFields. Cells that
 * write as they are typed go through OpenTyping, TypeIntoCell and CloseTyping in that order,
 * sharing one typing and the cell it belongs to. Refusals of both kinds share one note.
 */
#include "ui/editors/UnitPanel.h"

#include "editors/PanelAccess.h"
#include "editors/UnitEdits.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "ui/editors/FieldMessage.h"
#include "ui/editors/PanelListView.h"

#include <QEvent>
#include <QLineEdit>

UnitPanel::UnitPanel(UnitPanelHost& host, Game::UnitPtr unit, const char* className, QWidget* parent)
    : QWidget(parent), host_(host), unit_(std::move(unit)), className_(className)
{
    Shell::Check(unit_ != nullptr, "no unit for the panel");
    setObjectName(QString::fromLatin1(className_) + u'1');
}

UnitPanel::~UnitPanel()
{
    // The note may be gone already with its window; the QPointer is then null and the delete does
    // nothing.
    delete message_;
}

void UnitPanel::ApplyAccessRule(Editors::OwnUnits own)
{
    switch (Editors::AccessOf(Game::Status::PlayerSide, unit_->Side, own)) {
    case Editors::Access::Editable: break;
    case Editors::Access::ReadOnly: setEnabled(false); break;
    case Editors::Access::Hidden: setVisible(false); break;
    }
}

void UnitPanel::BindText(QLineEdit* field, const QString& shown, TextStore store)
{
    field->setText(shown);
    texts_.push_back({field, shown, std::move(store)});
    field->installEventFilter(this);
}

void UnitPanel::ChainTabs(const std::vector<QWidget*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

FieldMessage* UnitPanel::Message() const
{
    return message_;
}

void UnitPanel::Refuse(QWidget* field, const QString& why, const QRect& area, FieldMessage::Manner manner)
{
    FieldMessage::Tell(message_, field, why, area, manner);
}

void UnitPanel::Unrefuse(QWidget* field)
{
    if (message_ && message_->Field() == field)
        message_->hide();
}

// The caller's pointer is emptied before Finish runs, so a second end of the same typing, reached
// from within the first, returns at once.
void UnitPanel::EndTyping(std::unique_ptr<Editors::LiveTyping>& typing, QWidget* field, const QRect& cell,
                          FieldMessage::Manner manner)
{
    if (!typing)
        return;
    const std::unique_ptr<Editors::LiveTyping> ended = std::move(typing);
    bool finished = false;
    Edit(field->objectName(), "CellAction", [&](const Game::UnitPtr&) {
        ended->Finish();
        finished = true;
    });
    // Finished stays false when Edit did not run the change, as for a unit no longer in the
    // scenario; an old note is then cleared and no refusal is told.
    if (!finished || ended->Refusal().isEmpty())
        Unrefuse(field);
    else
        Refuse(field, ended->Refusal(), cell, manner);
}

bool UnitPanel::OpenTyping(const QModelIndex& cell, const char* where, const MakeTyping& make)
{
    // Dropped first, so that if make is not run or fails, the earlier cell's typing does not stay
    // on under the new cell.
    typing_.reset();
    Shell::Guarded(where, [&] {
        if (Editors::IsInScenario(unit_))
            typing_ = make();
    });
    typingCell_ = cell;
    return typing_ != nullptr;
}

void UnitPanel::TypeIntoCell(PanelListView* list, const QModelIndex& cell, const QString& text)
{
    Edit(list->objectName(), "CellTextChange", [&](const Game::UnitPtr&) {
        if (typing_ && typingCell_ == cell)
            typing_->Type(text);
    });
}

void UnitPanel::CloseTyping(PanelListView* list, const QModelIndex& cell)
{
    // The end of a cell other than the one last opened leaves the current typing alone.
    if (typingCell_ == cell)
        EndTyping(typing_, list, FieldMessage::CellArea(*list, cell));
}

void UnitPanel::Edit(const QString& control, const char* event,
                     const std::function<void(const Game::UnitPtr&)>& edit)
{
    // Gives a line such as ContainerNewPosition.PushCalcPosition.Action; the array must outlive
    // the guarded call, which gets a bare pointer into it.
    const QByteArray where = className_ + '.' + control.toLatin1() + '.' + event;
    Shell::Guarded(where.constData(), [&] {
        if (Editors::IsInScenario(unit_))
            edit(unit_);
    });
}

void UnitPanel::Leave(BoundText& bound)
{
    const QString text = bound.field->text();
    if (text == bound.written)
        return;
    Edit(bound.field->objectName(), "LostFocus", [&](const Game::UnitPtr& unit) {
        bound.store(unit, text);
        // Read back from the field, as the store may have changed what it shows. Set inside the
        // edit, so a write that did not run leaves the old text as written and the next leave
        // tries again.
        bound.written = bound.field->text();
    });
}

bool UnitPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        for (BoundText& bound : texts_)
            if (bound.field == watched)
                Leave(bound);
    // The event still goes on to the field, which needs its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void UnitPanel::WriteFields()
{
    for (BoundText& bound : texts_)
        Leave(bound);
}

void UnitPanel::WriteFieldsOf(QWidget* window)
{
    if (!window)
        return;
    // The search goes through all levels, so panels placed on tab pages are found too.
    for (UnitPanel* panel : window->findChildren<UnitPanel*>())
        panel->WriteFields();
}
