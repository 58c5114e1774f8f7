#pragma once
// Owns the program's shared state and its top-level screens, and swaps them: the About box at start,
// then the start screen, then the race screen and back. A screen never deletes itself: the controller
// closes a screen it replaces and deletes it once control has left that screen's handlers.
#include "app/ProgramState.h"
#include "analysis/screens/PrPVHooks.h"
#include "app/StartScreen.h"
#include "race/screens/RaceScreenHooks.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace tarvex {

class WindowController : public QObject {
    Q_OBJECT
public:
    // Makes (and so loads) the race screen for the current race; its Exit calls `exitToStartScreen`.
    using RaceScreenFactory =
        std::function<std::unique_ptr<QDialog>(ProgramState& state, std::function<void()> exitToStartScreen)>;

    explicit WindowController(ProgramState& state, QObject* parent = nullptr);
    ~WindowController() override;
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    void setRaceScreenFactory(RaceScreenFactory factory) { raceFactory_ = std::move(factory); }
    // What ending the program does (the program quits its event loops; tests record the call).
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

    // Start-up: the About box modally, then (unless it ended the program) the start screen modally.
    // Returns when the start screen has closed; a race screen may be open then.
    void startUp();

    // Ends the program: closes every screen and calls the end action. Later calls do nothing.
    void endProgram();
    bool ended() const { return ended_; }

    // True while the start screen or the race screen is shown.
    bool hasOpenScreen() const;
    StartScreen* startScreen() const { return start_.data(); }
    QDialog* raceScreen() const { return race_.data(); }

    // Swaps (called from the screens' handlers).
    void showStartScreen(bool modal);
    void openRaceScreen(bool modal);
    void exitRaceScreen();

    ProgramState& state() { return state_; }

private:
    void fillRaceHooks();           // the race screen's actions of the later subsystems
    StartScreen* loadStartScreen(); // made but not shown; replaces any earlier one
    static void showInFront(QDialog* screen);
    void retire(QDialog* screen);
    void raceScreenClosed(QDialog* screen);

    ProgramState& state_;
    RaceScreenHooks raceHooks_; // the race screen's actions, filled in by the controller
    PrPVHooks analysisHooks_;   // the analysis screen's actions, filled in by each subsystem's wiring
    RaceScreenFactory raceFactory_;
    std::function<void()> endAction_;
    bool ended_ = false;
    QPointer<QDialog> about_;
    QPointer<StartScreen> start_;
    QPointer<QDialog> race_;
    std::vector<QPointer<QDialog>> retired_;
};

} // namespace tarvex
