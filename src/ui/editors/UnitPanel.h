// The ground of every unit editor panel. A panel holds the unit its editor opened for and fills its controls from it
// once, writing nothing back. A text field writes when it loses the focus and when the editor closes (WriteFields), and
// only when its text differs from the one it last showed or wrote; a list cell may write at each keystroke instead
// (Editors::LiveTyping), and ending on a refused text puts back what it opened on. Every write that changes the unit is
// one Game::MarkEdited. Once the unit has left the scenario (a reset, a load, an undone move) nothing reaches it any
// more. Handlers run under the failure convention, named "<panel>.<control>.<event>".
#pragma once

#include "editors/LiveTyping.h"
#include "editors/PanelAccess.h"
#include "model/Game.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "ui/editors/FieldMessage.h"

#include <QByteArray>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class PanelListView;
class QLineEdit;
class UnitPanelHost;

class UnitPanel : public QWidget {
    Q_OBJECT
public:
    // `className` names the panel in its failure lines ("ContainerId"). The unit must not be null.
    UnitPanel(UnitPanelHost& host, Game::UnitPtr unit, const char* className, QWidget* parent);
    ~UnitPanel() override;

    // The unit as the editor opened it.
    const Game::UnitPtr& Unit() const { return unit_; }
    // Writes what every text field holds, as a loss of focus would (the editor's close, so a value confirmed
    // with Return is kept). A panel with fields of its own writes them too.
    virtual void WriteFields();
    // WriteFields of every panel on the window.
    static void WriteFieldsOf(QWidget* window);
    // The note beside a field that refused its text; nullptr before the first.
    FieldMessage* Message() const;

protected:
    // The row of the unit's kind, found before the panel is made from it; throws for no unit.
    template <class Row> static const Row& RowOfUnit(const Game::UnitPtr& unit, const Row& (*rowOf)(Game::Unit::Kind))
    {
        Shell::Check(unit != nullptr, "no unit for the panel");
        return rowOf(unit->GetKind());
    }

    UnitPanelHost& Host() const { return host_; }
    // Hides the whole panel, or disables it, as the access rule says for the loaded file's side and the unit's.
    void ApplyAccessRule(Editors::OwnUnits own = Editors::OwnUnits::ReadOnly);

    // The field shows `shown` and, on leaving it with another text, hands the text to `store`. A store that
    // refuses the text puts the unit's value back in the field; what the field shows then counts as written.
    using TextStore = std::function<void(const Game::UnitPtr&, const QString&)>;
    void BindText(QLineEdit* field, const QString& shown, TextStore store);
    // Tab walks the controls in this order.
    void ChainTabs(const std::vector<QWidget*>& controls);
    // Says beside the field, or beside an area of it (a cell, in the field's coordinates), why its text was
    // refused, leaving the focus where it is.
    void Refuse(QWidget* field, const QString& why, const QRect& area = {}, FieldMessage::Manner manner = {});
    // Hides the note when it stands beside the field.
    void Unrefuse(QWidget* field);
    // Ends the typing of a cell that writes at each keystroke, under the failure line of the control: after a
    // refused last text the value from before the typing is back, and the refusal stands beside the cell. The
    // caller shows the cell anew.
    void EndTyping(std::unique_ptr<Editors::LiveTyping>& typing, QWidget* field, const QRect& cell,
                   FieldMessage::Manner manner = {});
    // The cells of a list that write at each keystroke, as LiveCellDelegate hands them on: a cell opens with the
    // typing `make` begins for it, under the failure line `where` (none leaves it closed); each text typed goes to
    // that typing; its end says a refusal beside the cell.
    using MakeTyping = std::function<std::unique_ptr<Editors::LiveTyping>()>;
    bool OpenTyping(const QModelIndex& cell, const char* where, const MakeTyping& make);
    void TypeIntoCell(PanelListView* list, const QModelIndex& cell, const QString& text);
    void CloseTyping(PanelListView* list, const QModelIndex& cell);
    // Runs an edit of the unit while it is in the scenario, under the failure line of the control and event.
    void Edit(const QString& control, const char* event, const std::function<void(const Game::UnitPtr&)>& edit);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BoundText {
        QLineEdit* field;
        QString written; // what the field showed when filled, or last wrote
        TextStore store;
    };
    void Leave(BoundText& bound);

    UnitPanelHost& host_;
    Game::UnitPtr unit_;
    QByteArray className_;
    std::vector<BoundText> texts_;
    std::unique_ptr<Editors::LiveTyping> typing_; // of the list cell being typed into
    QPersistentModelIndex typingCell_;
    QPointer<FieldMessage> message_; // shown in the panel's window, which may outlive the panel
};
