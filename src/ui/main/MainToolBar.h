// The main toolbar: nine toggles that each show one layer of the map, and four drop-down menus of check items
// for further layers and the ruler's commands. Every tool and menu item stands for one display switch, named
// once in the table of MainToolBar.cpp; the toolbar sets no switch itself but reports the tool or item chosen.
#pragma once

#include <QString>
#include <QToolBar>

class QMenu;
class QToolButton;

class MainToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolBar(QWidget* parent = nullptr);

    // The tool of that name (toggles and drop-downs), or nullptr.
    QAction* Tool(const QString& name) const;
    // The drop-down menu of a drop-down tool, or nullptr.
    QMenu* Menu(const QString& toolName) const;

    // Turns the switch of a pressed tool over and repaints the map (any other tool changes nothing).
    void Action(const QString& toolName);
    // Carries out a drop-down item: turns its switch over, or arms or clears the ruler.
    void DropDownMenuAction(const QString& toolName, const QString& item);
    // The pressed states and check marks from the display switches.
    void UpdateToolBar();

signals:
    // A tool or menu item changed what the map shows.
    void DisplayChanged();

private:
    void AddTool(int row);
};
