/*
 * Keeps one shared convoy dialog and passes its six fields, as text, to the convoy builder. Get
 * makes the window when there is none and otherwise brings the present one forward; the
 * destructor, reached after a close through WA_DeleteOnClose, clears the pointer that Get and
 * Instance share. OK gathers the fields and closes the dialog when ConfirmConvoy returns true.
 */
#include "ui/dialogs/WindowConvoy.h"

#include "movement/ConvoyEntry.h"
#include "shell/Failure.h"
#include "ui/TitleBars.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/main/WindowMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Not an owner: the window is deleted on closing or together with its parent, and its destructor
// resets this.
WindowConvoy* openWindow = nullptr;

// A label and the field it names, on one row from the top.
QLineEdit* Row(QWidget* window, int index, const char* label, const char* field, int top)
{
    auto* text = new QLabel(QString::fromLatin1(label), window);
    text->setObjectName(QStringLiteral("Labels%1").arg(index));
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setGeometry(20, top, 198, 20);
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QString::fromLatin1(field));
    // The field is 2 taller than its label and starts 2 higher, so both end on the same line: for
    // a top of 20 the label spans 20 to 40 and the field 18 to 40.
    edit->setGeometry(230, top - 2, 50, 22);
    text->setBuddy(edit);
    return edit;
}

} // namespace

WindowConvoy& WindowConvoy::Get()
{
    if (!openWindow) {
        openWindow = new WindowConvoy(WindowMain::Instance());
        openWindow->show();
    }
    openWindow->raise();
    openWindow->activateWindow();
    return *openWindow;
}

WindowConvoy* WindowConvoy::Instance()
{
    return openWindow;
}

WindowConvoy::WindowConvoy(QWidget* parent) : QDialog(parent)
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(QStringLiteral("WindowConvoy"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Convoy"));
    setFixedSize(300, 280);
    setModal(false);
    textNumCols_ = Row(this, 0, "Number of Columns", "TextNumCols", 20);
    textNumRows_ = Row(this, 1, "Number of Rows", "TextNumRows", 52);
    textSpaceCols_ = Row(this, 2, "Space Between Columns (yards)", "TextSpaceCols", 84);
    textSpaceRows_ = Row(this, 3, "Space Between Rows (yards)", "TextSpaceRows", 116);
    textCourse_ = Row(this, 4, "Course", "TextCourse", 148);
    textSpeed_ = Row(this, 5, "Speed", "TextSpeed", 180);
    pushCancel_ = Ui::Button("PushCancel", QStringLiteral("Cancel"), this, {108, 238, 80, 22});
    pushCancel_->setAutoDefault(false);
    pushOk_ = Ui::Button("PushOk", QStringLiteral("OK"), this, {200, 238, 80, 22});
    pushOk_->setDefault(true);
    for (auto [from, to] : {std::pair<QWidget*, QWidget*>{textNumCols_, textNumRows_}, {textNumRows_, textSpaceCols_},
                            {textSpaceCols_, textSpaceRows_}, {textSpaceRows_, textCourse_}, {textCourse_, textSpeed_},
                            {textSpeed_, pushCancel_}, {pushCancel_, pushOk_}})
        setTabOrder(from, to);
    textNumCols_->setFocus();
    connect(pushOk_, &QPushButton::clicked, this, &WindowConvoy::PushOk_Action);
    // Cancel, and Escape, close the dialog and change nothing.
    connect(pushCancel_, &QPushButton::clicked, this, &QWidget::close);
}

WindowConvoy::~WindowConvoy()
{
    if (openWindow == this)
        openWindow = nullptr;
}

void WindowConvoy::PushOk_Action()
{
    Shell::Guarded("WindowConvoy.PushOk.Action", [this] {
        // The braces fill ConvoyFields by position. All six values have the same type, so the
        // compiler would not notice two of them swapped; keep this order in step with the struct.
        const Game::Convoy::ConvoyFields fields{textNumCols_->text(),   textNumRows_->text(), textSpaceCols_->text(),
                                                textSpaceRows_->text(), textCourse_->text(),  textSpeed_->text()};
        // A false result leaves the window and its six texts as they are, ready for correction and
        // another OK.
        if (Game::Convoy::ConfirmConvoy(fields))
            close();
    });
}
