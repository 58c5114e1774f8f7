#pragma once
// The About box: the program's version and terms of use. "Accept" (or the close box) goes on to the
// start screen; "Exit", also the default and the cancel button, ends the program.
#include <QDialog>
#include <functional>

class QCloseEvent;
class QKeyEvent;

namespace tarvex {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `endProgram` is called by "Exit" before the box closes.
    explicit AboutBox(std::function<void()> endProgram, QWidget* parent = nullptr);

    // True when the box was closed by "Exit": start-up does not go on.
    bool exitChosen() const { return exitChosen_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOK_Click();
    void Command1_Click();
    void cmdSysInfo_Click();

    std::function<void()> endProgram_;
    bool exitChosen_ = false;
};

} // namespace tarvex
