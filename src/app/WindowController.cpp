#include "app/WindowController.h"

#include "app/AboutBox.h"
#include "app/AppJockeyTrainerWiring.h"
#include "app/AppRatingScreens.h"
#include "app/AppProminenceWiring.h"
#include "app/AppReportsWiring.h"
#include "app/AppResultsWiring.h"
#include "app/AppTimeGraphsWiring.h"
#include "app/StartScreen.h"
#include "horseform/screens/HorseFormScreen.h"
#include "platform/ui/Modal.h"
#include "race/screens/RaceScreen.h"
#include "rating/RatedList.h"
#include "rating/RatingRun.h"

#include <QCoreApplication>
#include <algorithm>

namespace tarvex {

WindowController::WindowController(ProgramState& state, QObject* parent)
    : QObject(parent), state_(state), endAction_([] { QCoreApplication::exit(0); })
{
    // The race screen shown for a chosen or created race; a race it refuses leaves no screen.
    raceFactory_ = [this](ProgramState& s, std::function<void()> exitToStartScreen) -> std::unique_ptr<QDialog> {
        raceHooks_.exitToStart = std::move(exitToStartScreen);
        auto screen = std::make_unique<RaceScreen>(s.race, raceHooks_);
        if (!screen->load())
            return nullptr;
        return screen;
    };
    fillRaceHooks();
    wireResults(state_, analysisHooks_);
    wireProminence(state_, analysisHooks_);
    wireReports(state_, analysisHooks_);
    wireTimeGraphs(state_, raceHooks_, analysisHooks_);
    wireJockeyTrainer(state_, analysisHooks_);
}

void WindowController::fillRaceHooks()
{
    // The horse form editor lives for one edit: made (which loads the runner's form), shown modally
    // while the race screen waits, and gone once it has closed, however it closed. Like every screen of
    // the program it is a window of its own.
    raceHooks_.editHorseForm = [this](int slot, const QString& raceLine, const QString& backCaption) {
        state_.race.curentry = slot;
        HorseFormScreen editor(state_.race, horseFormJockeyTrainerHooks(state_));
        editor.setRaceLine(raceLine);
        editor.setBackCaption(backCaption);
        state_.race.horsesaved = false;
        runModal(editor);
    };
    raceHooks_.addToRated = [this] { addtorated(state_.race, state_.rating); };
    raceHooks_.raceLoaded = [this] { state_.forgetPreviousRace(); };
    // The rating button: rate and seed the field, show the analysis screen, print when asked.
    raceHooks_.rateField = [this] {
        AppRatingScreens screens(state_.race, state_.rating, analysisHooks_);
        RatingRun run(state_.race, state_.rating, screens);
        run.Comother_Click();
    };
}

WindowController::~WindowController()
{
    for (const QPointer<QDialog>& screen : retired_)
        delete screen.data();
    delete start_.data();
    delete race_.data();
}

void WindowController::startUp()
{
    AboutBox about([this] { endProgram(); });
    about_ = &about;
    runModal(about);
    about_ = nullptr;
    if (ended_ || about.exitChosen())
        return;
    showStartScreen(true);
}

void WindowController::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    if (about_ && about_->isVisible())
        about_->done(QDialog::Rejected);
    if (QDialog* race = race_.data()) {
        race_ = nullptr;
        retire(race);
    }
    if (StartScreen* start = start_.data()) {
        start_ = nullptr;
        retire(start);
    }
    if (endAction_)
        endAction_();
}

bool WindowController::hasOpenScreen() const
{
    return (start_ && start_->isVisible()) || (race_ && race_->isVisible());
}

StartScreen* WindowController::loadStartScreen()
{
    if (StartScreen* old = start_.data()) {
        start_ = nullptr;
        retire(old);
    }
    StartScreenHooks hooks;
    hooks.raceChosen = [this] { openRaceScreen(false); };
    hooks.raceCreated = [this] { openRaceScreen(true); };
    hooks.quit = [this] { endProgram(); };
    auto* screen = new StartScreen(state_, std::move(hooks));
    start_ = screen;
    return screen;
}

void WindowController::showStartScreen(bool modal)
{
    if (ended_)
        return;
    StartScreen* screen = loadStartScreen();
    if (modal)
        runModal(*screen); // the screen may be gone afterwards: it is not touched again here
    else
        showInFront(screen);
}

void WindowController::openRaceScreen(bool modal)
{
    if (ended_ || !raceFactory_)
        return;
    // The race screen loads the race as it is made; only then does the start screen go.
    std::unique_ptr<QDialog> made = raceFactory_(state_, [this] { exitRaceScreen(); });
    if (!made)
        return;
    QDialog* screen = made.release();
    if (QDialog* old = race_.data()) {
        race_ = nullptr;
        retire(old);
    }
    race_ = screen;
    connect(screen, &QDialog::finished, this, [this, screen] { raceScreenClosed(screen); });
    if (StartScreen* start = start_.data()) {
        start_ = nullptr;
        retire(start);
    }
    if (modal)
        runModal(*screen); // returns when the race screen has closed (Exit or its close box)
    else
        showInFront(screen);
}

void WindowController::exitRaceScreen()
{
    if (ended_)
        return;
    // The start screen is loaded, the race screen closed, and the start screen shown without waiting.
    StartScreen* start = loadStartScreen();
    if (QDialog* race = race_.data()) {
        race_ = nullptr;
        retire(race);
    }
    showInFront(start);
}

void WindowController::raceScreenClosed(QDialog* screen)
{
    // Only the current race screen closing by itself (its close box) counts: a swap clears race_ first,
    // and Exit closes it as accepted before it asks for the start screen.
    if (ended_ || screen != race_.data() || screen->result() == QDialog::Accepted)
        return;
    race_ = nullptr;
    retire(screen);
    endProgram();
}

void WindowController::showInFront(QDialog* screen)
{
    // The screen that replaces another takes its place in front, with the keyboard.
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void WindowController::retire(QDialog* screen)
{
    if (!screen)
        return;
    if (screen->isVisible())
        screen->done(QDialog::Accepted);
    screen->deleteLater();
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), [](const QPointer<QDialog>& p) { return p.isNull(); }),
                   retired_.end());
    retired_.emplace_back(screen);
}

} // namespace tarvex
