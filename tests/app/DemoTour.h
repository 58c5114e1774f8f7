#pragma once
// The start of a new user's tour of the demo program folder: the program starts, the About box is
// accepted, the start screen opens the demo's race 1 through its open dialog, and the race screen's
// rating button rates the field and shows the analysis screen. Every other modal screen (the analysis
// screen first) goes to the tour's own driver.
#include "app/WindowController.h"
#include "fixtures/DemoMeeting.h"
#include "fixtures/PrintToFolder.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tarvex::testing {

// What every tour starts from: its own home with the demo meeting in the data folder, a printer that
// prints into a folder of its own, and the messages the tour answers. A tour's test suite is this
// fixture under its own name (using FixedReportsTour = DemoTourTest).
class DemoTourTest : public ::testing::Test {
protected:
    DemoTourTest() { fixtures::writeDemoMeeting(home.path()); }

    fixtures::TempHome home;
    QTemporaryDir printed;
    fixtures::PrintToFolder printer{printed.path()};
    ScriptedMessages messages;
};

// Returns false when the race screen did not open. The open dialog is answered from `dialogs`.
inline bool rateDemoRace(const fixtures::TempHome& home, WindowController& controller, ScriptedDialogs& dialogs,
                         const std::function<void(QDialog&)>& drive)
{
    dialogs.chooseFile(home.path() + QStringLiteral("/BELMONT 04_05_02 R_1.TVX"));
    controller.setEndAction([] {});
    ModalHookScope hook([&](QDialog& d) {
        if (d.objectName() == QStringLiteral("frmAbout")) {
            clickButton(&d, "cmdOK");
        } else if (d.objectName() == QStringLiteral("frmSplash")) {
            d.show();
            clickButton(&d, "Command1_1"); // open a saved race
        } else {
            drive(d);
        }
    });
    controller.startUp();
    QPointer<QDialog> race = controller.raceScreen();
    if (!race)
        return false;
    clickButton(race, "Comother_0"); // rate the field and show the analysis screen
    return true;
}

} // namespace tarvex::testing
