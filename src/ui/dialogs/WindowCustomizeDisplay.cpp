/*
 * Ties each control directly to one display setting, so there is no pending state and no apply
 * step. MakePopup and MakeBox create a control, show the value in force and then connect its
 * handler, which captures the Popup value or the setter it was given; the window therefore needs
 * no slots of its own. The constructor builds the controls with them, lays them out and connects
 * OK to close.
 */
#include "ui/dialogs/WindowCustomizeDisplay.h"

#include "shell/Failure.h"
#include "ui/editors/PressCheckBox.h"
#include "view/DisplayChoices.h"
#include "view/DisplaySettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace Choices = Game::Display::Choices;
using Choices::Popup;

namespace {

// A pop-up filled with its rows and showing the setting in force; filled before its change handler is connected,
// so the opening fires no change.
QComboBox* MakePopup(const QString& name, Popup popup, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMinimumWidth(125);
    Shell::Guarded("WindowCustomizeDisplay.Popup.Open", [&] {
        // The row number is the only link between a pop-up and its setting, so Rows, CurrentRow
        // and Choose must count alike. Filling an empty box makes row 0 current by itself, so the
        // row in force has to be set after it; a handler connected earlier would already have
        // chosen row 0.
        box->addItems(Choices::Rows(popup));
        box->setCurrentIndex(Choices::CurrentRow(popup));
    });
    // The handler outlives this call, so it holds popup by value. With box as the context object
    // too, the connection ends when the box is destroyed.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [popup](int row) {
        Shell::Guarded("WindowCustomizeDisplay.Popup.Change", [&] { Choices::Choose(popup, row); });
    });
    return box;
}

// A box showing its switch, changing it on the press (and on Space); ticking it here fires no change.
QCheckBox* MakeBox(const QString& name, const QString& text, bool on, void (*set)(bool), QWidget* parent)
{
    auto* box = new PressCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(on);
    // Built once and captured by value, because constData needs the bytes alive at every later
    // press. For CheckBackground it reads WindowCustomizeDisplay.CheckBackground.MouseDown.
    const QByteArray where = "WindowCustomizeDisplay." + name.toLatin1() + ".MouseDown";
    QObject::connect(box, &PressCheckBox::Pressed, box, [set, where](bool checked) {
        Shell::Guarded(where.constData(), [&] { set(checked); });
    });
    return box;
}

QLabel* Caption(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setMinimumWidth(120);
    return label;
}
} // namespace

WindowCustomizeDisplay::WindowCustomizeDisplay()
    : OptionsWindow(QStringLiteral("WindowCustomizeDisplay"), QStringLiteral("Customize Display"))
{
    set_ = MakePopup(QStringLiteral("PopupSet"), Popup::SymbolSet, this);
    size_ = MakePopup(QStringLiteral("PopupSize"), Popup::SymbolSize, this);
    scale_ = MakePopup(QStringLiteral("PopupScale"), Popup::SymbolScale, this);
    distance_ = MakePopup(QStringLiteral("PopupUnitOfDist"), Popup::UnitOfDistance, this);

    // Opening turns friendly symbols off where they are not offered, before the box shows the switch.
    Shell::Guarded("WindowCustomizeDisplay.CheckFriendlySymbols.Open", [] { Choices::OpenFriendSymbols(); });
    friendly_ = MakeBox(QStringLiteral("CheckFriendlySymbols"), QStringLiteral("Use \"Friend\" symbols for own side"),
                        Game::Display::UseFriendSymbols, &Choices::SetUseFriendSymbols, this);
    // A disabled widget gets no mouse or key input, so a box that opens without the offer cannot
    // reach its setter.
    friendly_->setEnabled(Choices::FriendSymbolsOffered());
    background_ = MakeBox(QStringLiteral("CheckBackground"), QStringLiteral("Use background color under labels"),
                          Game::Display::ShowLabelBackground, &Choices::SetShowLabelBackground, this);
    background_->setToolTip(QStringLiteral("Draws a rectangle under sensor, weapon, and cursor labels for clarity."));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("PushOk"));
    ok_->setDefault(true);
    ok_->setMinimumWidth(80);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(12);
    grid->addWidget(Caption(QStringLiteral("Labels0"), QStringLiteral("Symbol Set"), this), 0, 0);
    grid->addWidget(set_, 0, 1);
    grid->addWidget(Caption(QStringLiteral("Labels1"), QStringLiteral("Symbol Size"), this), 1, 0);
    grid->addWidget(size_, 1, 1);
    grid->addWidget(Caption(QStringLiteral("Labels2"), QStringLiteral("Symbol Scale"), this), 2, 0);
    grid->addWidget(scale_, 2, 1);
    grid->addWidget(Caption(QStringLiteral("Labels4"), QStringLiteral("Unit of Distance"), this), 3, 0);
    grid->addWidget(distance_, 3, 1);
    grid->addWidget(friendly_, 4, 0, 1, 2);
    grid->addWidget(background_, 5, 0, 1, 2);
    grid->setRowMinimumHeight(6, 8);
    grid->addWidget(ok_, 7, 1, Qt::AlignRight);
    // The width is the sum of its parts: two margins of 20, the caption minimum of 120, the
    // spacing of 3 and the pop-up minimum of 125 make 288. Changing one of them calls for a new
    // width here.
    FixSize(QSize(288, 260));

    // The tab chain starts at OK and visits the size before the set, unlike the grid, which has
    // the set in its top row.
    setTabOrder(ok_, size_);
    setTabOrder(size_, set_);
    setTabOrder(set_, scale_);
    setTabOrder(scale_, distance_);
    setTabOrder(distance_, friendly_);
    setTabOrder(friendly_, background_);
}
