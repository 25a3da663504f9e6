// What the layout tests read off a panel as its user does: the text a control shows, and the controls Tab walks.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <vector>

namespace Testing {

// A label's or a box's caption, a group's title, a text field's placeholder; empty for anything else.
inline QString ShownText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        return box->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->placeholderText();
    return {};
}

// The names of the controls the focus visits from `first` on, pressing Tab after each, `count` in all.
inline QStringList WalkTabs(QWidget* first, std::size_t count)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (std::size_t i = 1; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    return walked;
}

// The names as a list.
inline QStringList Names(const std::vector<const char*>& names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

} // namespace Testing
