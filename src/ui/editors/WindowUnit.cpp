/*
 * Opens, lays out and closes the single unit editor window, whose pointer is kept in a file-level
 * variable. Get creates it from the table row of the unit's kind; the constructor then makes the
 * tab pages, puts the panels on them, widens the window where panels outgrew their design and
 * links the tab order. Those steps depend on each other in that order. Every way out, "OK"
 * included, runs through closeEvent, which writes the fields and ends the editor, and Qt deletes
 * the window afterwards.
 */
#include "ui/editors/WindowUnit.h"

#include "editors/UnitEdits.h"
#include "editors/UnitEditor.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "ui/TitleBars.h"
#include "ui/editors/TabPanel.h"
#include "ui/editors/UnitPanel.h"
#include "ui/editors/UnitPanelMakers.h"
#include "ui/main/WindowMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>

namespace {

WindowUnit* openWindow = nullptr;

} // namespace

WindowUnit* WindowUnit::Get()
{
    const Game::UnitPtr unit = Game::Status::SelectedUnit;
    if (openWindow) {
        if (openWindow->Unit() != unit)
            return nullptr;
        openWindow->raise();
        openWindow->activateWindow();
        return openWindow;
    }
    if (!unit)
        return nullptr;
    const Editors::UnitWindowRow& row = Editors::UnitWindowRowOf(unit->GetKind());
    if (!Editors::IsInScenario(unit)) {
        Shell::LogException(QString::fromLatin1(row.className) + QStringLiteral(".Open"));
        return nullptr;
    }
    // Assigned only once the constructor has returned, so Instance() still gives nullptr while the
    // panels are being made.
    openWindow = new WindowUnit(row, unit, WindowMain::Instance());
    openWindow->show();
    openWindow->activateWindow();
    return openWindow;
}

WindowUnit* WindowUnit::Instance()
{
    return openWindow;
}

WindowUnit::WindowUnit(const Editors::UnitWindowRow& row, Game::UnitPtr unit, QWidget* parent)
    : QDialog(parent), row_(row)
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(QString::fromLatin1(row_.className));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(Editors::UnitWindowSize);
    setWindowTitle(QString::fromLatin1(row_.designTitle));
    editor_ = new Editors::UnitEditor(std::move(unit), this);
    // When the editor reports its unit gone, the window takes the same path through closeEvent as
    // any other close.
    connect(editor_, &Editors::UnitEditor::Gone, this, &QWidget::close);
    CreateControls();
    // The pages must exist before this step, and FitPanels and ChainTabs work on the list
    // CreatePanels fills. The final title comes last, so a step that fails leaves the design title
    // standing.
    Lifecycle("Open", [this] {
        CreatePanels();
        FitPanels();
        ChainTabs();
        setWindowTitle(QString::fromLatin1(row_.title));
    });
}

WindowUnit::~WindowUnit()
{
    // Deletion comes after closeEvent, which has already cleared the pointer, and another window
    // may have been opened since; only a pointer still naming this window is reset.
    if (openWindow == this)
        openWindow = nullptr;
}

const Game::UnitPtr& WindowUnit::Unit() const
{
    return editor_->Unit();
}

void WindowUnit::CreateControls()
{
    tabs_ = new TabPanel(this);
    tabs_->setObjectName(QString::fromLatin1(Editors::TabPanelName));
    tabs_->setGeometry(Editors::TabPanelPlace);
    for (const char* tab : row_.tabs)
        tabs_->AddPage(QString::fromLatin1(tab));
    tabs_->TabBar()->setFocusPolicy(row_.tabStripFocus ? Qt::TabFocus : Qt::NoFocus);
    tabs_->SetCurrentIndex(0);

    pushOk_ = new QPushButton(QString::fromLatin1(Editors::OkCaption), this);
    pushOk_->setObjectName(QString::fromLatin1(Editors::OkName));
    pushOk_->setGeometry(QRect(QPoint(Editors::OkLeft, row_.okTop), Editors::OkSize));
    pushOk_->setDefault(true);
    connect(pushOk_, &QPushButton::clicked, this, &WindowUnit::PushOk_Action);
}

// The pages cover the tab control, which covers the window's corner: a page's coordinates are the window's.
void WindowUnit::CreatePanels()
{
    for (const Editors::PanelInstance& instance : row_.instances) {
        QWidget* page = tabs_->Page(Editors::PageOf(row_, instance));
        Shell::Check(page != nullptr, "no page for the panel");
        UnitPanel* panel = UnitPanels::Make(instance.panel, *this, Unit(), page);
        Shell::Check(panel != nullptr, "no such panel");
        panel->setObjectName(QString::fromLatin1(instance.name));
        panel->setGeometry(instance.place);
        // Keeps a pointer into the table row, which must therefore outlive the window. The row's
        // place stays the design geometry that FitPanels compares with the panel's actual one.
        panels_.emplace_back(&instance, panel);
    }
}

