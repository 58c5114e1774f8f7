#pragma once
// The start screen: load a saved race, enter a new race from a printed form guide (the race-entry
// panel, whose boxes filter what is typed), ask for help or quit. A mascot picture is animated while
// the screen is shown. The window controller decides what happens once a race is chosen or created.
#include "app/ProgramState.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace tarvex {

struct StartScreenHooks {
    std::function<void()> raceChosen;  // a saved race was chosen: unload this screen, show the race
    std::function<void()> raceCreated; // a new race was created: load the race, unload this, wait on it
    std::function<void()> quit;        // end the program
};

class StartScreen : public QDialog {
    Q_OBJECT
public:
    StartScreen(ProgramState& state, StartScreenHooks hooks, QWidget* parent = nullptr);

    // The animation's random source: a uniform number in [0, 1).
    void setRandomSource(std::function<double()> uniform) { uniform_ = std::move(uniform); }
    // The frame (1..4) last painted into the mascot picture.
    int lastFrame() const { return lastFrame_; }

    // Esc does nothing: the screen closes only by loading, creating or quitting.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildScreen();
    void buildPanel();

    void Command1_Click(int index);
    void loadSavedRace();
    void quitProgram();
    void openPanel();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Option1_Click();
    void Option2_Click();
    void Timer1_Timer();
    void paintFrame(int frame);

    int boxIndex(const QObject* widget) const; // 1..6 for Text1..Text6, else 0
    bool boxKeyPress(int index, QKeyEvent* event);
    void boxTypedText(int index, const QString& typed); // characters from an input method, one by one

    ProgramState& state_;
    StartScreenHooks hooks_;
    std::function<double()> uniform_;

    QFrame* frame2_ = nullptr;
    std::array<QLineEdit*, 6> text_{};
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* picture1_ = nullptr;
    QTimer* timer1_ = nullptr;
    std::array<QPixmap, 4> frames_;
    int lastFrame_ = 0;
};

} // namespace tarvex
