/*
 * Lays out a fixed form for a new scenario, fills in a proposed date and time, and passes the
 * texts and an optional map to Game::NewScenario::Create. The texts go on as typed; nothing here
 * parses or checks them. The constructor ends in Open, which raises the open flag and announces
 * the change, and closeEvent lowers the flag and announces again, so each way out has to lead
 * through close(). A chosen map waits in map_ between PushMap_Action and PushOk_Action.
 */
#include "ui/dialogs/WindowNewScenario.h"

#include "files/MapFileLookup.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"
#include "shell/WindowMainLink.h"
#include "ui/TitleBars.h"
#include "ui/dialogs/DialogSupport.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Places a control at its place in the window's content area, also inside a group box.
template <class T> T* Place(T* control, const QWidget* window, int left, int top, int width, int height)
{
    // Design places are window points, while setGeometry counts from the parent. The Hour field at
    // (40, 210) in the Time group at (20, 174) lands at (20, 36) inside it. Only one level of
    // nesting is allowed for: a box within a box would be off by the outer box's corner.
    const QPoint offset = control->parentWidget() == window ? QPoint() : control->parentWidget()->pos();
    control->setGeometry(left - offset.x(), top - offset.y(), width, height);
    return control;
}

// Callers give only the horizontal alignment; vertical centring is added here. The parent owns the
// label, so the result need not be kept.
QLabel* Caption(const QString& text, QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLineEdit* Field(const char* name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

} // namespace

// It floats above the main window, as the other dialogs do: a click on the main window, whose File menu holds back
// New Scenario while it is open, must not bury it.
WindowNewScenario::WindowNewScenario() : QDialog(Ui::MainWindow())
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(QStringLiteral("WindowNewScenario"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("New Scenario"));
    // The controls have absolute places and no layout moves them, so the window must not change
    // size.
    setFixedSize(300, 320);

    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    Place(Caption(QStringLiteral("Scenario Name"), this, left), this, 20, 20, 90, 20);
    textName_ = Place(Field("TextName", this), this, 122, 20, 158, 22);
    pushOk_ = Ui::Button("PushOk", QStringLiteral("OK"), this, {200, 280, 80, 20});
    pushCancel_ = Ui::Button("PushCancel", QStringLiteral("Cancel"), this, {108, 280, 80, 20});
    Place(Caption(QStringLiteral("Optional Map"), this, left), this, 20, 52, 90, 20);
    pushMap_ = Ui::Button("PushMap", QStringLiteral("Select Map"), this, {122, 54, 158, 20});

    // The box gets its place before anything is put into it, because Place subtracts the box's
    // position at that moment.
    groupDate_ = Place(new QGroupBox(QStringLiteral("Date"), this), this, 20, 84, 260, 78);
    textDay_ = Place(Field("TextDay", groupDate_), this, 195, 120, 65, 22);
    textMonth_ = Place(Field("TextMonth", groupDate_), this, 118, 120, 65, 22);
    Place(Caption(QStringLiteral("Month"), groupDate_, centre), this, 118, 100, 65, 20);
    Place(Caption(QStringLiteral("Year"), groupDate_, centre), this, 40, 100, 65, 20);
    textYear_ = Place(Field("TextYear", groupDate_), this, 40, 120, 65, 22);
    Place(Caption(QStringLiteral("Day"), groupDate_, centre), this, 195, 100, 65, 20);

    groupTime_ = Place(new QGroupBox(QStringLiteral("Time"), this), this, 20, 174, 260, 78);
    Place(Caption(QStringLiteral("Hour"), groupTime_, centre), this, 40, 190, 65, 20);
    Place(Caption(QStringLiteral("Minute"), groupTime_, centre), this, 117, 190, 65, 20);
    Place(Caption(QStringLiteral("Second"), groupTime_, centre), this, 195, 190, 65, 20);
    textHour_ = Place(Field("TextHour", groupTime_), this, 40, 210, 65, 22);
    textMinute_ = Place(Field("TextMinute", groupTime_), this, 117, 210, 65, 22);
    textSecond_ = Place(Field("TextSecond", groupTime_), this, 195, 210, 65, 22);

    groupDate_->setObjectName(QStringLiteral("GroupDate"));
    groupTime_->setObjectName(QStringLiteral("GroupTime"));
    // Enter in one of the text fields presses OK.
    pushOk_->setDefault(true);
    // Day first in the Date group, although Year stands leftmost.
    QWidget* order[] = {textName_, pushMap_,   textDay_,    textMonth_, textYear_,
                        textHour_, textMinute_, textSecond_, pushCancel_, pushOk_};
    // Links neighbours pair by pair from the front: ten controls, nine calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(pushOk_, &QPushButton::clicked, this, &WindowNewScenario::PushOk_Action);
    connect(pushCancel_, &QPushButton::clicked, this, &WindowNewScenario::PushCancel_Action);
    connect(pushMap_, &QPushButton::clicked, this, &WindowNewScenario::PushMap_Action);
    // Comes last because it writes into the fields created above.
    Open();
}

// Fills the six date and time fields from the proposal. The name stays empty and gets the focus,
// so typing starts there.
void WindowNewScenario::Open()
{
    Shell::Guarded("WindowNewScenario.Open", [this] {
        const Game::NewScenario::Fields proposal = Game::NewScenario::Proposal();
        textYear_->setText(proposal.Year);
        textMonth_->setText(proposal.Month);
        textDay_->setText(proposal.Day);
        textHour_->setText(proposal.Hour);
        textMinute_->setText(proposal.Minute);
        textSecond_->setText(proposal.Second);
        textName_->setFocus();
        // Set before the signal, so that a directly connected receiver already finds the dialog
        // marked as open.
        Game::Status::IsNewScenarioOpen = true;
        emit Shell::Changes::Get().GameChanged();
    });
}

void WindowNewScenario::PushOk_Action()
{
    Shell::Guarded("WindowNewScenario.PushOk.Action", [this] {
        // The values are matched by position, with the name last although it stands first in the
        // form. All seven are texts, so a change in the order of the members of Fields would mix
        // them up without a compile error.
        const Game::NewScenario::Fields fields{textYear_->text(), textMonth_->text(),  textDay_->text(),
                                               textHour_->text(), textMinute_->text(), textSecond_->text(),
                                               textName_->text()};
        Game::NewScenario::Create(fields, std::move(map_));
        // An optional that was moved from still counts as holding a value, so it is emptied
        // explicitly; otherwise the test of map_ in PushMap_Action would find a hollow map.
        map_.reset();
    });
    // Runs closeEvent, so the flag goes down and the change is announced after Create has had its
    // turn.
    close();
}

void WindowNewScenario::PushCancel_Action()
{
    close();
}

// QDialog's own reject hides the dialog without running closeEvent, which would leave
// IsNewScenarioOpen set.
void WindowNewScenario::reject()
{
    PushCancel_Action();
}

// A new choice replaces the one before; a file that is no map changes nothing and says why; a name of another
// ending is not looked at.
void WindowNewScenario::PushMap_Action()
{
    Shell::Guarded("WindowNewScenario.PushMap.Action", [this] {
        // Where maps are looked for, or where this dialog's own choice came from.
        const QString folder = map_ ? map_->Folder : Game::File::CurrentMapFolder();
        const QString path =
            Shell::WindowMain().ChooseOpenFile(QStringLiteral("Scenario Map"), Game::File::MapFileFilter(), folder);
        // The chooser was cancelled: an earlier map and its name on the button stay.
        if (path.isEmpty())
            return;
        Game::File::MapChoice choice = Game::File::ReadChosenMap(path);
        if (!choice.Map) {
            if (!choice.Problem.isEmpty()) {
                Shell::WindowMain().ShowMessage(choice.Problem);
                // The message is the main window's, which takes the focus back when it closes.
                raise();
                activateWindow();
            }
            return;
        }
        // The name is read before the next line moves the map, and its name with it, out of
        // choice.
        pushMap_->setText(choice.Map->FileName);
        map_ = std::move(choice.Map);
    });
}

// The common end for OK, Cancel, Escape and a close from the window manager.
void WindowNewScenario::closeEvent(QCloseEvent* event)
{
    Shell::Guarded("WindowNewScenario.CancelClose", [] {
        Ui::FocusMainWindow();
        // As at opening, the flag changes before the signal that makes others look at it.
        Game::Status::IsNewScenarioOpen = false;
        emit Shell::Changes::Get().GameChanged();
    });
    // The base class is not called: its closeEvent would call reject(), which here asks for
    // another close. Accepting lets WA_DeleteOnClose delete the dialog, and a map not used goes
    // with it.
    event->accept();
}
