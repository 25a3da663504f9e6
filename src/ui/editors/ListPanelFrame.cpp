/*
 * Makes the equal-sized buttons of a list panel and works out every place from the panel's current
 * size, so Lay has to be called again after each resize.
 */
#include "ui/editors/ListPanelFrame.h"

#include <QPushButton>

namespace ListPanelFrame {
namespace {

constexpr int Margin = 20;
constexpr int ButtonWidth = 110;
constexpr int ButtonHeight = 22;
constexpr int ButtonGap = 12;
constexpr int ListFoot = 54;   // the list stops this far above the panel's foot
constexpr int ButtonFoot = 42; // the buttons stand this far above it

} // namespace

QPushButton* MakeButton(QWidget* panel, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), panel);
    button->resize(ButtonWidth, ButtonHeight);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

void Lay(QWidget* panel, QWidget* list, const std::vector<QPushButton*>& buttons)
{
    // In a panel of 400 x 300 the list is 360 x 226 and ends at 246; the buttons start at 258.
    list->setGeometry(Margin, Margin, panel->width() - 2 * Margin, panel->height() - Margin - ListFoot);
    int left = Margin;
    for (QPushButton* button : buttons) {
        button->move(left, panel->height() - ButtonFoot);
        // Each button starts 122 pixels after the one before: 20, 142, 264.
        left += ButtonWidth + ButtonGap;
    }
}

} // namespace ListPanelFrame