void WindowUnit::FitPanels()
{
    const auto onPage = [this](const Editors::PanelInstance& instance, int page) {
        return Editors::PageOf(row_, instance) == page;
    };
    const int designWidth = Editors::TabPanelPlace.width();
    int needed = designWidth;
    for (int page = 0; page < tabs_->Count(); ++page) {
        int designRight = 0, right = 0;
        for (const auto& [instance, panel] : panels_) {
            if (!onPage(*instance, page))
                continue;
            // Who stands to the right is judged by the design places, so earlier moves don't
            // change the answer. A panel designed at x 10, 100 wide, that came out 130 wide moves
            // one designed at x 120 to 150. QRect::right() is the last pixel inside, so a panel
            // starting directly at the edge counts too.
            if (const int grown = panel->width() - instance->place.width(); grown > 0)
                for (const auto& [other, moved] : panels_)
                    if (onPage(*other, page) && other->place.left() > instance->place.right())
                        moved->move(moved->x() + grown, moved->y());
        }
        for (const auto& [instance, panel] : panels_)
            if (onPage(*instance, page)) {
                // Uses x plus width, not right(), which is one less. With a design width of 400, a
                // design edge of 390 and an actual edge of 420, the page needs 420 + 400 - 390 =
                // 430, so the window grows by 30.
                designRight = std::max(designRight, instance->place.x() + instance->place.width());
                right = std::max(right, panel->x() + panel->width());
            }
        // The page keeps the room its design leaves at the right.
        needed = std::max(needed, right + designWidth - designRight);
    }
    const int added = needed - designWidth;
    if (added <= 0)
        return;
    // The size is fixed, so the limits have to be set anew; a plain resize would be held at the
    // old width.
    setFixedSize(width() + added, height());
    tabs_->resize(tabs_->width() + added, tabs_->height());
    pushOk_->move(pushOk_->x() + added, pushOk_->y());
    for (const auto& [instance, panel] : panels_)
        if (instance->place.width() >= designWidth - 1)
            panel->resize(panel->width() + added, panel->height());
}

void WindowUnit::ChainTabs()
{
    // Every control as the focus chain holds it now: each panel has chained its own controls.
    std::vector<QWidget*> controls;
    // The focus chain is a ring, so the walk ends on coming back to the window. A widget with a
    // focus proxy is passed over, since its proxy takes the focus for it. The list is complete
    // before setTabOrder starts changing the ring.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            controls.push_back(w);
    std::vector<QWidget*> chain;
    if (row_.tabStripFocus)
        chain.push_back(tabs_->TabBar());
    for (int page = 0; page < tabs_->Count(); ++page) {
        std::vector<std::pair<const Editors::PanelInstance*, UnitPanel*>> onPage;
        for (const auto& placed : panels_)
            if (Editors::PageOf(row_, *placed.first) == page)
                onPage.push_back(placed);
        // Stable, so panels with equal tabOrder stay in the order of the table.
        std::ranges::stable_sort(onPage, {}, [](const auto& placed) { return placed.first->tabOrder; });
        for (const auto& [instance, panel] : onPage)
            for (QWidget* control : controls)
                if (panel->isAncestorOf(control))
                    chain.push_back(control);
    }
    // The tab strip and "OK" may be in the collected controls too, but they lie inside no panel,
    // so neither enters the chain twice.
    chain.push_back(pushOk_);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

UnitPanel* WindowUnit::Panel(const QString& name) const
{
    for (const auto& [instance, panel] : panels_)
        if (panel->objectName() == name)
            return panel;
    return nullptr;
}

void WindowUnit::ResetSide()
{
    // A row may name no perception panel. The bearing panel is looked up by one name for all rows,
    // and a window without it passes on nullptr, which has no effect.
    if (row_.resetPerception)
        UnitPanels::ResetSide(Panel(QString::fromLatin1(row_.resetPerception)));
    UnitPanels::ResetSide(Panel(QString::fromLatin1(Editors::BearingsInstance)));
}

void WindowUnit::PushOk_Action()
{
    // Told to the editor before close(), because closeEvent ends the editor. What the fields hold
    // is written there, not here.
    editor_->PushOk();
    close();
}

// Never refused. The open flag goes first, so a failing write cannot leave the main window locked; what the
// panels' fields hold is written before the unit is let go, so a value confirmed with Return is kept.
void WindowUnit::closeEvent(QCloseEvent* event)
{
    // A further close event after the editor has ended is just accepted, so the fields are not
    // written a second time.
    if (!editor_->IsClosed()) {
        // The main window closes this only once the program really ends.
        const bool quitting = WindowMain::Instance() && WindowMain::Instance()->IsClosing();
        if (openWindow == this)
            openWindow = nullptr;
        Lifecycle("CancelClose", [this, quitting] {
            editor_->CancelClose(quitting);
            UnitPanel::WriteFieldsOf(this);
        });
        // Guarded apart from the writing, so a failure there does not keep the editor from being
        // closed. The main window is not activated while it is itself closing.
        Lifecycle("Close", [this, quitting] {
            editor_->Close();
            if (WindowMain* main = WindowMain::Instance(); main && !quitting)
                main->activateWindow();
        });
    }
    event->accept();
}

void WindowUnit::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject(), so the key must not reach it.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no button answers Escape
        return;
    }
    QDialog::keyPressEvent(event);
}

void WindowUnit::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The same event arrives on restoring; only the change into the minimized state hands
    // activation to the main window.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Lifecycle("Minimize", [] {
            if (WindowMain* main = WindowMain::Instance())
                main->activateWindow();
        });
}

template <class Body> void WindowUnit::Lifecycle(const char* event, Body&& body)
{
    // A named local, because Guarded gets only a pointer to its characters and they must last for
    // the whole call.
    const QByteArray where = QByteArray(row_.className) + '.' + event;
    Shell::Guarded(where.constData(), std::forward<Body>(body));
}
