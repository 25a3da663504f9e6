// The Sensors, Weapons, Passive Bearings and active-sensor panels on the real widgets, offscreen: the main window
// open on a loaded referee scenario and a test host carrying the panel under test. The user's moves are QTest's
// presses, drags, keys and right-clicks on the lists' cells.
#pragma once

#include "EditorPanelsFixture.h"
#include "ModalAnswers.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>

namespace Testing {

class SensorPanelsTest : public EditorPanelsTest {
protected:
    // Numbers in English unless a test asks for another locale.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English));
        EditorPanelsTest::SetUp();
    }
    void TearDown() override
    {
        EditorPanelsTest::TearDown();
        QLocale::setDefault(QLocale(QLocale::English));
    }

    // The panel for the unit, alone on its editor's page, shown and active.
    template <class Panel, class... More> Panel* OpenPanel(const Game::UnitPtr& unit, More&&... more)
    {
        host = std::make_unique<EditorHost>(unit);
        Panel* panel = host->Add<Panel>(QPoint(), std::forward<More>(more)...);
        EXPECT_TRUE(host->Show());
        return panel;
    }

    static QPoint CellCentre(QAbstractItemView* list, int row, int column)
    {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    // The middle of a check cell's box, where a click toggles it in the list's own way.
    static QPoint CheckBox(QAbstractItemView* list, int row, int column)
    {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(list->model()->index(row, column));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.widget = list;
        return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
    }
    static void PressCell(QAbstractItemView* list, int row, int column)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, row, column));
        QApplication::processEvents();
    }
    static QString CellText(QAbstractItemView* list, int row, int column)
    {
        return list->model()->index(row, column).data().toString();
    }
    static bool Checked(QAbstractItemView* list, int row, int column)
    {
        return list->model()->index(row, column).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    }
    // The line edit of the cell being typed into; nullptr when none is open.
    static QLineEdit* CellEditor(QAbstractItemView* list)
    {
        for (QLineEdit* editor : list->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    // Opens a text cell with a press and types into it as the user does, key by key, over what it showed.
    static QLineEdit* TypeIntoCell(QAbstractItemView* list, int row, int column, const QString& text)
    {
        PressCell(list, row, column);
        QLineEdit* editor = CellEditor(list);
        if (!editor)
            return nullptr;
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
        return editor;
    }
    // The colour a user sees at a list cell's centre, from a picture of the list.
    static QColor SeenAt(QAbstractItemView* list, int row, int column)
    {
        const QImage picture = list->viewport()->grab().toImage();
        return picture.pixelColor(CellCentre(list, row, column));
    }

    // Right-clicks the cell (below the last row for row -1) and picks the entry of the menu that opens, as the
    // user does; false when no menu opened or it had no such entry. The entries seen are kept.
    static bool ChooseFromMenu(QAbstractItemView* list, int row, int column, const QString& entry,
                               QStringList* seen = nullptr)
    {
        struct Answer {
            bool opened = false, chosen = false;
        };
        auto answer = std::make_shared<Answer>();
        AnswerPopup(answer, entry, seen, QDeadlineTimer(5000));
        const QPoint at = row < 0 ? QPoint(CellCentre(list, 0, column).x(), list->viewport()->height() - 4)
                                  : CellCentre(list, row, column);
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &menuEvent);
        QApplication::processEvents();
        const bool chosen = answer->opened && answer->chosen;
        answer->opened = true; // a menu that never opened is not answered later
        return chosen;
    }

private:
    template <class Answer>
    static void AnswerPopup(std::shared_ptr<Answer> answer, QString entry, QStringList* seen, QDeadlineTimer deadline)
    {
        QTimer::singleShot(0, [=] {
            if (answer->opened)
                return;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (!deadline.hasExpired())
                    AnswerPopup(answer, entry, seen, deadline);
                return;
            }
            answer->opened = true;
            QAction* picked = nullptr;
            for (QAction* action : menu->actions()) {
                if (seen)
                    *seen << action->text();
                if (action->text() == entry && !picked)
                    picked = action;
            }
            answer->chosen = picked != nullptr;
            if (picked)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(picked).center());
            else
                menu->close();
        });
    }
};

} // namespace Testing
