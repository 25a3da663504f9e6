// The passive-bearing list's model: the rows of an Editors::BearingList, whose edits it makes inside its own
// announcements of the rows they add, remove or change. A refresh that finds the rows changed lists them anew.
#pragma once

#include "editors/BearingList.h"

#include <QAbstractTableModel>

class BearingListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    BearingListModel(Game::UnitPtr observer, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const Editors::BearingList& List() const { return list_; }

    void Fill(const Shell::GameTime& clock);
    void Refresh(const Shell::GameTime& clock);
    void Clear();
    int AddBlank();
    void Delete(int row, const Shell::GameTime& clock);
    // A menu choice for the row with the id: a type, an emitter or a shown side.
    void ChooseType(std::uint64_t id, const QString& type);
    void ChooseEmitter(std::uint64_t id, const Game::UnitPtr& emitter, const Shell::GameTime& clock);
    void ChooseShowAs(std::uint64_t id, const QString& side, const Shell::GameTime& clock);
    // The typing of a cell of a tied row's label or beam width, at the clocks `clock` gives; nullptr for others.
    std::unique_ptr<Editors::LiveTyping> Typing(int row, int column, std::function<Shell::GameTime()> clock);
    // A cell's bearing changed: the list shows it anew.
    void RowChanged(int row);

private:
    Editors::BearingList list_;
    bool editing_ = false; // a refresh while the model makes an edit would find the rows half changed
};
