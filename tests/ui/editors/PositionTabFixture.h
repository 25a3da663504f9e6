// The Position tab on the real widgets, offscreen: the main window open on a loaded referee scenario, and a test
// host standing in for the unit's editor window, carrying the position panel and the kind's motion-field panels
// at their places on the tab. The user's moves are QTest's keys and clicks.
#pragma once

#include "EditorPanelsFixture.h"
#include "editors/MotionFields.h"
#include "ui/editors/CellList.h"
#include "ui/editors/FieldMessage.h"
#include "ui/editors/MotionFieldPanel.h"
#include "ui/editors/PositionPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace Testing {

class PositionTabTest : public EditorPanelsTest {
protected:
    // The numbers are the user's locale's: English unless a test says otherwise.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EditorPanelsTest::SetUp();
    }
    void TearDown() override
    {
        motion.clear();
        EditorPanelsTest::TearDown();
        QLocale::setDefault(locale_);
    }

    // The unit's editor with its Position tab, shown and active.
    void OpenPosition(const Game::UnitPtr& unit)
    {
        motion.clear();
        host = std::make_unique<EditorHost>(unit);
        position = host->Add<PositionPanel>(QPoint(20, 38));
        for (const Editors::MotionFieldRow* row : Editors::MotionFieldsOf(unit->GetKind())) {
            const QRect place = Editors::MotionValueOf(*row, unit->GetKind()).place;
            motion[row->field] = host->Add<MotionFieldPanel>(place.topLeft(), row->field);
        }
        ASSERT_TRUE(host->Show());
    }

    MotionFieldPanel* Motion(Editors::MotionField field) const
    {
        const auto found = motion.find(field);
        return found == motion.end() ? nullptr : found->second;
    }

    // Clicks a value cell, types into it (an empty text clears it) and, when asked, ends the edit with Return.
    static void TypeIntoCell(CellList* list, int row, const QString& text, bool finish = true)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 1).center());
        QLineEdit* editor = list->Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
        if (finish) {
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents(); // the view ends the edit on its next turn
        }
    }

    // Picks the picker's row that names the unit.
    void PickReference(const Game::UnitPtr& unit)
    {
        QComboBox* popup = position->PopupFromUnit();
        for (int row = 0; row < popup->count(); ++row)
            if (popup->itemText(row).startsWith(QString::number(unit->TrackNumber) + u' ') ||
                popup->itemText(row) == QString::number(unit->TrackNumber)) {
                popup->setCurrentIndex(row);
                return;
            }
        ADD_FAILURE() << "the picker lacks track number " << unit->TrackNumber;
    }

    // The note beside a field, when one shows.
    QString MessageOf(UnitPanel* panel) const
    {
        FieldMessage* message = panel->Message();
        return message && message->isVisible() ? message->text() : QString();
    }

    PositionPanel* position = nullptr;
    std::map<Editors::MotionField, MotionFieldPanel*> motion;

private:
    QLocale locale_;
};

} // namespace Testing
