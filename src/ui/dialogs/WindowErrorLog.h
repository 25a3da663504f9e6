// A small tool window listing the application log's lines, oldest first. It shows the log as it was when it
// was filled; a refill (UpdateErrorLog) or reopening shows newer lines.
#pragma once

#include <QWidget>

class QListView;
class QStringListModel;

class WindowErrorLog : public QWidget {
    Q_OBJECT
public:
    // The one log window, created and shown when it is not open.
    static WindowErrorLog& Get();
    // The open log window, or nullptr.
    static WindowErrorLog* Open();

    // Empties the list and fills it again from the log.
    void UpdateErrorLog();
    QStringList Rows() const;

private:
    explicit WindowErrorLog(QWidget* parent);
    ~WindowErrorLog() override;
    void Fill();

    QListView* listbox_;
    QStringListModel* lines_;
};
