// Answers the modal windows the program opens while a test drives it, as a user would: a file dialog filled in
// and accepted, a colour picker given a colour or cancelled, a message box or question answered with one of its
// buttons. The answer waits for its window on each pass of the event loop, and gives up after a while, so a window
// that never opens does not leave a stray answer behind. And the event loop run until what a test waits for is done.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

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

// While it lives, presses OK on every message box the program shows, keeping its text.
class MessageBoxAnswers {
public:
    MessageBoxAnswers() : timer_(std::make_unique<QTimer>())
    {
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer_->start(5);
    }

    QStringList texts;

private:
    std::unique_ptr<QTimer> timer_;
};

// The next message box or question pressed at the button with that caption; its text is kept in `text`.
inline void AnswerMessageBox(const QString& press, QString* text = nullptr)
{
    AnswerModal<QMessageBox>([press, text](QMessageBox* box) {
        if (text)
            *text = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == press)
                QTimer::singleShot(0, button, &QAbstractButton::click);
    });
}

// Runs the event loop until `done` holds or the time is up; whether it holds.
inline bool RunUntil(const std::function<bool()>& done, int milliseconds = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace Testing
