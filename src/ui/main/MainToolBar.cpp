/*
 * Builds the toolbar from two constant tables, one of tools and one of drop-down items, whose rows
 * point at the display switches in Game::Display. The switches hold the state; pressed buttons and
 * check marks are copies that UpdateToolBar sets from them. Choosing a tool or item turns its
 * switch over and emits DisplayChanged, which the main window passes on to the rest of the program
 * and which brings it back to UpdateToolBar. Rows, actions and menus are matched by name and text,
 * so these must agree between the tables.
 */
#include "ui/main/MainToolBar.h"

#include "shell/Failure.h"
#include "shell/Pictures.h"
#include "view/DisplaySettings.h"
#include "view/Measurement.h"

#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace {

namespace D = Game::Display;

// Decides what AddTool builds: a dividing line, a checkable button, or a button that opens a menu
// made from Items.
enum class Kind { Separator, Toggle, DropDown };

struct ToolRow {
    // Becomes the action's object name, by which Tool finds it and ItemRow::Tool refers to it.
    const char* Name;
    const char* Caption;
    Kind Style;
    const char* Help;
    // A function and not a picture, so that pictures are asked for only when the toolbar is built,
    // not when this table is set up. Null for separators.
    const QImage* (*Picture)();
    bool* Switch; // toggles only
};

// The rows stand in toolbar order. A drop-down needs its items in Items under the same name; a
// toggle needs a switch, or pressing it changes nothing.
const ToolRow Tools[] = {
    {"ToolItem2", "Untitled", Kind::Separator, nullptr, nullptr, nullptr},
    {"ToolMapInfo", "Map Info", Kind::DropDown, "Show grid, scale, depths, and depth key.", Pictures::PicGrid, nullptr},
    {"ToolMapText", "Map Text", Kind::DropDown, "Show country, city, and water names", Pictures::PicMapText1, nullptr},
    {"Tool", "", Kind::Separator, nullptr, nullptr, nullptr},
    {"ToolSensors", "Sensors", Kind::Toggle, "Show sensor graphics", Pictures::PicCircles, &D::ShowSensors},
    {"ToolWeapons", "Weapons", Kind::Toggle, "Show weapon graphics", Pictures::PicArcs, &D::ShowWeapons},
    {"ToolES", "ES", Kind::Toggle, "Show ES bearings", Pictures::PicES, &D::ShowEs},
    {"ToolSonar", "Sonar", Kind::Toggle, "Show sonar bearings", Pictures::PicSonar, &D::ShowSonar},
    {"ToolLabels", "Labels", Kind::Toggle, "Show sensor, weapon, and bearing labels", Pictures::PicLabels1,
     &D::ShowLabels},
    {"ToolItem1", "Untitled", Kind::Separator, nullptr, nullptr, nullptr},
    {"ToolFormations", "Formations", Kind::Toggle, "Show formations", Pictures::Formations1, &D::ShowFormations},
    {"ToolTags", "Tags", Kind::Toggle, "Show unit text tags", Pictures::PicTags1, &D::ShowTextTags},
    {"ToolSpeedLeaders", "Leaders", Kind::Toggle, "Show speed leaders", Pictures::PicLeaders1, &D::ShowSpeedLeaders},
    {"ToolMoveTracks", "Tracks", Kind::DropDown, "Show movement tracks", Pictures::PicTracks1, nullptr},
    {"ToolItem3", "Untitled", Kind::Separator, nullptr, nullptr, nullptr},
    {"ToolMeasure", "Measure", Kind::DropDown, "Show measurement tools", Pictures::PicBrgRng1, nullptr},
    {"ToolWaypoints", "Waypoints", Kind::Toggle, "Show all unit waypoints", Pictures::Waypoints1, &D::ShowWaypoints},
};

// The drop-down items in menu order; a command has no switch and never keeps a check mark.
struct ItemRow {
    const char* Tool;
    // Both the text shown and the key the item is found by.
    const char* Text;
    bool* Switch;
};

// These two must equal the texts of their rows in Items, or choosing the command does nothing to
// the ruler.
const QString AddNewMeasurement = QStringLiteral("Add New Measurement");
const QString ClearMeasurements = QStringLiteral("Clear Measurements");

const ItemRow Items[] = {
    {"ToolMapInfo", "Show Grid", &D::ShowGrid},
    {"ToolMapInfo", "Show Scale", &D::ShowScaleBar},
    {"ToolMapInfo", "Show Depths", &D::ShowDepths},
    {"ToolMapInfo", "Show Depth Key", &D::ShowDepthKey},
    {"ToolMapInfo", "Show Overlay Graphics", &D::ShowOverlays},
    {"ToolMapText", "Show Cities", &D::ShowCities},
    {"ToolMapText", "Show Countries", &D::ShowCountries},
    {"ToolMapText", "Show Waters", &D::ShowWaters},
    {"ToolMoveTracks", "Show Tracks", &D::ShowTracks},
    {"ToolMoveTracks", "Show Track Times", &D::ShowTrackTimes},
    {"ToolMoveTracks", "Show Only Turn Times", &D::ShowTurnTrackTimes},
    {"ToolMeasure", "Show Unit Bearing/Range", &D::ShowBrgRng},
    {"ToolMeasure", "Show Measurements", &D::ShowMeasurements},
    {"ToolMeasure", "Add New Measurement", nullptr},
    {"ToolMeasure", "Clear Measurements", nullptr},
};

