// The convoy dialog: the shape of a merchant convoy (columns, rows, their spacing in yards, course and speed),
// built around a commodore by the convoy builder on OK. A floating window over the main window that keeps nothing;
// each opening starts with empty fields, and what the fields cannot make is named in a message while it stays open.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class WindowConvoy : public QDialog {
    Q_OBJECT
public:
    // The one dialog, made and shown when it is not open.
    static WindowConvoy& Get();
    // The open dialog, or nullptr.
    static WindowConvoy* Instance();

    QLineEdit* TextNumCols() const { return textNumCols_; }
    QLineEdit* TextNumRows() const { return textNumRows_; }
    QLineEdit* TextSpaceCols() const { return textSpaceCols_; }
    QLineEdit* TextSpaceRows() const { return textSpaceRows_; }
    QLineEdit* TextCourse() const { return textCourse_; }
    QLineEdit* TextSpeed() const { return textSpeed_; }
    QPushButton* PushOk() const { return pushOk_; }
    QPushButton* PushCancel() const { return pushCancel_; }

private:
    explicit WindowConvoy(QWidget* parent);
    ~WindowConvoy() override;
    void PushOk_Action();

    QLineEdit* textNumCols_;
    QLineEdit* textNumRows_;
    QLineEdit* textSpaceCols_;
    QLineEdit* textSpaceRows_;
    QLineEdit* textCourse_;
    QLineEdit* textSpeed_;
    QPushButton* pushOk_;
    QPushButton* pushCancel_;
};
