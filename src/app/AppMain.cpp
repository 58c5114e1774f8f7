#include "app/AppMain.h"

#include "app/ProgramState.h"
#include "app/WindowController.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/AccessKeyFocus.h"
#include "platform/ui/WidgetPresenters.h"

#include <QApplication>
#include <QDir>

namespace tarvex {

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window controller decides when the program ends, not the closing of a window: screens are
    // swapped, so for a moment none may be shown.
    QApplication::setQuitOnLastWindowClosed(false);
    installWidgetPresenters();
    AccessKeyFocus::install();

    ProgramState state;
    state.race.appfolder = withTrailingSlash(QDir::currentPath());

    WindowController controller(state);
    controller.startUp();
    if (controller.ended() || !controller.hasOpenScreen())
        return 0;
    return QApplication::exec();
}

} // namespace tarvex