// A row without a picture function, or a function that returns null, gives an empty icon.
QIcon IconOf(const ToolRow& row)
{
    const QImage* picture = row.Picture ? row.Picture() : nullptr;
    return picture ? QIcon(QPixmap::fromImage(*picture)) : QIcon();
}

// Needs both keys to match: "Show Grid" is found under "ToolMapInfo" and gives nullptr under
// "ToolMapText".
const ItemRow* FindItem(const QString& tool, const QString& text)
{
    for (const ItemRow& row : Items)
        if (tool == QLatin1String(row.Tool) && text == QLatin1String(row.Text))
            return &row;
    return nullptr;
}

} // namespace

MainToolBar::MainToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("MainToolBar1"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Rows go by index because the header does not know ToolRow.
    for (int row = 0; row < int(std::size(Tools)); ++row)
        AddTool(row);
}

void MainToolBar::AddTool(int row)
{
    const ToolRow& tool = Tools[row];
    const QString name = QLatin1String(tool.Name);
    if (tool.Style == Kind::Separator) {
        addSeparator()->setObjectName(name);
        return;
    }
    QAction* action = new QAction(IconOf(tool), QLatin1String(tool.Caption), this);
    action->setObjectName(name);
    action->setToolTip(QLatin1String(tool.Help));
    if (tool.Style == Kind::Toggle) {
        action->setCheckable(true);
        // Qt has already changed the button's check when this arrives, and Action brings the
        // switch into line. It must be triggered, not toggled: UpdateToolBar's setChecked emits
        // toggled too, and would turn the switch back again.
        connect(action, &QAction::triggered, this, [this, name] { Action(name); });
        addAction(action);
        return;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(name + QStringLiteral("Menu"));
    for (const ItemRow& item : Items) {
        if (name != QLatin1String(item.Tool))
            continue;
        QAction* entry = menu->addAction(QLatin1String(item.Text));
        entry->setCheckable(item.Switch != nullptr);
        const QString text = entry->text();
        connect(entry, &QAction::triggered, this, [this, name, text] { DropDownMenuAction(name, text); });
    }
    action->setMenu(menu);
    addAction(action);
    // The button exists only once the action is on the bar. With an instant popup a press opens
    // the menu and does not trigger the tool's own action.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}

QAction* MainToolBar::Tool(const QString& name) const
{
    // Separators are actions with names too, so they are passed over.
    for (QAction* action : actions())
        if (action->objectName() == name && !action->isSeparator())
            return action;
    return nullptr;
}

QMenu* MainToolBar::Menu(const QString& toolName) const
{
    const QAction* tool = Tool(toolName);
    // A toggle has no menu, so it gives nullptr just as an unknown name does.
    return tool ? tool->menu() : nullptr;
}

void MainToolBar::Action(const QString& toolName)
{
    // A drop-down or unknown name matches no row with a switch; the signal goes out all the same.
    for (const ToolRow& tool : Tools)
        if (tool.Switch && toolName == QLatin1String(tool.Name)) {
            *tool.Switch = !*tool.Switch;
            break;
        }
    emit DisplayChanged();
}

void MainToolBar::DropDownMenuAction(const QString& toolName, const QString& item)
{
    // Commands have a row but no switch, so they fall through to the branches below.
    if (const ItemRow* row = FindItem(toolName, item); row && row->Switch) {
        *row->Switch = !*row->Switch;
    } else if (toolName == QStringLiteral("ToolMeasure") && item == AddNewMeasurement) {
        // Arms the ruler with no measurement under way. The layer is set, not turned over, so one
        // already showing stays on.
        Measurement::IsAddMode = true;
        Measurement::IsMeasuring = false;
        D::ShowMeasurements = true;
    } else if (toolName == QStringLiteral("ToolMeasure") && item == ClearMeasurements) {
        Measurement::MeasurementArray.clear();
    }
    // Needed before the signal because arming the ruler can change the check of another item,
    // "Show Measurements", which Qt has not touched.
    UpdateToolBar();
    emit DisplayChanged();
}

void MainToolBar::UpdateToolBar()
{
    Shell::Guarded("WindowMain.UpdateToolBar", [this] {
        for (const ToolRow& tool : Tools)
            if (tool.Switch) {
                QAction* action = Tool(QLatin1String(tool.Name));
                Shell::Check(action != nullptr, "missing toolbar tool");
                action->setChecked(*tool.Switch);
            }
        for (const ItemRow& row : Items) {
            const QMenu* menu = Menu(QLatin1String(row.Tool));
            Shell::Check(menu != nullptr, "missing toolbar menu");
            // A command's null switch gives false, which leaves it without a mark.
            for (QAction* entry : menu->actions())
                if (entry->text() == QLatin1String(row.Text))
                    entry->setChecked(row.Switch && *row.Switch);
        }
    });
}
