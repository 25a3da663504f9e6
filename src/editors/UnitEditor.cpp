#include "editors/UnitEditor.h"

#include "editors/UnitEdits.h"
#include "model/Edits.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/WindowMainLink.h"
#include "view/DisplaySettings.h"

#include <QTimer>

namespace Editors {

UnitEditor::UnitEditor(Game::UnitPtr unit, QObject* parent) : QObject(parent), unit_(std::move(unit))
{
    Game::Status::IsUnitWindowOpen = true;
    FollowChanges();
    emit Shell::Changes::Get().GameChanged();
}

UnitEditor::~UnitEditor()
{
    // Destroyed without closing (its main window went first): nothing is left to announce to.
    if (!closed_)
        Game::Status::IsUnitWindowOpen = false;
}

void UnitEditor::PushOk()
{
    Game::MarkEdited();
}

void UnitEditor::CancelClose(bool quitting)
{
    if (closed_)
        return;
    closed_ = true;
    disconnect(&Shell::Changes::Get(), nullptr, this, nullptr);
    Game::Status::IsUnitWindowOpen = false;
    if (!quitting)
        Game::Display::ShowCursor = false;
}

void UnitEditor::Close()
{
    Game::Status::SelectedUnit.reset();
    emit Shell::Changes::Get().SelectionChanged();
    emit Shell::Changes::Get().GameChanged();
}

QString UnitEditor::DeletedMessage(const Game::Unit::CUnit& unit)
{
    return QStringLiteral("TN %1 was deleted, so its editor has closed.").arg(Game::Unit::Description(unit));
}

void UnitEditor::FollowChanges()
{
    using Shell::Changes;
    connect(&Changes::Get(), &Changes::UnitDeleted, this, [this](const Shell::ChangedUnit& unit) {
        if (unit != unit_ || gone_)
            return;
        // Told once the editor has closed and whatever else follows the deletion is done.
        const QString message = DeletedMessage(*unit_);
        QTimer::singleShot(0, &Changes::Get(), [message] { Shell::WindowMain().ShowMessage(message); });
        UnitGone();
    });
    connect(&Changes::Get(), &Changes::ScenarioReset, this, &UnitEditor::UnitGone);
    connect(&Changes::Get(), &Changes::ScenarioLoaded, this, &UnitEditor::UnitGone);
    // An undone move takes the units it made out of the scenario altogether.
    connect(&Changes::Get(), &Changes::UnitChanged, this, [this](const Shell::ChangedUnit& unit) {
        if ((!unit || unit == unit_) && !IsInScenario(unit_))
            UnitGone();
    });
}

void UnitEditor::UnitGone()
{
    if (gone_ || closed_)
        return;
    gone_ = true;
    emit Gone();
}

} // namespace Editors
