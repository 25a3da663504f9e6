// The formation editor: a floating window over the main window in which the user makes a formation on the selected
// unit, names it, chooses how its stations are measured and shown, adds and removes members, edits their stations
// and makes one of them the centre. It holds nothing of its own: it shows Formations::CurrentFormation and
// CurrentMember and every change goes into the records at once (formations/FormationEdits.h). Map clicks refresh it
// through the selection signal; a reset, a load, a deleted formation or its centre's end close it.
#pragma once

#include "formations/Formation.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class FieldMessage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class WindowFormation : public QDialog {
    Q_OBJECT
public:
    // The one editor, made, filled from the module state and shown when it is not open.
    static WindowFormation& Get();
    // The open editor, or nullptr.
    static WindowFormation* Instance();

    // The member buttons' enabling from the state, and the current member's row selected.
    void UpdateWindow();
    // A name typed and not yet committed by leaving the field goes into the formation.
    void WriteTypedName();

    QTableWidget* ListboxUnits() const { return listboxUnits_; }
    QLineEdit* TextName() const { return textName_; }
    QPushButton* PushAddUnit() const { return pushAddUnit_; }
    QPushButton* PushRemoveUnit() const { return pushRemoveUnit_; }
    QPushButton* PushSetCenter() const { return pushSetCenter_; }
    QPushButton* PushCreateFormation() const { return pushCreateFormation_; }
    QPushButton* PushDeleteFormation() const { return pushDeleteFormation_; }
    QGroupBox* GroupDistance() const { return groupDistance_; }
    QGroupBox* GroupBearings() const { return groupBearings_; }
    QRadioButton* RadioNmi() const { return radioNmi_; }
    QRadioButton* RadioYards() const { return radioYards_; }
    QRadioButton* RadioMeters() const { return radioMeters_; }
    QRadioButton* RadioCompass() const { return radioCompass_; }
    QRadioButton* RadioCourse() const { return radioCourse_; }
    QRadioButton* RadioColumn() const { return radioColumn_; }
    QPushButton* PushOk() const { return pushOk_; }
    // The note beside a cell whose text was refused; nullptr before the first.
    FieldMessage* Message() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowFormation(QWidget* parent);
    ~WindowFormation() override;
    void CreateControls();
    void ConnectControls();

    // Every control from the state, as at opening; opening fires no edit.
    void Fill();
    void FillList();
    void AddRow(const Formations::MemberPtr& member);
    void SelectRowOf(const Formations::MemberPtr& member);
    void RewriteDistances();
    void FollowSelection();
    void FollowDeletion();

    void ListboxUnits_CellClick(int row, int column);
    void ListboxUnits_PressBelowRows();
    void ListboxUnits_CellAction(int row, int column);
    // Why the text typed into a station cell is refused; empty when it is taken.
    QString StationRefusal(int column, const QString& text) const;
    void TextName_TextChange(const QString& text);
    void TextName_LostFocus();
    void PushCreateFormation_Action();
    void PushDeleteFormation_Action();
    void PushAddUnit_Action();
    void PushRemoveUnit_Action();
    void PushSetCenter_Action();
    void RadioDistance_Action(Formations::Distances unit);
    void RadioType_Action(Formations::FormationTypes type);

    QTableWidget* listboxUnits_;
    QLineEdit* textName_;
    QPushButton* pushAddUnit_;
    QPushButton* pushRemoveUnit_;
    QPushButton* pushSetCenter_;
    QPushButton* pushCreateFormation_;
    QGroupBox* groupDistance_;
    QRadioButton* radioNmi_;
    QRadioButton* radioYards_;
    QRadioButton* radioMeters_;
    QPushButton* pushDeleteFormation_;
    QGroupBox* groupBearings_;
    QRadioButton* radioCompass_;
    QRadioButton* radioCourse_;
    QRadioButton* radioColumn_;
    QPushButton* pushOk_;
    QPointer<FieldMessage> message_;

    // The formation the controls were filled from, and the member of each row, carried by reference.
    Formations::FormationPtr shown_;
    std::vector<Formations::MemberPtr> rows_;
    bool filling_ = false;
    bool closed_ = false;
};
