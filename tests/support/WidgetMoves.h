// The user's moves on the editors' controls, as QTest makes them. For the ui test binary only.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace Testing {

// Picks a row of a pop-up as the user does: opens its list and clicks the row.
inline void PickRow(QComboBox* popup, const QString& row)
{
    const int index = popup->findText(row);
    ASSERT_GE(index, 0) << row.toStdString();
    popup->showPopup();
    QAbstractItemView* list = popup->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect place = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
}

} // namespace Testing
