/*
 * Shows the race file's name and one button, whose click runs the function handed to the
 * constructor.
 */
#include "app/RaceScreenPlaceholder.h"

#include "app/ScreenStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvex {

RaceScreenPlaceholder::RaceScreenPlaceholder(const QString& raceFile, std::function<void()> exitToStartScreen,
                                             QWidget* parent)
    : QDialog(parent), exitToStartScreen_(std::move(exitToStartScreen))
{
    setObjectName(QStringLiteral("Raceinfo"));
    setWindowTitle(QStringLiteral("Current race: %1").arg(raceFile));

    auto* layout = new QVBoxLayout(this);
    auto* fileLabel = new QLabel(QStringLiteral("Race file: %1").arg(raceFile), this);
    fileLabel->setObjectName(QStringLiteral("raceFileLabel"));
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fileLabel);
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("racecom_1"));
    exitButton->setAccessibleName(stripAccessKey(exitButton->text()));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press this
    // one.
    exitButton->setAutoDefault(false);
    layout->addWidget(exitButton);
    // The click does not close the dialog; leaving the screen is up to the function. Calling an
    // empty std::function would throw, hence the test.
    connect(exitButton, &QPushButton::clicked, this, [this] {
        if (exitToStartScreen_)
            exitToStartScreen_();
    });
}

} // namespace tarvex
