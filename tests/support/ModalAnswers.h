// Answers the modal windows the program opens while a test drives it, as a user would: a file dialog filled in
// and accepted, a colour picker given a colour or cancelled. The answer waits for its window on each pass of the
// event loop, and gives up after a while, so a window that never opens does not leave a stray answer behind.
#pragma once

#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTimer>
#include <functional>

namespace Testing {

// Calls `answer` with the next modal window of type T, once it is up.
template <class T> void AnswerModal(std::function<void(T*)> answer, QDeadlineTimer deadline = QDeadlineTimer(10000))
{
    QTimer::singleShot(0, [answer = std::move(answer), deadline] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal)
            answer(modal);
        else if (!deadline.hasExpired())
            AnswerModal<T>(answer, deadline);
    });
}

// The program's own file dialog (object name "FileDialog") answered with the path, as a user typing it and
// pressing Save or Open; its title is kept in `title`. An empty path cancels it.
inline void AnswerFileDialog(const QString& path, QString* title = nullptr)
{
    AnswerModal<QFileDialog>([path, title](QFileDialog* dialog) {
        if (title)
            *title = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The colour picker given the colour and confirmed, or cancelled for an invalid colour; its title (the prompt)
// and the colour it started from are kept.
struct PickerSeen {
    QString title;
    QColor initial;
    int opened = 0;
};
inline void AnswerColorDialog(const QColor& color, PickerSeen* seen = nullptr,
                              QDeadlineTimer deadline = QDeadlineTimer(10000))
{
    AnswerModal<QColorDialog>([color, seen](QColorDialog* dialog) {
        if (seen) {
            seen->title = dialog->windowTitle();
            seen->initial = dialog->currentColor();
            ++seen->opened;
        }
        if (!color.isValid()) {
            dialog->reject();
            return;
        }
        dialog->setCurrentColor(color);
        dialog->accept();
    }, deadline);
}

} // namespace Testing
