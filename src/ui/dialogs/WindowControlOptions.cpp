/*
 * Copies the option values held in App into the dialog's controls once, while the constructor
 * runs, and hands the edits back when OK is pressed. Between those two moments the widgets alone
 * hold the edits. Apply passes both check states and the text of the scroll field to App in a
 * single call, whereas Cancel is wired straight to close and so bypasses it.
 */
#include "ui/dialogs/WindowControlOptions.h"

#include "app/ControlOptions.h"
#include "shell/App.h"
#include "shell/Failure.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WindowControlOptions::WindowControlOptions()
    : OptionsWindow(QStringLiteral("WindowControlOptions"), QStringLiteral("Control Options"))
{
    // Made in the order of their tab order.
    scroll_ = new QCheckBox(QStringLiteral("Use mouse scroll wheel to change map zoom scale"), this);
    scroll_->setObjectName(QStringLiteral("CheckScroll"));
    scroll_->setChecked(App::IsScrollWheelActive);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("PushOk"));
    ok_->setDefault(true);
    ok_->setMinimumWidth(80);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushCancel"));
    // An auto-default button takes over Enter while it has the focus; with that off, OK stays the
    // default when the focus moves to Cancel.
    cancel_->setAutoDefault(false);
    cancel_->setMinimumWidth(80);
    mapScroll_ = new QLineEdit(QString::number(App::MapScrollValue), this);
    mapScroll_->setObjectName(QStringLiteral("TextMapScroll"));
    mapScroll_->setToolTip(QStringLiteral("This is how far the map will scroll with each press of an arrow key."));
    mapScroll_->setFixedWidth(80);
    label_ = new QLabel(QStringLiteral("Arrow keys map scroll value (pixels):"), this);
    label_->setObjectName(QStringLiteral("LabelMapScroll"));
    label_->setBuddy(mapScroll_);
    autoSave_ = new QCheckBox(QStringLiteral("Autosave Referee file at the end of each turn"), this);
    autoSave_->setObjectName(QStringLiteral("CheckAutoSave"));
    autoSave_->setChecked(App::IsAutoSave);
    // The grid places the widgets in another order than the keyboard visits them. Each call
    // continues from the end of the previous pair, so the calls have to stay in chain order.
    setTabOrder(scroll_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, mapScroll_);
    setTabOrder(mapScroll_, autoSave_);

    connect(ok_, &QPushButton::clicked, this, &WindowControlOptions::Apply);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setVerticalSpacing(12);
    grid->setHorizontalSpacing(12);
    grid->addWidget(autoSave_, 0, 0, 1, 2);
    grid->addWidget(scroll_, 1, 0, 1, 2);
    grid->addWidget(label_, 2, 0);
    grid->addWidget(mapScroll_, 2, 1, Qt::AlignRight);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    grid->setRowMinimumHeight(3, 8);
    grid->addLayout(buttons, 4, 0, 1, 2);
    FixSize(QSize(380, 170));
}

// The options take the window's values and config.json is written; a failed write is logged and told where it
// happens and the window closes all the same, the options kept in force.
void WindowControlOptions::Apply()
{
    Shell::Guarded("WindowControlOptions.PushOk.Action", [this] {
        // The field has no validator here, so the text goes over exactly as typed, an empty or
        // non-numeric entry included.
        App::ApplyControlOptions(autoSave_->isChecked(), scroll_->isChecked(), mapScroll_->text());
    });
    close();
}
