#pragma once
// A stand-in for the race screen: names the race file it holds and goes back to the start screen by
// "Exit". The window controller makes it through its race screen factory.
#include <QDialog>
#include <functional>

namespace tarvex {

class RaceScreenPlaceholder : public QDialog {
    Q_OBJECT
public:
    RaceScreenPlaceholder(const QString& raceFile, std::function<void()> exitToStartScreen, QWidget* parent = nullptr);

private:
    std::function<void()> exitToStartScreen_;
};

} // namespace tarvex
